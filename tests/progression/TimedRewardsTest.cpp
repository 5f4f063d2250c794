// Daily bonus, daily free reward, play-time rewards, piggy bank, pass and level-clear bonus.
#include "ProgressionFixture.h"
#include "platform/Log.h"
#include "progression/ControllerCoinPig.h"
#include "progression/ControllerDailyBonus.h"
#include "progression/ControllerDailyFree.h"
#include "progression/ControllerPass.h"
#include "progression/ControllerPlayTime.h"
#include "progression/ControllerReward.h"
#include "progression/ControllerUser.h"

namespace progressiontest {
namespace {

// Takes the timed rewards through their payout rules by setting saved values and the pinned clock,
// then reading what was granted and how the saved progress moved. SetUp adds Controller::Init to
// the base fixture, so tests begin after the start-up work. Payouts are read from prevGem because
// grants stay pending here. Tests that loop over cases share one game state, so each case first
// sets the fields it depends on. The expiry of a full piggy bank is reached through
// QuitAndRestart.
class TimedRewardsTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        Controller::Init();
    }
    // Fetched anew on each call, which keeps it usable after the restarts in the expiry tests.
    static SaveCoinPig& Bank() { return *Data::CoinPig().coinPigData.m_saveData; }
    static REWARD_STATE PlayRow(int index) {
        return Data::PlayTime().GetPlayTimeData(index)->saveData->state;
    }
};

TEST_F(TimedRewardsTest, DailyBonusCyclesThroughItsRowsOnePerDay) {
    // Rows: 0 gem 10, 1 start item LASER x1, 2 gem 20, 3 ROCKET x1, 4 gem 30, 5 ITEM type (granted
    // as start item 2 x2), 6 gem 100; the eighth day is row 0 again.
    struct Day {
        int gems;
        START_ITEM_TYPE start;
        int startCount;
    };
    // On gem days the start item is LASER with a count of 0, which also checks that no laser is
    // granted along with the gems.
    const Day days[] = {{10, START_ITEM_TYPE::LASER, 0},  {0, START_ITEM_TYPE::LASER, 1},
                        {20, START_ITEM_TYPE::LASER, 0},  {0, START_ITEM_TYPE::ROCKET, 1},
                        {30, START_ITEM_TYPE::LASER, 0},  {0, START_ITEM_TYPE::SPLASH, 2},
                        {100, START_ITEM_TYPE::LASER, 0}, {10, START_ITEM_TYPE::LASER, 0}};
    SaveDailyBonus& save = *Data::DailyBonus().dailyBonusData.saveData;
    for (int day = 0; day < 8; ++day) {
        services::Clock::SetFixedNow(At(10 + day, 9));
        ASSERT_TRUE(Controller::User::CheckNewDate());
        ASSERT_TRUE(save.enableReward);
        // Pending amounts add up over the eight days, to 170 gems in the end, so each day is
        // judged by its difference.
        const int prevGem = User().prevGem;
        const int pending = Data::Item().GetStartItemData(days[day].start)->saveData->prevAddCount;

        Controller::DailyBonus::GetReard();

        EXPECT_FALSE(save.enableReward);
        EXPECT_EQ(User().prevGem - prevGem, days[day].gems) << "day " << day;
        EXPECT_EQ(Data::Item().GetStartItemData(days[day].start)->saveData->prevAddCount - pending,
                  days[day].startCount)
            << "day " << day;
        // Asked again at the same pinned moment, the check finds the date already recorded.
        EXPECT_FALSE(Controller::User::CheckNewDate()) << "one bonus per day";
    }
}

TEST_F(TimedRewardsTest, DailyBonusPastAShortenedTableStartsAgainAtRowZero) {
    // The rows end at index 6, so 12 points at none of them. Row 0 pays its 10 gems and the next
    // index becomes 1.
    Data::DailyBonus().dailyBonusData.saveData->nextReward = 12;
    platform::Log::Capture capture;
    Controller::DailyBonus::GetReard();
    EXPECT_EQ(User().prevGem, 10);
    EXPECT_EQ(Data::DailyBonus().dailyBonusData.saveData->nextReward, 1);
    // The log has to name the index it could not use.
    EXPECT_TRUE(capture.Contains("12"));
}

TEST_F(TimedRewardsTest, DailyFreeGivesThreeRewardsPerDay) {
    Controller::User::CheckNewDate();
    for (int expected : {10, 20, 30}) {
        Controller::DailyFree::GetReward();
        EXPECT_EQ(Data::DailyFree().currentReward, expected);
    }
    Controller::DailyFree::GetReward();  // a fourth is not offered and grants nothing
    // 10 + 20 + 30 = 60, so the fourth call added nothing.
    EXPECT_EQ(User().prevGem, 60);
    EXPECT_EQ(Data::DailyFree().dailyFreeData.saveData->rewardCount, 3);

    // Only about twelve hours after noon on the 10th, but a new calendar date, which is what
    // renews the rewards.
    services::Clock::SetFixedNow(At(11, 0, 0, 1));
    Controller::User::CheckNewDate();
    Controller::DailyFree::GetReward();
    // 60 + 10: the new day begins again with the first reward.
    EXPECT_EQ(User().prevGem, 70);
    EXPECT_EQ(Data::DailyFree().dailyFreeData.saveData->rewardCount, 1);
}

TEST_F(TimedRewardsTest, PlayTimeRowsOpenByMinutesAndStartOverWhenAllAreCollected) {
    // Rows at 5, 10 and 20 minutes paying 10, 20 and 40 gems.
    Controller::PlayTime::AddPlayTime(9 * 60 + 59.5f);
    // 599.5 seconds: past the 300 of row 0, half a second short of the 600 of row 1.
    EXPECT_EQ(PlayRow(0), REWARD_STATE::ENABLE_REWARD);
    EXPECT_EQ(PlayRow(1), REWARD_STATE::WAIT);
    Controller::PlayTime::AddPlayTime(0.5f);
    // 599.5 + 0.5 is exactly 600, so reaching the limit is enough to open the row.
    EXPECT_EQ(PlayRow(1), REWARD_STATE::ENABLE_REWARD);
    EXPECT_EQ(PlayRow(2), REWARD_STATE::WAIT);
    EXPECT_TRUE(Controller::PlayTime::IsAnyEnableReward());

    Controller::PlayTime::GetPlayTimeReward(2);  // not earned yet: nothing
    EXPECT_EQ(User().prevGem, 0);
    // The total is now 1200 seconds, which opens the 20-minute row.
    Controller::PlayTime::AddPlayTime(10 * 60);
    // Collected out of order: the earlier rows keep their earned state until they are taken.
    Controller::PlayTime::GetPlayTimeReward(2);
    EXPECT_EQ(PlayRow(0), REWARD_STATE::ENABLE_REWARD);
    Controller::PlayTime::GetPlayTimeReward(0);
    Controller::PlayTime::GetPlayTimeReward(1);
    // 40 + 10 + 20, the same total as in table order. Taking the last open row is what starts the
    // new cycle checked next.
    EXPECT_EQ(User().prevGem, 70);
    // Every row collected: a new cycle at zero minutes, the same day.
    EXPECT_EQ(Data::User().playTime, 0.f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PlayRow(i), REWARD_STATE::WAIT);
    // Row 0 is waiting again at zero minutes, so this call pays nothing.
    Controller::PlayTime::GetPlayTimeReward(0);
    EXPECT_EQ(User().prevGem, 70) << "a row pays once per cycle";
}

TEST_F(TimedRewardsTest, BreakingThePiggyBankPaysTheTargetReachedPlusItsBonus) {
    struct Case {
        int coin;
        int nextCapacity;  // target_02 of the following row
        int gems, remaining;
    };
    // Row 0: targets 100 / 300, bonus 10 %.
    const Case cases[] = {
        {180, 400, 110, 80},  // first target: 100 + 10
        {300, 400, 330, 0},   // full: 300 + 30
        {299, 400, 110, 199},
        {180, 50, 110, 50},  // the remaining coins are capped by the next row
    };
    for (const Case& c : cases) {
        // Each successful break moves the index on, so it is turned back before every case.
        Bank().index = 0;
        // Loads the targets of the row that index now points to; without it the previous case's
        // next row would still apply.
        Controller::CoinPig::SetCoinPigInfo();
        // The coins left over are limited by this capacity: 180 - 100 leaves 80, which fits in 400
        // but is cut to 50 when the next row holds only 50.
        Data::CoinPig().m_arrayCoinPigLevels[1].target_02 = c.nextCapacity;
        Bank().coin = c.coin;
        User().prevGem = 0;

        ASSERT_TRUE(Controller::CoinPig::GetReward());
        // With 299 coins the second target is missed by one, so only the first pays: 100 + 10,
        // leaving 199. The bonus is not taken from the bank.
        EXPECT_EQ(User().prevGem, c.gems) << c.coin << " coins";
        EXPECT_EQ(Data::CoinPig().coinReward, c.gems);
        EXPECT_EQ(Bank().coin, c.remaining) << c.coin << " coins";
        EXPECT_EQ(Bank().index, 1);
        EXPECT_EQ(Data::CoinPig().coinPigData.target_01, 150) << "the next row's targets apply";
        EXPECT_EQ(Data::CoinPig().coinPigData.prevCoin, c.remaining);
    }
    // The last case paid 110, and the amount appears both in the key and as the value.
    EXPECT_EQ(events.back(), "GetGem piggybank_110 110");
}

TEST_F(TimedRewardsTest, PiggyBankBonusRoundsHalvesToEven) {
    struct Case {
        int target1, target2;
        float bonus;
        int coin, gems;
    };
    // The first two cases together fix the rounding: rounding halves up would turn 12.5 into 13,
    // and cutting off the fraction would turn 37.5 into 37.
    const Case cases[] = {
        {50, 400, 25.f, 60, 50 + 12},      // 12.5 -> 12
        {150, 400, 25.f, 150, 150 + 38},   // 37.5 -> 38
        {100, 300, 12.5f, 300, 300 + 38},  // 37.5 -> 38
        {100, 300, 0.f, 100, 100},
    };
    for (const Case& c : cases) {
        Bank().index = 0;
        CoinPigLevelData& row = Data::CoinPig().m_arrayCoinPigLevels[0];
        row.target_01 = c.target1;
        row.target_02 = c.target2;
        row.bonus = c.bonus;
        // Called after the row is edited, so that the changed targets and bonus are the ones in
        // force.
        Controller::CoinPig::SetCoinPigInfo();
        Bank().coin = c.coin;
        User().prevGem = 0;
        ASSERT_TRUE(Controller::CoinPig::GetReward());
        EXPECT_EQ(User().prevGem, c.gems) << c.bonus << " % of " << c.coin;
    }
}

TEST_F(TimedRewardsTest, PiggyBankRowAdvancesUpToTheLastRow) {
    // Index 2 is the last row. The third break still pays but leaves the index there.
    for (int expected : {1, 2, 2}) {
        // The smallest amount that can be broken, read from the current row because the target
        // changes after each break.
        Bank().coin = Data::CoinPig().coinPigData.target_01;
        ASSERT_TRUE(Controller::CoinPig::GetReward());
        EXPECT_EQ(Bank().index, expected);
        // Levels count from 1 and indexes from 0, so index 2 is level 3.
        EXPECT_EQ(Data::CoinPig().coinPigData.level, expected + 1);
    }
}

TEST_F(TimedRewardsTest, PiggyBankBelowItsFirstTargetCannotBeBroken) {
    // One coin under the first target of 100. The refused break must leave coins, index and gems
    // as they were.
    Bank().coin = 99;
    EXPECT_FALSE(Controller::CoinPig::EnableReward());
    EXPECT_FALSE(Controller::CoinPig::GetReward());
    EXPECT_EQ(Bank().coin, 99);
    EXPECT_EQ(Bank().index, 0);
    EXPECT_EQ(User().prevGem, 0);
}

TEST_F(TimedRewardsTest, FullPiggyBankExpiresOneDayAfterFilling) {
    Bank().coin = 290;
    // The coins were written straight into the save, so the previous count is brought into line by
    // hand before AddCoin.
    Controller::CoinPig::SetPrevCoin(290);
    Controller::CoinPig::AddCoin(15);
    // 290 + 15 would be 305; the bank stops at its capacity of 300.
    EXPECT_EQ(Bank().coin, 300);
    EXPECT_TRUE(Data::CoinPig().enableAlert);
    EXPECT_TRUE(Bank().isEnableShowFullPopup);
    EXPECT_EQ(Bank().deleteTime.ticks, At(11, 12).ticks);

    // One minute before the deadline. Expiry is looked at during the start-up that follows.
    services::Clock::SetFixedNow(At(11, 11, 59));
    QuitAndRestart();
    EXPECT_EQ(Bank().coin, 300) << "not yet a day";

    // Exactly at the deadline the bank already counts as expired.
    services::Clock::SetFixedNow(At(11, 12));
    QuitAndRestart();
    EXPECT_EQ(Bank().coin, 0);
    EXPECT_EQ(Data::CoinPig().coinPigData.prevCoin, 0);
}

TEST_F(TimedRewardsTest, ABankFilledAgainAfterABreakHasADayOfItsOwn) {
    Bank().coin = 290;
    Controller::CoinPig::SetPrevCoin(290);
    Controller::CoinPig::AddCoin(10);  // full at noon on the 10th: expires noon on the 11th
    ASSERT_EQ(Bank().deleteTime.ticks, At(11, 12).ticks);
    // Cleared by hand, so only the second fill can set it again.
    Bank().isEnableShowFullPopup = false;  // the result screen has shown it

    services::Clock::SetFixedNow(At(10, 13));
    ASSERT_TRUE(Controller::CoinPig::GetReward());  // pays the 300; the next row holds 400
    ASSERT_EQ(Bank().coin, 0);

    services::Clock::SetFixedNow(At(10, 20));
    Controller::CoinPig::SetPrevCoin(0);
    Controller::CoinPig::AddCoin(400);
    EXPECT_TRUE(Bank().isEnableShowFullPopup) << "the second fill is announced too";
    // The deadline follows the second fill at 20:00, replacing noon on the 11th left by the first.
    EXPECT_EQ(Bank().deleteTime.ticks, At(11, 20).ticks);

    // Past the first deadline but seven hours before the second, so a leftover deadline would
    // empty the bank here.
    services::Clock::SetFixedNow(At(11, 13));
    QuitAndRestart();
    EXPECT_EQ(Bank().coin, 400) << "a day after the second fill, not after the first";
    services::Clock::SetFixedNow(At(11, 20));
    QuitAndRestart();
    EXPECT_EQ(Bank().coin, 0);
}

TEST_F(TimedRewardsTest, PiggyBankAlertsWhenATargetIsCrossed) {
    struct Case {
        int before, add;
        bool alert;
    };
    // An alert needs a target to be reached by this addition: 90 + 10 reaches 100, and 250 + 100
    // fills the bank. From 100 to 150 no new target is met, and at 300 the bank was already full.
    const Case cases[] = {
        {90, 10, true}, {100, 50, false}, {250, 100, true}, {300, 5, false}, {0, 50, false}};
    for (const Case& c : cases) {
        Bank().coin = c.before;
        // The case that fills the bank sets a deadline, which must not carry over into the next
        // case.
        Bank().deleteTime = DateTime::MinValue();
        Controller::CoinPig::SetPrevCoin(c.before);
        Controller::CoinPig::AddCoin(c.add);
        EXPECT_EQ(Data::CoinPig().enableAlert, c.alert) << c.before << " + " << c.add;
    }
}

TEST_F(TimedRewardsTest, PassTracksPayOnceEachWhenTheLevelIsCleared) {
    // Level 40 is left OPEN, so its pass row is refused while the row for level 35 can pay.
    CompleteLevelsUpTo(39);
    PassData& row40 = *Data::Pass().GetPassData(7);  // rows at 5, 10, ..., 40
    ASSERT_EQ(row40.level, 40);
    EXPECT_FALSE(Controller::Pass::GetReward(row40, true));
    EXPECT_FALSE(Controller::Pass::GetReward(row40, false));
    EXPECT_EQ(User().prevGem, 0);

    int notified = 0;
    // Subscribed after the refused calls on row 40, so a count of 2 stands for the two payouts
    // below.
    Controller::Pass::m_eventChangePass.Subscribe([&] { ++notified; });
    PassData& row35 = *Data::Pass().GetPassData(6);
    EXPECT_TRUE(Controller::Pass::GetReward(row35, true));
    EXPECT_FALSE(Controller::Pass::GetReward(row35, true));
    EXPECT_TRUE(Controller::Pass::GetReward(row35, false));
    // Index 6 is the same row as row35, so the overload by index must see the track as already
    // taken.
    EXPECT_FALSE(Controller::Pass::GetReward(6, false));
    EXPECT_EQ(User().prevGem, 110);
    EXPECT_EQ(notified, 2);
}

TEST_F(TimedRewardsTest, LevelClearBonusNeedsFiveFirstClearsSinceTheLast) {
    struct Case {
        int clearLevel, rewardClearLevel;
        bool granted;
    };
    // Each bonus taken uses up five levels: 15 - 2 * 5 = 5 is enough, 14 - 2 * 5 = 4 is not. With
    // 23 and 3 there are 8 left, which still pay one bonus.
    const Case cases[] = {{12, 2, false}, {15, 2, true}, {14, 2, false}, {4, 0, false}, {23, 3, true}};
    for (const Case& c : cases) {
        User().clearLevel = c.clearLevel;
        User().rewardClearLevel = c.rewardClearLevel;
        User().prevGem = 0;
        EXPECT_EQ(Controller::Reward::GetClearReward(), c.granted)
            << c.clearLevel << "/" << c.rewardClearLevel;
        EXPECT_EQ(User().prevGem, c.granted ? 20 : 0);
        EXPECT_EQ(User().rewardClearLevel, c.rewardClearLevel + (c.granted ? 1 : 0));
    }
    User().clearLevel = 12;
    User().rewardClearLevel = 2;
    // 12 - 2 * 5 = 2 levels counted towards the next bonus.
    EXPECT_EQ(Controller::Reward::GetClearRewardProgress(), 2);
}

}  // namespace
}  // namespace progressiontest
