#pragma once
// Game-service achievements (earned by clearing given levels) and the ranking leaderboard, whose
// score is the highest cleared level.
#include <cstdint>
#include <string>

#include "platform/ListenerList.h"

namespace Controller::Achievement {

extern platform::SharedListenerList<> m_eventChangeAchievement;  // kept for screens; nothing changes it

// The ranking leaderboard's id on the game service: Data::Achievement().GetLeaderboardID(), for
// the callers that already reach the achievement controller.
const std::string& GetLeaderboardID();

// Reports every achievement earned by clearing exactly this level (each first clear).
void AchieveGameservice(int32_t clearLevel);
// Reports again every achievement up to the last cleared level (start-up), so one missed while
// offline arrives later.
void CheckAchievementGameService();

}  // namespace Controller::Achievement
