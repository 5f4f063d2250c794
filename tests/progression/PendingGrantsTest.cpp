// Rewards granted as pending grants reach the balances at the next start even when the player
// quits before the reward screen plays.
#include "ProgressionFixture.h"
#include "progression/ControllerCoinPig.h"
#include "progression/ControllerDailyBonus.h"
#include "progression/ControllerDailyFree.h"
#include "progression/ControllerItem.h"
#include "progression/ControllerPass.h"
#include "progression/ControllerPlayTime.h"
#include "progression/ControllerReward.h"
#include "progression/ControllerUser.h"

namespace progressiontest {
namespace {

// Rewards collected here pile up as pending amounts, gems in prevGem and items in prevAddCount,
// and reach the real balances later. The first test collects from several reward controllers,
// restarts through the fixture and compares balances and collected flags. The second calls
// CheckPrevGem directly and counts the change events. Both read and write the global save data
// that the base fixture rebuilds for each test.
class PendingGrantsTest : public ProgressionTest {};

TEST_F(PendingGrantsTest, EveryTimedRewardArrivesAfterQuittingBeforeItsScreen) {
    Controller::Init();
    // A balance other than zero tells adding from overwriting: the restart has to give 7 + 490 =
    // 497, not 490.
    User().gem = 7;
    CompleteLevelsUpTo(10);
    // Set by hand because CompleteLevelsUpTo writes only level states and stars, while the clear
    // bonus counts from clearLevel.
    User().clearLevel = 10;
    // Counts are read before any grant, so the checks below hold whatever stock a fresh save
    // starts with.
    const int laser = Data::Item().GetStartItemData(START_ITEM_TYPE::LASER)->saveData->count;
    const int rocket = Data::Item().GetStartItemData(START_ITEM_TYPE::ROCKET)->saveData->count;
    const int addBall = Data::Item().GetItemData(ITEM_TYPE::ADD_BALL)->saveData->count;

    Controller::User::CheckNewDate();
    Controller::DailyBonus::GetReard();  // row 0: 10 gems
    Controller::DailyFree::GetReward();  // row 0: 10 gems
    // Play time is passed in seconds, so 300 just reaches the 5-minute row.
    Controller::PlayTime::AddPlayTime(5 * 60);
    Controller::PlayTime::GetPlayTimeReward(0);          // 10 gems
    Controller::Pass::GetReward(0, true);                // level 5 row: 10 gems
    Controller::Pass::GetReward(0, false);               // 100 gems
    Controller::Reward::GetClearReward();                // 20 gems
    Data::CoinPig().coinPigData.m_saveData->coin = 300;  // full: 300 + 10 % bonus
    ASSERT_TRUE(Controller::CoinPig::GetReward());       // 330 gems
    Controller::Item::AddPreStartItem(START_ITEM_TYPE::ROCKET, 2);
    Controller::Item::AddPreItem(ITEM_TYPE::ADD_BALL, 3);
    const int pending = 10 + 10 + 10 + 10 + 100 + 20 + 330;
    ASSERT_EQ(User().prevGem, pending);
    ASSERT_EQ(User().gem, 7) << "the balance shown before the reward screen is the old one";

    // Nothing in this test calls CheckPrevGem, so the start-up run by the restart has to move the
    // pending amounts.
    QuitAndRestart();

    EXPECT_EQ(User().gem, 7 + pending);
    // Left above zero, the same gems could be paid again at the next start.
    EXPECT_EQ(User().prevGem, 0);
    EXPECT_EQ(Data::Item().GetStartItemData(START_ITEM_TYPE::ROCKET)->saveData->count, rocket + 2);
    EXPECT_EQ(Data::Item().GetStartItemData(START_ITEM_TYPE::ROCKET)->saveData->prevAddCount, 0);
    // No laser was granted, so its count must not move when the rocket's pending count is applied.
    EXPECT_EQ(Data::Item().GetStartItemData(START_ITEM_TYPE::LASER)->saveData->count, laser);
    EXPECT_EQ(Data::Item().GetItemData(ITEM_TYPE::ADD_BALL)->saveData->count, addBall + 3);
    EXPECT_EQ(Data::Item().GetItemData(ITEM_TYPE::ADD_BALL)->saveData->prevAddCount, 0);
    // What was collected stays collected.
    EXPECT_TRUE(Data::Pass().GetPassData(0)->saveData->getFree);
    EXPECT_TRUE(Data::Pass().GetPassData(0)->saveData->getPremium);
    EXPECT_EQ(User().rewardClearLevel, 1);
    EXPECT_EQ(Data::PlayTime().GetPlayTimeData(0)->saveData->state, REWARD_STATE::COMPLETE);
    EXPECT_EQ(Data::DailyBonus().dailyBonusData.saveData->nextReward, 1);
    // The clock is still pinned to the same day, so the restart must not offer the bonus again.
    EXPECT_FALSE(Data::DailyBonus().dailyBonusData.saveData->enableReward);
}

TEST_F(PendingGrantsTest, CheckPrevGemMovesThePendingGemsOnceAndNotifies) {
    User().gem = 40;
    Controller::User::AddPrevGem(25);
    Controller::User::AddPrevGem(5);
    int notified = 0;
    // Subscribed after both grants, so the count covers only the two CheckPrevGem calls.
    Controller::User::m_eventChangeGem.Subscribe([&] { ++notified; });

    Controller::User::CheckPrevGem();
    Controller::User::CheckPrevGem();

    // 40 + 25 + 5 = 70; a second call that paid again would give 100.
    EXPECT_EQ(User().gem, 70);
    EXPECT_EQ(User().prevGem, 0);
    // Two calls give two notifications in all, although only the first has gems to move.
    EXPECT_EQ(notified, 2);
}

}  // namespace
}  // namespace progressiontest
