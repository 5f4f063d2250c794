/*
 * Reports level-clear achievements by walking the achievement table: AchieveGameservice matches
 * one level exactly, while CheckAchievementGameService repeats the rows already reached.
 */
#include "progression/ControllerAchievement.h"

#include "services/GameServiceManager.h"
#include "tables/Data.h"

namespace Controller::Achievement {

platform::SharedListenerList<> m_eventChangeAchievement{"m_eventChangeAchievement"};

const std::string& GetLeaderboardID() {
    return Data::Achievement().GetLeaderboardID();
}

void AchieveGameservice(int32_t clearLevel) {
    for (const AchievementGameServiceData& row : Data::Achievement().achievementGameServiceDatas)
        if (row.level == clearLevel) GameServiceManager::Instance().ReportAchievemnet(row.GetID());
}

// With level 30 last cleared, rows for 10 and 30 are reported again and one for 40 is not; with no
// clear, nothing is sent.
void CheckAchievementGameService() {
    const LevelData* lastClear = Data::Level().GetLastClearLevelData();
    if (!lastClear) return;
    for (const AchievementGameServiceData& row : Data::Achievement().achievementGameServiceDatas)
        if (row.level <= lastClear->level) GameServiceManager::Instance().ReportAchievemnet(row.GetID());
}

}  // namespace Controller::Achievement
