#pragma once
// What the local game service keeps for the player of this installation: the best score of each
// leaderboard and the unlocked achievements, each with the time it was reached. Kept in the data
// folder as "gameservice.json", written atomically after every change. A file that cannot be read
// is logged, set aside as "gameservice.json.bad" (nothing is overwritten) and the records start
// empty.
#include <cstdint>
#include <map>
#include <string>

#include "save/DateTime.h"

namespace services {

class GameServiceRecords {
public:
    static constexpr const char* kFileName = "gameservice.json";

    struct Score {
        int64_t score = 0;
        DateTime time;
    };

    // Reads the file of the current data folder.
    void Load();

    // Keeps the score when it beats the stored one; true when it was stored.
    bool ReportScore(const std::string& leaderboardId, int64_t score, const DateTime& time);
    // Unlocks once; true when it was newly unlocked.
    bool Unlock(const std::string& achievementId, const DateTime& time);

    const std::map<std::string, Score>& scores() const { return m_scores; }
    const std::map<std::string, DateTime>& achievements() const { return m_achievements; }
    bool IsUnlocked(const std::string& achievementId) const {
        return m_achievements.count(achievementId) > 0;
    }

private:
    bool Save() const;

    std::map<std::string, Score> m_scores;
    std::map<std::string, DateTime> m_achievements;
};

}  // namespace services
