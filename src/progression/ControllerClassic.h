#pragma once
// The classic mode's bookkeeping: the best turn and score (the "classic" save record), the gems of
// a finished round, the classic leaderboard, the three turn achievements and the start and end
// events of the analytics. The round calls it; it knows nothing of the field.
#include <array>
#include <cstdint>
#include <string>

#include "platform/ListenerList.h"
#include "tables/Data.h"

namespace Controller::Classic {

extern platform::SharedListenerList<> m_eventChangeClassicBest;  // the best turn or score changed

inline constexpr int32_t kTurnsPerGem = 10;  // gems of a round: turn reached / 10
inline constexpr std::array<int32_t, 3> kAchievementTurns = Data::AchievementHolder::classicAchievementTurns;

// How a finished round went, for the result screen.
struct ClassicResult {
    int32_t turn = 0;  // the turn reached
    int32_t score = 0;
    int32_t bestTurn = 0;        // the best turn after this round
    int32_t bestTurnBefore = 0;  // the best turn when the round started
    int32_t bestScore = 0;
    int32_t gems = 0;        // credited for this round
    bool isNewBest = false;  // the round beat the best turn it started against
};

int32_t GetBestTurn();
int32_t GetBestScore();
int32_t GemsForTurn(int32_t turn);

// The ids on the game service.
const std::string& GetLeaderboardID();
std::string GetAchievementID(int32_t turn);

// A classic round begins (the analytics start event).
void StartRound();
// A turn was reached: the bests follow at once, so a round left by quitting the game keeps them;
// the achievements of turns 50, 100 and 200 are reported when passed. Notifies when a best moved.
void ReachTurn(int32_t turn, int32_t score);
// The round is over: bests, the gems of the turn reached (credited here), the leaderboard, the
// analytics end event and a save. Call once per round; the result stays readable (LastResult).
const ClassicResult& FinishRound(int32_t turn, int32_t score, int32_t bestTurnBefore);
const ClassicResult& LastResult();

// Reports the achievements the best turn has earned (start-up, after a cloud copy).
void CheckAchievementGameService();
// Reports the best turn to the leaderboard (after a sign-in, as the level leaderboard does).
void ReportBestTurn();

// Empties the listener list and forgets the last result (tests).
void Reset();

}  // namespace Controller::Classic
