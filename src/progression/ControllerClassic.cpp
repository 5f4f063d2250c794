/*
 * Keeps the classic mode's record and turns a finished round into gems, reports and a save.
 * ReachTurn raises the saved bests while the round runs, and FinishRound calls it once more before
 * filling the single stored result that LastResult hands out. Because the record moves during
 * play, the caller must pass FinishRound the best turn it noted at the start.
 */
#include "progression/ControllerClassic.h"

#include <algorithm>

#include "platform/ProcessState.h"
#include "progression/ControllerUser.h"
#include "save/Save.h"
#include "save/SaveHolders.h"
#include "services/AnalyticsManager.h"
#include "services/GameServiceManager.h"
#include "tables/Data.h"

namespace Controller::Classic {

platform::SharedListenerList<> m_eventChangeClassicBest{"m_eventChangeClassicBest"};

namespace {

ClassicResult& Last() {
    static ClassicResult result;
    return result;
}

SaveClassic& Record() {
    return Save::Classic().saveClassic;
}

// Raises the bests to turn and score; true when either moved.
bool RaiseBests(int32_t turn, int32_t score) {
    // Each best moves on its own: a record of turn 40 and score 900 given 35 and 1000 becomes 40
    // and 1000, and the result is true.
    SaveClassic& record = Record();
    const SaveClassic before = record;
    record.bestTurn = std::max(record.bestTurn, turn);
    record.bestScore = std::max(record.bestScore, score);
    return !(record == before);
}

}  // namespace

int32_t GetBestTurn() {
    return Record().bestTurn;
}

int32_t GetBestScore() {
    return Record().bestScore;
}

// Integer division drops the remainder: turn 57 gives 5 gems, turns below 10 none.
int32_t GemsForTurn(int32_t turn) {
    return std::max(turn, 0) / kTurnsPerGem;
}

const std::string& GetLeaderboardID() {
    return Data::Achievement().GetClassicLeaderboardID();
}

std::string GetAchievementID(int32_t turn) {
    return Data::Achievement().GetClassicAchievementID(turn);
}

void StartRound() {
    AnalyticsManager::Instance().ClassicStart();
}

void ReachTurn(int32_t turn, int32_t score) {
    // Read before the bests are raised, or no goal would count as newly passed. With a best of 45,
    // reaching turn 101 reports the goals 50 and 100.
    const int32_t bestBefore = GetBestTurn();
    if (RaiseBests(turn, score)) m_eventChangeClassicBest.Notify();
    for (int32_t goal : kAchievementTurns)
        if (turn >= goal && bestBefore < goal)
            GameServiceManager::Instance().ReportAchievemnet(GetAchievementID(goal));
}

const ClassicResult& FinishRound(int32_t turn, int32_t score, int32_t bestTurnBefore) {
    ReachTurn(turn, score);
    ClassicResult& result = Last();
    result.turn = turn;
    result.score = score;
    result.bestTurnBefore = bestTurnBefore;
    result.bestTurn = GetBestTurn();
    result.bestScore = GetBestScore();
    // Compared with the start of the round because the record already includes this turn;
    // equalling the old best does not count.
    result.isNewBest = turn > bestTurnBefore;
    result.gems = GemsForTurn(turn);
    if (result.gems > 0) {
        Controller::User::AddGem(result.gems);
        AnalyticsManager::Instance().GetGem("classic_" + std::to_string(turn), std::to_string(result.gems));
    }
    AnalyticsManager::Instance().ClassicEnd(turn, score);
    ReportBestTurn();
    Save::SaveData();
    return result;
}

const ClassicResult& LastResult() {
    return Last();
}

void CheckAchievementGameService() {
    for (int32_t goal : kAchievementTurns)
        if (GetBestTurn() >= goal) GameServiceManager::Instance().ReportAchievemnet(GetAchievementID(goal));
}

void ReportBestTurn() {
    if (GetBestTurn() > 0)
        GameServiceManager::Instance().ReportLeaderboard(GetBestTurn(), GetLeaderboardID());
}

void Reset() {
    m_eventChangeClassicBest.Clear();
    Last() = ClassicResult{};
}

}  // namespace Controller::Classic

namespace {
// Emptied with the rest of the process-wide state.
[[maybe_unused]] const bool kResetRegistered = platform::ProcessState::Register(
    platform::ProcessState::Stage::Round, "Controller::Classic", &Controller::Classic::Reset);
}  // namespace
