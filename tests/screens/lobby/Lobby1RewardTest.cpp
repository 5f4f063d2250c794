// The reward popups through their own buttons: the reward popup's gem fly-in from the pending
// gems, its buttons and advert multiplier; the daily bonus calendar on a new day and not twice;
// the daily free gems up to three a day; the play-time milestones after minutes of play; and no
// pending grant lost when the fly-in is cut short.
#include "Lobby1Fixture.h"
#include "platform/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "progression/ControllerDailyFree.h"
#include "progression/ControllerPlayTime.h"
#include "progression/ControllerUser.h"
#include "screens/lobby/LobbyAds.h"
#include "screens/lobby/UIDailyBonusReward.h"
#include "screens/lobby/UIDailyFreeReward.h"
#include "screens/lobby/UIPlayTimeReward.h"
#include "screens/lobby/UIPopupDailyBonus.h"
#include "screens/lobby/UIPopupDailyFree.h"
#include "screens/lobby/UIPopupGemEffect.h"
#include "screens/lobby/UIPopupPlayTime.h"
#include "screens/lobby/UIPopupRewardEffect.h"
#include "screens/lobby/UITimer.h"
#include "shell/PopupByName.h"
#include "shell/UIPopupNotice.h"

namespace lobby1test {
namespace {

// Helpers for the reward tests. A grant is first booked as pending (prevGem for gems, prevAddCount
// for start items) and moves to the real balance while the reward popup plays, so the tests check
// both sides of that move.
class RewardTest : public LobbyPopupTest {
protected:
    // Opens the reward popup for gems already granted as pending gems.
    UIPopupRewardEffect* ShowGems(int gems, int multiple, std::string_view key = "dailybonus") {
        // The pending booking comes first: the popup only shows the amount, while the fly-in moves
        // gems out of prevGem into the balance.
        Controller::User::AddPrevGem(gems);
        auto* popup = UIManager::Instance().OpenPopup<UIPopupRewardEffect>();
        // The popup gets the count and the multiple separately; a multiple of 0 means no advert
        // button, 2 offers to multiply the gems for an advert.
        popup->SetData(REWARD_TYPE::GEM, gems, key, false, 0, multiple, {});
        return popup;
    }
    // Runs until the reward popup's receive button can be pressed; the frames it took.
    int WaitReceive(UIPopupRewardEffect* popup) {
        // The cap of 600 frames is ten seconds at 60 frames a second. Reaching it does not fail
        // the test here; the caller notices through the returned count or through the tap that
        // follows.
        int frames = 0;
        while (!popup->m_btnReceive->IsInteractable() && frames < 600) {
            Frame();
            ++frames;
        }
        return frames;
    }
    // Collects whatever reward popup is open and waits until it is gone. It returns void because
    // the ASSERT macros need that; a failed ASSERT leaves only this helper and the calling test
    // runs on.
    void Receive() {
        auto* popup = Open<UIPopupRewardEffect>();
        ASSERT_NE(popup, nullptr);
        WaitOpen(popup);
        WaitReceive(popup);
        Tap(popup->m_btnReceive);
        ASSERT_TRUE(WaitClosed<UIPopupRewardEffect>());
    }
    // A reference into the live save data, so reading it after a tap shows what that tap booked.
    static SaveDailyBonus& Bonus() { return *Data::DailyBonus().dailyBonusData.saveData; }
    static int DailyFreeCount() { return Data::DailyFree().dailyFreeData.saveData->rewardCount; }
};

// The share is an integer division, so the balance climbs in equal steps and whatever the division
// drops is paid last.
TEST_F(RewardTest, GemsLandInEqualSharesAndTheRemainderArrivesAtTheEnd) {
    const int gems = User().gem;
    UIPopupRewardEffect* popup = ShowGems(10, 0);
    WaitOpen(popup);
    auto* effect = Open<UIPopupGemEffect>();
    ASSERT_NE(effect, nullptr);
    const int n = static_cast<int>(effect->m_arrayImgEffectGems.size());
    // With a single image there would be no shares to compare.
    ASSERT_GT(n, 1);
    // Watch the balance: each landing moves 10 / n, the rest comes with the pending check.
    std::vector<int> balances;
    // The starting value is taken before any frame of the watch runs; a change seen later is
    // stored relative to the balance before the grant.
    int last = User().gem;
    ASSERT_TRUE(RunUntil([&] {
        if (User().gem != last) balances.push_back(User().gem - gems);
        last = User().gem;
        return Open<UIPopupGemEffect>() == nullptr;
    }));
    std::vector<int> expected;
    // With 4 images the share is 10 / 4 = 2, so the balance rises by 2, 4, 6, 8 and then 10 with
    // the remainder. With 5 images it ends at 10 by itself and no extra entry is added. More than
    // 10 images would make the share 0, and no landing would then change the balance.
    for (int i = 1; i <= n; ++i) expected.push_back(i * (10 / n));
    if (10 % n != 0) expected.push_back(10);
    EXPECT_EQ(balances, expected);
    EXPECT_EQ(User().prevGem, 0);
    // The landing sound plays once for the whole fly-in, not once per gem.
    EXPECT_EQ(sound.Count(SOUND_EFFECT_TYPE::gemstoneLanding), 1);
}

TEST_F(RewardTest, TheReceiveButtonFollowsTheAdvertButtonBySecondWhenAMultipleIsOffered) {
    struct Case {
        int multiple;
        bool offersAds;
        float receiveDelay;  // seconds from the fly-in's end
    };
    // With an advert on offer the receive button comes a full second later than without one, which
    // leaves the advert button alone on screen first.
    for (const Case c : {Case{2, true, 1.3f}, Case{0, false, 0.3f}}) {
        SCOPED_TRACE(c.multiple);
        UIPopupRewardEffect* popup = ShowGems(16, c.multiple);
        EXPECT_EQ(Shown(popup->m_btnAds->node()), c.offersAds);
        // Shown at once, dimmed and not pressable while the gems fly in.
        EXPECT_EQ(popup->m_groupBtnRecieve->alpha(), UIPopupRewardEffect::kWaitingAlpha);
        EXPECT_FALSE(popup->m_groupBtnRecieve->interactable());
        WaitOpen(popup);
        ASSERT_TRUE(WaitClosed<UIPopupGemEffect>());
        // Frames become seconds at 60 a second: 1.3 s is 78 frames and 0.3 s is 18, with 3 frames
        // of tolerance. The count starts when the gem effect has closed, so nothing that runs
        // frames may be put between the two lines.
        EXPECT_NEAR(WaitReceive(popup) / 60.f, c.receiveDelay, 0.05f);
        EXPECT_EQ(popup->m_groupBtnAds->alpha(), 1.f);
        if (c.offersAds) EXPECT_EQ(popup->m_textAds->text(), Tr("Normal73") + " x2");
        // The popup has to be gone before the next case, which opens the same popup type again.
        Tap(popup->m_btnReceive);
        ASSERT_TRUE(WaitClosed<UIPopupRewardEffect>());
    }
}

// The advert pays its multiple on top of the gems already received: 30 from the popup plus 30 x 2
// = 60 from the advert makes 90.
TEST_F(RewardTest, TheAdvertMultipliesTheGemsOnceAndAClosedAdvertChangesNothing) {
    StartAds();
    const int gems = User().gem;
    UIPopupRewardEffect* popup = ShowGems(30, 2, "dailybonus");
    WaitOpen(popup);
    ASSERT_TRUE(WaitClosed<UIPopupGemEffect>());
    WaitReceive(popup);
    EXPECT_EQ(User().gem, gems + 30);

    Tap(popup->m_btnAds);
    WatchAdvert(true);  // closed early: no reward, the buttons stay
    // Closing early is remembered, yet the offer stands: both buttons remain and the advert can be
    // tried again.
    EXPECT_TRUE(popup->m_isCloseRewardAds);
    EXPECT_TRUE(Shown(popup->m_btnAds->node()));
    EXPECT_EQ(popup->m_groupBtnRecieve->alpha(), 1.f);
    EXPECT_EQ(User().gem, gems + 30);

    // The first advert is used up even though it gave nothing, so another must be loaded before
    // the next tap.
    ASSERT_TRUE(RunUntil([] { return LobbyAds::IsRewardReady(); }));
    Tap(popup->m_btnAds);
    WatchAdvert();
    ASSERT_TRUE(WaitClosed<UIPopupGemEffect>());
    EXPECT_EQ(User().gem, gems + 90);
    EXPECT_EQ(User().prevGem, 0);
    // With the button hidden after the reward, the gems cannot be multiplied a second time.
    EXPECT_FALSE(Shown(popup->m_btnAds->node()));
    // The event carries the advert's 60 gems rather than the 90 in total, and its key is spelled
    // dailyBonus although the popup was given dailybonus.
    EXPECT_NE(std::find(events.begin(), events.end(), "ShowRewardAds dailyBonus_60 60"), events.end());
    WaitReceive(popup);
    Tap(popup->m_btnReceive);
    EXPECT_TRUE(WaitClosed<UIPopupRewardEffect>());
}

TEST_F(RewardTest, DailyBonusIsCollectedOnANewDayAndNotTwice) {
    Controller::User::CheckNewDate();  // a fresh save: the first day begins
    ASSERT_TRUE(Bonus().enableReward);
    auto& rows = Data::DailyBonus().dailyBonusRewardDatas;
    ASSERT_EQ(rows.size(), 7u);
    ASSERT_EQ(rows[0].type, REWARD_TYPE::GEM);
    const int gems = User().gem;

    // Opening by name returns a more general popup type; the cast gives null if the name leads to
    // another class.
    auto* bonus = dynamic_cast<UIPopupDailyBonus*>(PopupByName::Open("UIPopupDailyBonus"));
    ASSERT_NE(bonus, nullptr);
    WaitOpen(bonus);
    ASSERT_EQ(bonus->m_arrayDailyReward.size(), 7u);
    // Days 1-6 in two rows of three, day 7 alone, centred.
    const std::vector<Vec2> layout = {{-190, 0}, {0, 0},      {190, 0}, {-190, -215},
                                      {0, -215}, {190, -215}, {0, -430}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(ui::RectTransform::Of(bonus->m_arrayDailyReward[i]->node())->anchoredPosition(), layout[i])
            << i;
    }
    UIDailyBonusReward* today = bonus->m_arrayDailyReward[0];
    EXPECT_TRUE(Shown(today->m_objToday));
    EXPECT_EQ(today->m_textToday->text(), Tr("Normal146"));
    EXPECT_EQ(today->m_textRewardCount->text(), std::to_string(rows[0].count));
    EXPECT_FLOAT_EQ(today->m_rectTodayPad->size().x, 200);
    EXPECT_TRUE(Shown(bonus->m_arrayDailyReward[1]->m_objNotToday));
    EXPECT_EQ(bonus->m_arrayDailyReward[1]->m_textDay->text(), "Day 2");
    EXPECT_FLOAT_EQ(bonus->m_arrayDailyReward[6]->m_rectNotTodayPad->size().x, 540);

    // The tap books the day at once, before the gems arrive: the reward is switched off and
    // nextReward moves from 0 to 1. Leaving during the fly-in therefore cannot make the same day
    // collectable again.
    Tap(bonus->m_btnReceive);
    EXPECT_FALSE(Bonus().enableReward);
    EXPECT_EQ(Bonus().nextReward, 1);
    auto* reward = Open<UIPopupRewardEffect>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->m_rewardCount, rows[0].count);
    EXPECT_EQ(reward->m_multiple, 2);
    EXPECT_EQ(reward->m_analyticsKey, "dailybonus");
    Receive();
    EXPECT_TRUE(WaitClosed<UIPopupDailyBonus>());
    // The doubling was offered but not taken, so the plain count is added.
    EXPECT_EQ(User().gem, gems + rows[0].count);

    // The same day again: today's bonus is booked; the calendar shows day 1 collected and only closes.
    bonus = dynamic_cast<UIPopupDailyBonus*>(PopupByName::Open("UIPopupDailyBonus"));
    WaitOpen(bonus);
    EXPECT_TRUE(Shown(bonus->m_arrayDailyReward[0]->m_objComplete));
    EXPECT_FALSE(Shown(bonus->m_arrayDailyReward[0]->m_textRewardCount->node()));
    // The today mark follows nextReward, so it already stands on day 2 although that day cannot be
    // collected yet.
    EXPECT_TRUE(Shown(bonus->m_arrayDailyReward[1]->m_objToday));
    Tap(bonus->m_btnReceive);
    EXPECT_EQ(Open<UIPopupRewardEffect>(), nullptr);
    EXPECT_TRUE(WaitClosed<UIPopupDailyBonus>());
    EXPECT_EQ(Bonus().nextReward, 1);
    EXPECT_EQ(User().gem, gems + rows[0].count);

    // The next day: day 2, a start item, arrives when the reward popup has opened.
    services::Clock::SetFixedNow(At(11, 9));
    // The clock must be moved before this check, since the check is what opens the bonus for the
    // new day.
    Controller::User::CheckNewDate();
    ASSERT_EQ(rows[1].type, REWARD_TYPE::STARTITEM);
    auto& startItem = *Data::Item().startItems[rows[1].rewardIndex].saveData;
    const int items = startItem.count;
    bonus = dynamic_cast<UIPopupDailyBonus*>(PopupByName::Open("UIPopupDailyBonus"));
    WaitOpen(bonus);
    UIDailyBonusReward* second = bonus->m_arrayDailyReward[1];
    EXPECT_TRUE(Shown(second->m_imgItemIcon->node()));
    Tap(bonus->m_btnReceive);
    // Start items wait in prevAddCount just as gems wait in prevGem; once the popup is through,
    // the amount is in count and the pending part is back to 0.
    EXPECT_EQ(startItem.prevAddCount, rows[1].count);
    Receive();
    EXPECT_EQ(startItem.count, items + rows[1].count);
    EXPECT_EQ(startItem.prevAddCount, 0);
}

// Each of the three adverts pays its own row of the table, in order, and the count goes up when
// the advert closes, before the gems are collected.
TEST_F(RewardTest, DailyFreeGivesThreeAdvertRewardsADayThenOnlyTheSpentButton) {
    StartAds();
    Controller::User::CheckNewDate();
    auto& rows = Data::DailyFree().dailyFreeRewardDatas;
    ASSERT_EQ(rows.size(), 3u);
    const int gems = User().gem;
    auto* popup = dynamic_cast<UIPopupDailyFree*>(PopupByName::Open("UIPopupDailyFree"));
    ASSERT_NE(popup, nullptr);
    bool closed = false;
    popup->SetCloseEvent([&] { closed = true; });
    WaitOpen(popup);
    EXPECT_EQ(popup->m_textExplain->text(),
              Log::Format(Tr("Normal249"), {std::to_string(Data::DailyFree().GetTotalDailyFreeReward())}));
    int total = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The label counts adverts already used, so it reads 0/3 before the first one and 2/3
        // before the last.
        EXPECT_EQ(popup->m_textAds->text(), Tr("Normal73") + "(" + std::to_string(i) + "/3)");
        ASSERT_TRUE(RunUntil([] { return LobbyAds::IsRewardReady(); }));
        Tap(popup->m_btnShowAds);
        WatchAdvert();
        EXPECT_EQ(DailyFreeCount(), i + 1);
        auto* reward = Open<UIPopupRewardEffect>();
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->m_rewardCount, rows[i].rewardCount);
        EXPECT_EQ(reward->m_analyticsKey, "dailyreward_" + std::to_string(rows[i].rewardCount));
        Receive();
        total += rows[i].rewardCount;
        EXPECT_TRUE(Shown(popup->m_arrayReward[i]->m_objCheck));
        // The gauge is 530 wide when full: about 176.7 after one advert, 353.3 after two and 530
        // after three.
        EXPECT_FLOAT_EQ(popup->m_imgGauge->rectTransform()->size().x, 530.f * (i + 1) / 3);
    }
    EXPECT_EQ(User().gem, gems + total);
    EXPECT_FALSE(Shown(popup->m_btnShowAds->node()));
    EXPECT_TRUE(Shown(popup->m_btnNoreward->node()));
    EXPECT_EQ(popup->m_textNorewardAds->text(), Tr("Normal73") + "(3/3)");
    // The button is hidden by now, so the handler is called directly to show that it refuses a
    // fourth advert by itself.
    popup->OnClickShowAds();  // the spent day: nothing more
    RunSeconds(0.5);
    EXPECT_FALSE(services::LocalAdNetwork::Get().IsShowingFullScreen());
    EXPECT_EQ(DailyFreeCount(), 3);

    // Set by hand so that the reset done on closing can be seen.
    Data::DailyFree().enableAlert = true;
    Tap(popup->m_btnClose);
    ASSERT_TRUE(WaitClosed<UIPopupDailyFree>());
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Data::DailyFree().enableAlert);
    // The close callback is dropped after it has run, so the lambda holding a reference to the
    // local flag is not kept.
    EXPECT_FALSE(popup->m_actionClose);

    // After midnight the popup's own day check gives three more.
    services::Clock::SetFixedNow(At(11, 0, 0, 1));
    popup = dynamic_cast<UIPopupDailyFree*>(PopupByName::Open("UIPopupDailyFree"));
    WaitOpen(popup);
    EXPECT_EQ(DailyFreeCount(), 0);
    EXPECT_TRUE(Shown(popup->m_btnShowAds->node()));
    EXPECT_FALSE(Shown(popup->m_arrayReward[0]->m_objCheck));
}

TEST_F(RewardTest, DailyFreeCountsDownToMidnightAndTheRewardsComeBackWhileItIsOpen) {
    services::Clock::SetFixedNow(At(10, 23, 59, 58));
    // The day check must run before the count is set to 3. Left out, the popup's own check on
    // opening would find a new day and put the count back to 0.
    Controller::User::CheckNewDate();
    Data::DailyFree().dailyFreeData.saveData->rewardCount = 3;  // the day's three are taken
    auto* popup = dynamic_cast<UIPopupDailyFree*>(PopupByName::Open("UIPopupDailyFree"));
    WaitOpen(popup);
    ASSERT_NE(popup->m_uiTimer, nullptr);
    EXPECT_TRUE(Shown(popup->m_uiTimer->m_textTime->node()));
    EXPECT_EQ(popup->m_uiTimer->m_textTime->text(), "00:00:02");
    EXPECT_TRUE(Shown(popup->m_btnNoreward->node()));

    // The countdown runs on real time; past midnight it starts the new day on screen.
    Time::SetTimeScale(0);
    services::Clock::AdvanceSeconds(1);
    RunSeconds(0.4);
    EXPECT_EQ(popup->m_uiTimer->m_textTime->text(), "00:00:01");
    EXPECT_EQ(DailyFreeCount(), 3);
    // From 23:59:59 two seconds lead to 00:00:01 of the next day, which leaves 23:59:59 to the
    // following midnight.
    services::Clock::AdvanceSeconds(2);
    RunSeconds(0.4);
    EXPECT_EQ(DailyFreeCount(), 0);
    EXPECT_EQ(popup->m_uiTimer->m_textTime->text(), "23:59:59");
    EXPECT_TRUE(Shown(popup->m_btnShowAds->node()));
    EXPECT_FALSE(Shown(popup->m_btnNoreward->node()));
    EXPECT_FALSE(Shown(popup->m_arrayReward[0]->m_objCheck));
    EXPECT_EQ(popup->m_textAds->text(), Tr("Normal73") + "(0/3)");
}

// StartAds is not called, so no advert is ready; the tap must end in the notice with neither the
// day's count nor the pending gems touched.
TEST_F(RewardTest, DailyFreeWithoutAnAdvertShowsTheNoticeAndBooksNothing) {
    Controller::User::CheckNewDate();
    auto* popup = dynamic_cast<UIPopupDailyFree*>(PopupByName::Open("UIPopupDailyFree"));
    WaitOpen(popup);
    EXPECT_TRUE(Shown(popup->m_objNoAds));
    Tap(popup->m_btnShowAds);
    auto* notice = Open<UIPopupNotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->m_textContents->text(), Tr("Normal196"));
    EXPECT_EQ(DailyFreeCount(), 0);
    EXPECT_EQ(User().prevGem, 0);
}

TEST_F(RewardTest, PlayTimeMilestonesBecomeCollectableAfterTheirMinutes) {
    auto& rows = Data::PlayTime().playTimeDatas;
    // Three rows are needed: two to be reached and a third that must still be waiting.
    ASSERT_GE(rows.size(), 3u);
    auto* popup = UIManager::Instance().OpenPopup<UIPopupPlayTime>();
    WaitOpen(popup);
    ASSERT_EQ(popup->m_arrayPlaytimeRewards.size(), rows.size());
    UIPlayTimeReward* first = popup->m_arrayPlaytimeRewards[0];
    EXPECT_TRUE(Shown(first->m_objWait));
    EXPECT_EQ(first->m_textTime->text(), Log::Format(Tr("Normal80"), {std::to_string(rows[0].completeTime)}));
    EXPECT_FALSE(Shown(popup->m_rectTimeBonusGauge->node()));
    EXPECT_EQ(first->m_imgBar->color(), first->m_waitBarColor);

    // A waiting milestone gives nothing.
    Tap(first->m_btnPlayTime);
    EXPECT_EQ(Open<UIPopupRewardEffect>(), nullptr);

    // Play up to the second milestone: both become collectable while the popup is open.
    Controller::PlayTime::AddPlayTime(rows[1].completeTime * 60.f);
    EXPECT_TRUE(Shown(first->m_objEnable));
    EXPECT_TRUE(Shown(popup->m_arrayPlaytimeRewards[1]->m_objEnable));
    EXPECT_TRUE(Shown(popup->m_arrayPlaytimeRewards[2]->m_objWait));
    EXPECT_EQ(first->m_imgBar->color(), Color::White());
    // Each milestone takes an equal part of 562, and the gauge ends at the middle of the last one
    // reached. With 6 rows the part is about 93.67, so two milestones give 46.83 + 93.67 - 2 =
    // 138.5.
    const float w = (552.f + 10) / static_cast<float>(rows.size());
    EXPECT_FLOAT_EQ(popup->m_rectTimeBonusGauge->size().x, w * 0.5f + w - 2);

    const int gems = User().gem;
    Tap(first->m_btnPlayTime);
    auto* reward = Open<UIPopupRewardEffect>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->m_multiple, 2);
    EXPECT_EQ(reward->m_analyticsKey, "playtime_" + std::to_string(rows[0].reward));
    // The milestone is marked complete by the tap itself, ahead of the gem fly-in.
    EXPECT_EQ(rows[0].saveData->state, REWARD_STATE::COMPLETE);
    EXPECT_NE(Open<UIPopupPlayTime>(), nullptr);  // the second one is still to collect
    Receive();
    EXPECT_EQ(User().gem, gems + rows[0].reward);
    EXPECT_TRUE(Shown(first->m_objComplete));

    // The third milestone is still waiting and does not count as collectable, so the popup closes
    // while the reward popup stays open.
    Tap(popup->m_arrayPlaytimeRewards[1]->m_btnPlayTime);
    EXPECT_TRUE(WaitClosed<UIPopupPlayTime>());  // nothing else to collect
    Receive();
    EXPECT_EQ(User().gem, gems + rows[0].reward + rows[1].reward);
    EXPECT_NE(
        std::find(events.begin(), events.end(),
                  "GetGem playtime_" + std::to_string(rows[1].reward) + " " + std::to_string(rows[1].reward)),
        events.end());
}

TEST_F(RewardTest, AFlyInCutShortLeavesItsGemsPendingForTheNextStart) {
    const int gems = User().gem;
    UIPopupRewardEffect* popup = ShowGems(40, 0);
    WaitOpen(popup);
    ASSERT_TRUE(RunUntil([&] { return User().gem > gems; }));  // the first gems have landed
    UIManager::Instance().CloseAllPopup();
    ASSERT_TRUE(WaitClosed<UIPopupRewardEffect>());
    EXPECT_EQ(Open<UIPopupGemEffect>(), nullptr);
    // Gems are only moved, not created or lost: if 4 had landed, 36 would still be pending.
    EXPECT_EQ(User().gem + User().prevGem, gems + 40);
    // Proves the fly-in was really cut in the middle and that closing does not pay out the rest.
    EXPECT_GT(User().prevGem, 0);
    // Stands for the next start of the game: initialising the controllers pays the pending gems
    // into the balance and clears them.
    Controller::Init();
    EXPECT_EQ(User().gem, gems + 40);
    EXPECT_EQ(User().prevGem, 0);
}

}  // namespace
}  // namespace lobby1test
