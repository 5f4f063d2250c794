// The classic mode's bookkeeping: bests that follow every turn, the three turn achievements,
// the leaderboard, the gems of a finished round, and the best surviving a restart.
#include <algorithm>

#include "ProgressionFixture.h"
#include "progression/ControllerClassic.h"
#include "progression/ControllerUser.h"

namespace {

using namespace progressiontest;
namespace Classic = Controller::Classic;

// Compares whole lines, so an achievement id matches only in full, and a line reported twice
// counts as two.
int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// Each row runs on top of the ones before it. The two bests move separately: turn 51 with score
// 100 raises the turn best and leaves the score best at 950. Jumps count as passing: 51 to 130
// crosses 100, and 130 to 260 crosses 200.
TEST_F(ProgressionTest, TurnsRaiseTheBestsAndPassingFiftyHundredAndTwoHundredReportsEachOnce) {
    int notified = 0;
    Classic::m_eventChangeClassicBest.Subscribe(this, [&] { ++notified; });
    const struct {
        int32_t turn, score, bestTurn, bestScore;
    } steps[] = {{49, 900, 49, 900},     {50, 950, 50, 950},  {51, 100, 51, 950},
                 {130, 5000, 130, 5000}, {20, 80, 130, 5000}, {260, 9000, 260, 9000}};
    for (const auto& s : steps) {
        Classic::ReachTurn(s.turn, s.score);
        EXPECT_EQ(Classic::GetBestTurn(), s.bestTurn) << s.turn;
        EXPECT_EQ(Classic::GetBestScore(), s.bestScore) << s.turn;
    }
    // Six calls give five notifications; turn 51 counts although only one of the two bests moved.
    EXPECT_EQ(notified, 5) << "the lower turn 20 moved no best";
    for (const char* id :
         {"riffbreak.classic_turn_0050", "riffbreak.classic_turn_0100", "riffbreak.classic_turn_0200"})
        EXPECT_EQ(Count(events, std::string("Achievement ") + id), 1) << id;
    Classic::m_eventChangeClassicBest.Unsubscribe(this);
}

// Gems are whole tens of the turn: 9 pays 0, 37 pays 3, 120 pays 12, so the purse goes 100, 100,
// 103, 106, 118.
TEST_F(ProgressionTest, AFinishedRoundPaysAGemPerTenTurnsAndReportsTheBestTurn) {
    Save::UserData().userSave.gem = 100;
    const struct {
        int32_t turn, bestBefore, gems;
        bool isNewBest;
    } rounds[] = {{9, 0, 0, true}, {37, 9, 3, true}, {30, 37, 3, false}, {120, 37, 12, true}};
    int32_t gems = 100;
    for (const auto& r : rounds) {
        // The caller passes the best from before the round, because ReachTurn may already have
        // raised the stored best while the round ran.
        const auto& result = Classic::FinishRound(r.turn, 10 * r.turn, r.bestBefore);
        gems += r.gems;
        EXPECT_EQ(result.gems, r.gems) << r.turn;
        EXPECT_EQ(result.isNewBest, r.isNewBest) << r.turn;
        EXPECT_EQ(result.bestTurnBefore, r.bestBefore) << r.turn;
        EXPECT_EQ(Save::UserData().userSave.gem, gems) << r.turn;
        // The leaderboard line must be the last event, after the gem report, and it carries the
        // best turn even when the round stayed below it.
        EXPECT_EQ(events.back(), "Leaderboard " + std::to_string(Classic::GetBestTurn())) << r.turn;
    }
    EXPECT_EQ(Classic::LastResult().bestTurn, 120);
    EXPECT_EQ(Count(events, "GetGem classic_37 3"), 1);
}

TEST_F(ProgressionTest, TheClassicBestSurvivesARestart) {
    Classic::ReachTurn(77, 6100);
    QuitAndRestart();
    EXPECT_EQ(Classic::GetBestTurn(), 77);
    EXPECT_EQ(Classic::GetBestScore(), 6100);
    // The start-up reports the achievements the best has earned (after a cloud copy, too).
    events.clear();
    Classic::CheckAchievementGameService();
    // Turn 77 lies between 50 and 100, so just the first achievement is due.
    EXPECT_EQ(events, std::vector<std::string>{"Achievement riffbreak.classic_turn_0050"});
}

}  // namespace
