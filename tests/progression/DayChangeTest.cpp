// The day change at local midnight, the countdown to it, and how it copes with clock changes.
#include "ProgressionFixture.h"
#include "progression/ControllerDailyFree.h"
#include "progression/ControllerUser.h"

namespace progressiontest {
namespace {

using Controller::User::CheckNewDate;
using services::Clock::SetFixedNow;

class DayChangeTest : public ProgressionTest {};

TEST_F(DayChangeTest, FreshSaveStartsANewDayAtTheFirstCheck) {
    Data::DailyFree().dailyFreeData.saveData->rewardCount = 3;
    Data::DailyBonus().dailyBonusData.saveData->enableReward = false;
    Local().isEnableFreeGem = false;
    Local().isShowBallSkinPopup = true;
    Data::User().playTime = 700;
    Data::PlayTime().playTimeDatas[0].saveData->state = REWARD_STATE::COMPLETE;
    int dailyFreeNotified = 0;
    Controller::DailyFree::m_eventChangeDailyFree.Subscribe([&] { ++dailyFreeNotified; });

    SetFixedNow(At(10, 12, 34, 56));
    ASSERT_TRUE(CheckNewDate());

    EXPECT_EQ(Local().lastLoginDate.ticks, At(10, 0).ticks) << "stored as today's midnight";
    EXPECT_EQ(Data::DailyFree().dailyFreeData.saveData->rewardCount, 0);
    EXPECT_TRUE(Data::DailyFree().enableAlert);
    EXPECT_GE(dailyFreeNotified, 1);
    EXPECT_TRUE(Data::DailyBonus().dailyBonusData.saveData->enableReward);
    EXPECT_TRUE(Local().isEnableFreeGem);
    EXPECT_FALSE(Local().isShowBallSkinPopup);
    EXPECT_EQ(Data::User().playTime, 0.f);
    EXPECT_EQ(Data::PlayTime().playTimeDatas[0].saveData->state, REWARD_STATE::WAIT);
}

// Each row: the clock at a check and whether that check starts a new day. The first check of
// every sequence happens on the 10th at noon on a fresh save.
struct ClockStep {
    DateTime now;
    bool newDay;
};

void RunSteps(const std::vector<ClockStep>& steps) {
    for (size_t i = 0; i < steps.size(); ++i) {
        SetFixedNow(steps[i].now);
        const auto civil = steps[i].now.ToCivil();
        EXPECT_EQ(CheckNewDate(), steps[i].newDay)
            << "step " << i << ": day " << civil.day << " " << civil.hour << ":" << civil.minute << ":"
            << civil.second;
    }
}

TEST_F(DayChangeTest, FiresOnTheFirstCheckAfterEachLocalMidnight) {
    RunSteps({
        {At(10, 0, 0, 0), true},
        {At(10, 23, 59, 0), false},
        {At(10, 23, 59, 59), false},
        {At(11, 0, 0, 1), true},
        {At(11, 0, 0, 2), false},
        {At(11, 18, 0, 0), false},
        {At(14, 7, 0, 0), true},  // days skipped count once
        {At(14, 23, 0, 0), false},
    });
    EXPECT_EQ(Local().lastLoginDate.ticks, At(14, 0).ticks);
}

TEST_F(DayChangeTest, ClockSetBackWaitsUntilTheStoredMidnightPlusOneDay) {
    RunSteps({
        {At(12, 9, 0, 0), true},  // last day change: the 12th
        {At(9, 9, 0, 0), false},  // the player sets the clock back three days
        {At(10, 9, 0, 0), false},
        {At(12, 23, 59, 59), false},
        {At(13, 0, 0, 0), true},  // 24 h after the stored midnight
        {At(13, 5, 0, 0), false},
    });
}

TEST_F(DayChangeTest, TheDayChangeIsNotRepeatedAfterARestartOnTheSameDay) {
    SetFixedNow(At(10, 8));
    ASSERT_TRUE(CheckNewDate());
    Data::DailyFree().dailyFreeData.saveData->rewardCount = 2;  // two rewards taken today

    QuitAndRestart();
    SetFixedNow(At(10, 22));
    EXPECT_FALSE(CheckNewDate());
    EXPECT_EQ(Data::DailyFree().dailyFreeData.saveData->rewardCount, 2);

    SetFixedNow(At(11, 0, 0, 5));
    EXPECT_TRUE(CheckNewDate());
    EXPECT_EQ(Data::DailyFree().dailyFreeData.saveData->rewardCount, 0);
}

TEST_F(DayChangeTest, RemainingTimeToMidnight) {
    struct Case {
        DateTime now;
        const char* text;
    };
    const Case cases[] = {
        {At(10, 21, 30, 0), "02:30:00"},
        {At(10, 16, 54, 51), "07:05:09"},
        {At(10, 0, 0, 0), "24:00:00"},
        {At(10, 23, 59, 59), "00:00:01"},
        {At(10, 23, 59, 59).AddTicks(DateTime::TicksPerSecond / 2), "00:00:00"},
    };
    for (const Case& c : cases) {
        SetFixedNow(c.now);
        EXPECT_EQ(Controller::User::GetStrRemainNextDay(), c.text);
    }
}

}  // namespace
}  // namespace progressiontest
