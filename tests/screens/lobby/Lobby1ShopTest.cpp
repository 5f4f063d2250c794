// The shop through its own buttons: tabs, closing with and without the gem-reward popup, game
// time frozen behind it, the gem cell's free gems, advert gems and their hourly countdown on
// real time, the no-advert notice, and choosing a ball.
#include "Lobby1Fixture.h"
#include "platform/ui/Image.h"
#include "progression/ControllerShop.h"
#include "progression/ControllerUser.h"
#include "screens/lobby/LobbyAds.h"
#include "screens/lobby/UIPopupGemEffect.h"
#include "screens/lobby/UIPopupRewardAdsGem.h"
#include "screens/lobby/UIPopupRewardEffect.h"
#include "screens/lobby/UIPopupShop.h"
#include "screens/lobby/UIShopBall.h"
#include "screens/lobby/UIShopGem.h"
#include "screens/lobby/UIShopTapButton.h"
#include "screens/lobby/UIShopTapGemstone.h"
#include "screens/lobby/UIShopTapItem.h"
#include "shell/PopupByName.h"
#include "shell/UIPopupNotice.h"

namespace lobby1test {
namespace {

// Runs the shop popup through its tabs, its gem cell, its ball page and its ways of closing, and
// checks what is shown against the saved data. The tests set the counters and flags first and open
// the shop afterwards, since the cells take their state from that data. Gem rewards leave the shop
// through the reward popup and are pending until it has played. The shop holds the time scale at 0
// while it is open, so its countdown is tested by moving the service clock.
constexpr size_t kGem = 0;
// The same index picks a tab button and its page, so m_arrayTapButton and m_arrayShopItems must
// keep the same order.
constexpr size_t kBall = 2;

class ShopTest : public LobbyPopupTest {
protected:
    void SetUp() override {
        LobbyPopupTest::SetUp();
        // The first day of a fresh save begins, so the shop's own day check finds nothing new.
        Controller::User::CheckNewDate();
    }
    UIPopupShop* OpenShop(SHOP_TYPE type) {
        UIPopupShop* shop = UIPopupShop::Open(type);
        WaitOpen(shop);
        return shop;
    }
    static UIShopGem* GemCell(UIPopupShop* shop) {
        auto* page = shop->m_arrayShopItems[kGem]->GetBehaviour<UIShopTapGemstone>();
        // Gives null when the page has built no cells, so that a test can fail on an assertion
        // instead of reading past the end of an empty array.
        return page->m_arrayGems.empty() ? nullptr : page->m_arrayGems[0];
    }
    static UIShopTapItem* BallPage(UIPopupShop* shop) {
        return shop->m_arrayShopItems[kBall]->GetBehaviour<UIShopTapItem>();
    }
    // Which of the gem cell's three states is shown: "free", "ads" or "wait".
    static std::string GemState(UIShopGem* cell) {
        // The names are joined instead of returning at the first match, so two states shown
        // together give a text such as "freeads" and none gives an empty one. Comparing with a
        // single name therefore also proves that the other two are hidden.
        std::string state;
        if (Shown(cell->m_objFree)) state += "free";
        if (Shown(cell->m_objAds)) state += "ads";
        if (Shown(cell->m_objWaitTime)) state += "wait";
        return state;
    }
    // Lets the reward popup's gems land and takes them.
    void CollectReward() {
        auto* reward = Open<UIPopupRewardEffect>();
        ASSERT_NE(reward, nullptr);
        WaitOpen(reward);
        // The fly-in has to finish before the button is waited for, since the receive button
        // becomes pressable some time after the gems have landed. Callers can then compare the
        // balance as soon as this helper returns.
        ASSERT_TRUE(WaitClosed<UIPopupGemEffect>());
        ASSERT_TRUE(RunUntil([&] { return reward->m_btnReceive->IsInteractable(); }));
        Tap(reward->m_btnReceive);
        ASSERT_TRUE(WaitClosed<UIPopupRewardEffect>());
    }
};

TEST_F(ShopTest, TabsShowOnePageAndGameTimeStandsStillWhileTheShopIsOpen) {
    UIPopupShop* shop = OpenShop(SHOP_TYPE::BALL);
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_EQ(events.front(), "EnterShop");
    EXPECT_FALSE(Shown(shop->m_arrayShopItems[kGem]));
    EXPECT_TRUE(Shown(shop->m_arrayShopItems[kBall]));
    EXPECT_TRUE(shop->m_arrayTapButton[kBall]->m_isEnable);
    EXPECT_EQ(shop->m_arrayTapButton[kBall]->m_imgPad->sprite(),
              shop->m_arrayTapButton[kBall]->m_spriteEnablePad);
    EXPECT_EQ(shop->m_arrayTapButton[kGem]->m_imgPad->sprite(),
              shop->m_arrayTapButton[kGem]->m_spriteDisablePad);
    EXPECT_EQ(shop->m_arrayTapButton[kGem]->m_textBtn->text(), Tr("Normal42"));
    EXPECT_EQ(shop->m_arrayTapButton[kBall]->m_textBtn->text(), Tr("Normal75"));

    // Taken while the shop already holds time still, so it must be exactly equal after two taps
    // and a second of frames. No tolerance is needed.
    const double gameTime = Time::time();
    Tap(shop->m_arrayTapButton[kGem]->m_btnTap);
    EXPECT_EQ(shop->m_type, SHOP_TYPE::GEM);
    EXPECT_TRUE(Shown(shop->m_arrayShopItems[kGem]));
    EXPECT_FALSE(Shown(shop->m_arrayShopItems[kBall]));
    // Forgets the sounds of opening and of the first tap, so that the comparison sees just what
    // the second tap on the same tab plays.
    sound.effects.clear();
    Tap(shop->m_arrayTapButton[kGem]->m_btnTap);  // the open tab: only the sound
    EXPECT_EQ(sound.effects, std::vector<SOUND_EFFECT_TYPE>{SOUND_EFFECT_TYPE::button});
    EXPECT_EQ(shop->m_type, SHOP_TYPE::GEM);
    RunSeconds(1);
    EXPECT_EQ(Time::time(), gameTime);
}

TEST_F(ShopTest, OpenedByClassNameTheShopShowsTheGemTab) {
    auto* shop = dynamic_cast<UIPopupShop*>(PopupByName::Open("UIPopupShop"));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->m_type, SHOP_TYPE::GEM);
    EXPECT_TRUE(Shown(shop->m_arrayShopItems[kGem]));
}

TEST_F(ShopTest, ClosingOnTheGemTabWithPopupRewardsLeftOffersTheGemRewardPopup) {
    struct Case {
        SHOP_TYPE tab;
        int popupRewards;
        bool offersPopup;
        int buttonSounds;
    };
    // The offer needs both the gem tab and rewards left: 3 on the gem tab opens it, while 3 on the
    // ball tab or 0 on the gem tab does not. The button sound is heard in one case alone, the ball
    // tab with 0 left.
    for (const Case c : {Case{SHOP_TYPE::GEM, 3, true, 0}, Case{SHOP_TYPE::BALL, 3, false, 0},
                         Case{SHOP_TYPE::BALL, 0, false, 1}, Case{SHOP_TYPE::GEM, 0, false, 0}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.tab)) + " with " + std::to_string(c.popupRewards));
        Data::User().shopPopupAdsRewardCount = c.popupRewards;
        UIPopupShop* shop = OpenShop(c.tab);
        sound.effects.clear();
        Tap(shop->m_btnClose);
        ASSERT_TRUE(WaitClosed<UIPopupShop>());
        // Closing sets the type back to NONE, so the choice about the offer depends on the tab
        // that was open before that reset.
        EXPECT_EQ(shop->m_type, SHOP_TYPE::NONE);
        EXPECT_EQ(sound.Count(SOUND_EFFECT_TYPE::button), c.buttonSounds);
        EXPECT_EQ(sound.Count(SOUND_EFFECT_TYPE::popup_open), c.offersPopup ? 1 : 0);
        auto* offer = Open<UIPopupRewardAdsGem>();
        EXPECT_EQ(offer != nullptr, c.offersPopup);
        // The round behind stays frozen until the offer closes too.
        EXPECT_EQ(Time::timeScale(), c.offersPopup ? 0.f : 1.f);
        if (offer) {
            WaitOpen(offer);
            Tap(offer->m_btnClose);
            ASSERT_TRUE(WaitClosed<UIPopupRewardAdsGem>());
            EXPECT_EQ(Time::timeScale(), 1.f);
        }
    }
}

TEST_F(ShopTest, AShopOpenWhenTheAppQuitsOffersNothingAndReportsNothing) {
    // The gem tab with rewards left is exactly the state in which an ordinary close opens the
    // offer. Destroying the shop must not go down that path, but it must still give the time scale
    // back.
    Data::User().shopPopupAdsRewardCount = 3;
    OpenShop(SHOP_TYPE::GEM);
    events.clear();
    sound.effects.clear();
    World::Reset();  // the app quits: everything is switched off and destroyed
    EXPECT_EQ(sound.Count(SOUND_EFFECT_TYPE::popup_open), 0);
    EXPECT_EQ(events, std::vector<std::string>{}) << "no gem-reward popup was shown";
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(ShopTest, FreeGemsOfTheDayShowWhateverTheAdvertCountAndArriveThroughTheRewardPopup) {
    Controller::Shop::SetFreeGem(true);
    // The free gems take priority over the advert state, so the cell reads "free" with 3 adverts
    // left and also with 0, where it would otherwise show the wait. Opening and closing the shop
    // does not use them up, which lets the second pass start from the same flag.
    for (int adverts : {3, 0}) {
        Data::User().shopAdsRewardCount = adverts;
        UIPopupShop* shop = OpenShop(SHOP_TYPE::GEM);
        UIShopGem* cell = GemCell(shop);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(GemState(cell), "free");
        EXPECT_TRUE(Shown(cell->m_objAlert));
        EXPECT_EQ(cell->m_textGemCount->text(), "50");
        EXPECT_EQ(cell->m_textFree->text(), Tr("Normal20"));
        shop->Close();
        ASSERT_TRUE(WaitClosed<UIPopupShop>());
    }

    Data::User().shopAdsRewardCount = 3;
    UIPopupShop* shop = OpenShop(SHOP_TYPE::GEM);
    UIShopGem* cell = GemCell(shop);
    const int gems = User().gem;
    // The tap uses up the free gems and books 50 as pending at once. The cell then falls back to
    // the advert state, because 3 adverts are left, while the balance does not change until the
    // reward popup has played.
    Tap(cell->m_btnClick);
    EXPECT_FALSE(Local().isEnableFreeGem);
    EXPECT_EQ(User().prevGem, 50);
    EXPECT_EQ(GemState(cell), "ads");
    EXPECT_FALSE(Shown(cell->m_objAlert));
    EXPECT_NE(std::find(events.begin(), events.end(), "ClickFreeGemInShop"), events.end());
    auto* reward = Open<UIPopupRewardEffect>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->m_analyticsKey, "FreeInShop");
    EXPECT_EQ(User().gem, gems);  // shown before it counts
    CollectReward();
    EXPECT_EQ(User().gem, gems + 50);
    EXPECT_EQ(User().prevGem, 0);
    EXPECT_EQ(Open<UIPopupShop>(), shop);  // the shop is still there behind it
}

TEST_F(ShopTest, ThreeAdvertGemsAnHourThenACountdownOnRealTimeUntilTheAdvertsReturn) {
    // The free gems have to be off, or the cell would show "free" and a tap would hand them out
    // instead of starting an advert.
    Local().isEnableFreeGem = false;
    Data::User().shopAdsRewardCount = 3;
    StartAds();
    UIPopupShop* shop = OpenShop(SHOP_TYPE::GEM);
    UIShopGem* cell = GemCell(shop);
    EXPECT_EQ(GemState(cell), "ads");
    EXPECT_FALSE(Shown(cell->m_objNoAds));
    const int gems = User().gem;
    for (int left : {2, 1, 0}) {
        SCOPED_TRACE(left);
        // The next advert must be ready before the tap, so each round waits for it. A round takes
        // one advert off the count and pays 50 gems, which makes 150 after three.
        ASSERT_TRUE(RunUntil([] { return LobbyAds::IsRewardReady(); }));
        Tap(cell->m_btnClick);
        WatchAdvert();
        EXPECT_EQ(Data::User().shopAdsRewardCount, left);
        ASSERT_NE(Open<UIPopupRewardEffect>(), nullptr);
        EXPECT_EQ(Open<UIPopupRewardEffect>()->m_analyticsKey, "AdsInShop");
        CollectReward();
    }
    EXPECT_EQ(User().gem, gems + 150);
    // Using up the last advert sets the return time to one hour from now. The comparison is exact
    // to the tick because the service clock does not move while frames run.
    EXPECT_EQ(Local().shopAdsRewardTime.ticks, services::Clock::Now().AddSeconds(3600).ticks);

    // A fourth advert is not offered: the cell counts the hour down, on real time while game
    // time stands still.
    EXPECT_EQ(GemState(cell), "wait");
    EXPECT_EQ(cell->m_textTimer->text(), "60:00");
    services::Clock::AdvanceSeconds(60);
    RunSeconds(0.4);
    EXPECT_EQ(cell->m_textTimer->text(), "59:00");
    // A tap during the wait must do nothing: no advert starts, and after a second of frames the
    // count is still 0.
    Tap(cell->m_btnClick);
    EXPECT_FALSE(services::LocalAdNetwork::Get().IsShowingFullScreen());
    RunSeconds(1);
    EXPECT_EQ(Data::User().shopAdsRewardCount, 0);

    // With the 60 seconds from before this makes 3601, one second past the hour. The open cell has
    // to notice this by itself, set the count back to 3 and return to "ads" without the shop being
    // opened again.
    services::Clock::AdvanceSeconds(3541);
    RunSeconds(0.4);
    EXPECT_EQ(Data::User().shopAdsRewardCount, 3);
    EXPECT_EQ(GemState(cell), "ads");
    EXPECT_EQ(Time::timeScale(), 0.f);
}

TEST_F(ShopTest, WithoutAnAdvertTheGemCellSaysSoAndBooksNothing) {
    Local().isEnableFreeGem = false;
    Data::User().shopAdsRewardCount = 3;
    // StartAds has not been called, so the cell offers an advert and marks at the same time that
    // none is available. The tap then opens the notice, and the count stays at 3 because no advert
    // was watched.
    UIPopupShop* shop = OpenShop(SHOP_TYPE::GEM);
    UIShopGem* cell = GemCell(shop);
    EXPECT_TRUE(Shown(cell->m_objNoAds));
    Tap(cell->m_btnClick);
    auto* notice = Open<UIPopupNotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->m_textTitle->text(), Tr("Normal99"));
    EXPECT_EQ(notice->m_textContents->text(), Tr("Normal196"));
    EXPECT_TRUE(Shown(notice->m_btnOK->node()));
    EXPECT_EQ(Data::User().shopAdsRewardCount, 3);
    EXPECT_EQ(User().prevGem, 0);
    EXPECT_EQ(Open<UIPopupRewardEffect>(), nullptr);
}

TEST_F(ShopTest, ChoosingABallMovesTheSelectionAndClearsTheNewMarks) {
    auto& balls = Data::Ball().ballDatas;
    ASSERT_GE(balls.size(), 4u);
    // The mark is kept twice, on the ball and on the ball data as a whole. Both are set before the
    // shop opens so that the page is built with the alert showing.
    balls[3].isNewOpenBall = true;
    Data::Ball().isNewOpenBall = true;
    UIPopupShop* shop = OpenShop(SHOP_TYPE::BALL);
    UIShopTapItem* page = BallPage(shop);
    ASSERT_EQ(page->m_arrayBalls.size(), balls.size());
    UIShopBall* first = page->m_arrayBalls[0];
    UIShopBall* fourth = page->m_arrayBalls[3];
    EXPECT_TRUE(Shown(first->m_objSelect));
    EXPECT_FALSE(Shown(first->m_imgIcon->node()));
    EXPECT_TRUE(Shown(fourth->m_objNewOpenAlert));
    EXPECT_EQ(fourth->m_textEnable->text(), Tr("Normal56"));
    EXPECT_EQ(fourth->m_textAddBall->text(), Tr("Normal75") + " +" + std::to_string(balls[3].addBallCount));
    // The size is drawn as a row of marks filled from the left: a ball of size 2 shows marks 0 and
    // 1 and hides the rest.
    for (size_t i = 0; i < fourth->m_arrayObjSize.size(); ++i)
        EXPECT_EQ(Shown(fourth->m_arrayObjSize[i]), static_cast<int>(i) < balls[3].size) << i;

    Tap(fourth->m_btnClick);
    EXPECT_TRUE(balls[3].saveData->isSelect);
    EXPECT_FALSE(balls[0].saveData->isSelect);
    // The selected ball is returned as a pointer into ballDatas, so comparing addresses proves
    // that it is this very entry. The old selection has to be cleared in the same tap, or two
    // balls would count as selected.
    EXPECT_EQ(Data::Ball().GetSelectBall(), &balls[3]);
    EXPECT_TRUE(Shown(fourth->m_objSelect));
    EXPECT_TRUE(Shown(fourth->m_objSelectIcon));
    EXPECT_FALSE(Shown(first->m_objSelect));
    EXPECT_TRUE(Shown(first->m_objEnable));
    EXPECT_FALSE(Shown(fourth->m_objNewOpenAlert));
    EXPECT_FALSE(Data::Ball().isNewOpenBall);

    // Closing the tab clears marks that came up meanwhile.
    balls[5].isNewOpenBall = true;
    // This ball was never tapped, so its mark can be cleared here just by leaving the ball page.
    // The flag in the data is checked, not the picture, because the page is hidden by then.
    Tap(shop->m_arrayTapButton[kGem]->m_btnTap);
    EXPECT_FALSE(balls[5].isNewOpenBall);
}

}  // namespace
}  // namespace lobby1test
