// The in-round item shop through its own buttons: buying with enough and with too few gems, the
// stock counting up, the bundle, and the free item for an advert with its ten-minute cool-down and
// its explanation in every language.
#include "Lobby1Fixture.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Image.h"
#include "progression/ControllerItem.h"
#include "progression/ControllerSetting.h"
#include "progression/ControllerShop.h"
#include "screens/lobby/LobbyAds.h"
#include "screens/lobby/UIItemShopItem.h"
#include "screens/lobby/UIPopupItemShop.h"
#include "screens/lobby/UIPopupShop.h"
#include "shell/UIPopupNotice.h"

namespace lobby1test {
namespace {

class ItemShopTest : public LobbyPopupTest {
protected:
    UIPopupItemShop* OpenItemShop(ITEM_TYPE type) {
        // The gem shop opened from here then closes without offering the gem-reward popup.
        Data::User().shopPopupAdsRewardCount = 0;
        UIPopupItemShop* shop = UIPopupItemShop::Open(type);
        WaitOpen(shop);
        return shop;
    }
    static ItemData& Item(ITEM_TYPE type) { return *Data::Item().GetItemData(type); }
    static int Count(ITEM_TYPE type) { return Item(type).saveData->count; }
    // The gem cell of an item (cells follow the item table; the advert cell is last).
    static UIItemShopItem* Cell(UIPopupItemShop* shop, ITEM_TYPE type) {
        auto& items = Data::Item().items;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].type == type) return shop->m_arrayShopItems[i];
        return nullptr;
    }
    static UIItemShopItem* AdsCell(UIPopupItemShop* shop) { return shop->m_arrayShopItems.back(); }
};

TEST_F(ItemShopTest, BuyingWithEnoughGemsPaysAndCountsUpWithTooFewItOpensTheGemShop) {
    UIPopupItemShop* shop = OpenItemShop(ITEM_TYPE::ADD_BALL);
    ASSERT_EQ(shop->m_arrayShopItems.size(), Data::Item().items.size() + 1);
    UIItemShopItem* cell = Cell(shop, ITEM_TYPE::REDUCE_HP);
    const int price = Item(ITEM_TYPE::REDUCE_HP).price;
    EXPECT_EQ(cell->m_textPrice->text(), std::to_string(price));
    EXPECT_EQ(cell->m_textItemCount->text(), "x" + std::to_string(Count(ITEM_TYPE::REDUCE_HP)));

    // One gem short: the gem shop opens over the item shop; nothing is paid.
    User().gem = price - 1;
    const int before = Count(ITEM_TYPE::REDUCE_HP);
    Tap(cell->m_btnBuyItem);
    EXPECT_EQ(User().gem, price - 1);
    EXPECT_EQ(Count(ITEM_TYPE::REDUCE_HP), before);
    auto* gemShop = Open<UIPopupShop>();
    ASSERT_NE(gemShop, nullptr);
    EXPECT_EQ(gemShop->m_type, SHOP_TYPE::GEM);
    WaitOpen(gemShop);
    Tap(gemShop->m_btnClose);
    ASSERT_TRUE(WaitClosed<UIPopupShop>());

    // Exactly the price: nothing left, one more item, shown after 0.2 s of game time.
    User().gem = price;
    sound.effects.clear();
    Tap(cell->m_btnBuyItem);
    EXPECT_EQ(User().gem, 0);
    EXPECT_EQ(Count(ITEM_TYPE::REDUCE_HP), before + 1);
    EXPECT_EQ(sound.effects, std::vector<SOUND_EFFECT_TYPE>{SOUND_EFFECT_TYPE::gemstoneLanding});
    EXPECT_EQ(std::count(events.begin(), events.end(), "UseGem item_0"), 1);
    EXPECT_EQ(cell->m_textItemCount->text(), "x" + std::to_string(before));
    RunSeconds(0.25);
    EXPECT_EQ(cell->m_textItemCount->text(), "x" + std::to_string(before + 1));
    EXPECT_EQ(cell->m_prevCount, before + 1);
}

TEST_F(ItemShopTest, TwoQuickBuysCountUpByTwoOneStepEveryFifthOfASecond) {
    UIPopupItemShop* shop = OpenItemShop(ITEM_TYPE::ADD_BALL);
    UIItemShopItem* cell = Cell(shop, ITEM_TYPE::GUADIAN_BRICK);
    const int before = Count(ITEM_TYPE::GUADIAN_BRICK);
    User().gem = Item(ITEM_TYPE::GUADIAN_BRICK).price * 2;
    Tap(cell->m_btnBuyItem);
    Tap(cell->m_btnBuyItem);
    EXPECT_EQ(User().gem, 0);
    EXPECT_EQ(Count(ITEM_TYPE::GUADIAN_BRICK), before + 2);
    std::vector<int> shown;
    for (int i = 0; i < 3; ++i) {
        RunSeconds(0.2);
        shown.push_back(cell->m_prevCount);
    }
    EXPECT_EQ(shown, (std::vector<int>{before + 1, before + 2, before + 2}));
}

TEST_F(ItemShopTest, TheBundleNeedsAThousandGemsAndGivesFiveOfEveryItem) {
    UIPopupItemShop* shop = OpenItemShop(ITEM_TYPE::ADD_BALL);
    const ITEM_TYPE types[] = {ITEM_TYPE::REDUCE_HP, ITEM_TYPE::ADD_BALL, ITEM_TYPE::REMOVE_LASTLINE,
                               ITEM_TYPE::GUADIAN_BRICK};
    std::vector<int> before;
    for (ITEM_TYPE type : types) before.push_back(Count(type));

    User().gem = 999;
    Tap(shop->m_btnPackage);
    EXPECT_EQ(User().gem, 999);
    auto* gemShop = Open<UIPopupShop>();
    ASSERT_NE(gemShop, nullptr);
    EXPECT_EQ(gemShop->m_type, SHOP_TYPE::GEM);
    WaitOpen(gemShop);
    Tap(gemShop->m_btnClose);
    ASSERT_TRUE(WaitClosed<UIPopupShop>());

    User().gem = 1000;
    Tap(shop->m_btnPackage);
    EXPECT_EQ(User().gem, 0);
    for (size_t i = 0; i < std::size(types); ++i) EXPECT_EQ(Count(types[i]), before[i] + 5) << i;
    EXPECT_EQ(std::count(events.begin(), events.end(), "UseGem itempac"), 1);
    EXPECT_EQ(shop->m_textItemPackage->text(), Tr("Normal149"));
    EXPECT_EQ(shop->m_textTitle->text(), Tr("Normal13"));
}

TEST_F(ItemShopTest, TheFreeItemNeedsTheAdvertToRewardAndCloseThenWaitsTenMinutes) {
    StartAds();
    UIPopupItemShop* shop = OpenItemShop(ITEM_TYPE::REDUCE_HP);
    UIItemShopItem* ads = AdsCell(shop);
    EXPECT_TRUE(ads->m_isAds);
    EXPECT_EQ(ads->m_itemData, &Item(ITEM_TYPE::REDUCE_HP));
    EXPECT_EQ(ads->m_textItemCount->text(), "x1");
    EXPECT_TRUE(Shown(ads->m_textFree->node()));
    EXPECT_FALSE(Shown(ads->m_textRemainAdsTime->node()));
    EXPECT_TRUE(ads->m_animAdsEffect->IsPlaying("AdsButtonAnimation"));
    const int before = Count(ITEM_TYPE::REDUCE_HP);

    // Closed before its reward: nothing.
    Tap(ads->m_btnBuyItem);
    WatchAdvert(true);
    RunSeconds(1);
    EXPECT_EQ(Count(ITEM_TYPE::REDUCE_HP), before);
    EXPECT_FALSE(Shown(shop->m_imgAdsEffectIcon->node()));

    // Rewarded and closed: the item flies from the advert cell up to its own cell (four steps).
    ASSERT_TRUE(RunUntil([] { return LobbyAds::IsRewardReady(); }));
    Tap(ads->m_btnBuyItem);
    WatchAdvert();
    EXPECT_TRUE(Shown(shop->m_imgAdsEffectIcon->node()));
    EXPECT_EQ(Count(ITEM_TYPE::REDUCE_HP), before);
    EXPECT_FLOAT_EQ(shop->AdsFlightTarget(ITEM_TYPE::REDUCE_HP).y, 460);
    EXPECT_FLOAT_EQ(shop->AdsFlightTarget(ITEM_TYPE::GUADIAN_BRICK).y, 115);
    ASSERT_TRUE(RunUntil([&] { return !Shown(shop->m_imgAdsEffectIcon->node()); }));
    EXPECT_EQ(Count(ITEM_TYPE::REDUCE_HP), before + 1);
    EXPECT_EQ(sound.Count(SOUND_EFFECT_TYPE::ballCollect), 1);
    EXPECT_TRUE(Shown(shop->m_objParticleLanding));
    EXPECT_FLOAT_EQ(shop->m_objParticleLanding->localPosition().y, 460);
    EXPECT_EQ(Local().ingameItemShopAdsTime.ticks, services::Clock::Now().AddSeconds(600).ticks);

    // Ten minutes to the next one, counted down on game time.
    EXPECT_FALSE(Shown(ads->m_textFree->node()));
    EXPECT_EQ(ads->m_textRemainAdsTime->text(), "10:00");
    EXPECT_TRUE(ads->m_animAdsEffect->IsPlaying("AdsButtonIdleAnimation"));
    Tap(ads->m_btnBuyItem);
    EXPECT_FALSE(services::LocalAdNetwork::Get().IsShowingFullScreen());
    services::Clock::AdvanceSeconds(30);
    RunSeconds(0.4);
    EXPECT_EQ(ads->m_textRemainAdsTime->text(), "09:30");
    services::Clock::AdvanceSeconds(571);
    RunSeconds(0.4);
    EXPECT_TRUE(Shown(ads->m_textFree->node()));
    EXPECT_FALSE(Shown(ads->m_textRemainAdsTime->node()));
}

TEST_F(ItemShopTest, TheFreeItemsCountdownLeavesTheShopsAdvertGemsAlone) {
    // One of the hour's three advert gems of the shop taken; the free item waits five minutes.
    Controller::Shop::ShowAdsReward();
    ASSERT_EQ(Data::User().shopAdsRewardCount, 2);
    Local().ingameItemShopAdsTime = services::Clock::Now().AddSeconds(300);
    UIPopupItemShop* shop = OpenItemShop(ITEM_TYPE::ADD_BALL);
    UIItemShopItem* ads = AdsCell(shop);
    ASSERT_TRUE(Shown(ads->m_textRemainAdsTime->node()));
    RunSeconds(2);
    EXPECT_EQ(Data::User().shopAdsRewardCount, 2) << "no refill of the shop's advert gems mid-hour";
    EXPECT_EQ(ads->m_textRemainAdsTime->text(), "05:00");
}

TEST_F(ItemShopTest, WithoutAnAdvertTheFreeItemCellSaysSo) {
    UIPopupItemShop* shop = OpenItemShop(ITEM_TYPE::ADD_BALL);
    UIItemShopItem* ads = AdsCell(shop);
    EXPECT_TRUE(Shown(ads->m_objNoAds));
    const int before = Count(ITEM_TYPE::ADD_BALL);
    Tap(ads->m_btnBuyItem);
    auto* notice = Open<UIPopupNotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->m_textTitle->text(), Tr("Normal99"));
    EXPECT_EQ(notice->m_textContents->text(), Tr("Normal196"));
    EXPECT_EQ(Count(ITEM_TYPE::ADD_BALL), before);
}

// The free item's explanation stands between the item and the advert button: in every language it
// stays inside its box, on one line or on two broken between words, never inside one.
TEST_F(ItemShopTest, TheFreeItemsExplanationKeepsWholeWordsInsideItsBoxInEveryLanguage) {
    UIPopupItemShop* shop = OpenItemShop(ITEM_TYPE::ADD_BALL);
    ui::Text* explain = AdsCell(shop)->m_textAdsExplain;
    bool twoLines = false;
    for (int language = 0; language < static_cast<int>(LANGUAGE_TYPE::MAX); ++language) {
        Frames(2);
        std::string shown = explain->text();
        const size_t lineBreak = shown.find('\n');
        if (lineBreak != std::string::npos) {
            twoLines = true;
            shown[lineBreak] = ' ';
        }
        EXPECT_EQ(shown, Tr("Normal163")) << "language " << language;
        EXPECT_LE(explain->RenderedSize().x, explain->rectTransform()->size().x + 2)
            << "language " << language;
        Controller::Setting::ChangeLanguage();
    }
    EXPECT_TRUE(twoLines);  // English among them: "1 free / every 10 min"
}

}  // namespace
}  // namespace lobby1test
