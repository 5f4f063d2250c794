#pragma once
// What the game-service screen shows, as plain rows: the leaderboard (rank, highest level) and
// every achievement of the catalogue with its unlocked mark. Built from the local records; the
// view (GameServiceScreen) only draws it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/GameServiceRecords.h"

namespace services {

struct AchievementEntry {
    std::string id;
    int32_t level = 0;  // the level whose clear (or the classic turn whose reach) unlocks it
    bool isClassic = false;
};

struct GameServiceBoard {
    struct RankRow {
        std::string rank;
        std::string score;
    };
    struct AchievementRow {
        std::string title;
        bool unlocked = false;
    };

    std::string title;
    std::string rankHeading;  // the two columns
    std::string scoreHeading;
    std::vector<RankRow> ranks;  // empty: nothing reported yet (emptyText)
    std::string emptyText;
    std::string achievementTitle;
    std::vector<AchievementRow> achievements;

    // The rows of one leaderboard, or of every leaderboard with a score when none is named.
    // Achievements follow the catalogue's order; unlocked ids missing from it come last.
    // A board named in boardNames shows its name beside the rank.
    static GameServiceBoard Make(const GameServiceRecords& records,
                                 const std::optional<std::string>& leaderboardId,
                                 const std::vector<AchievementEntry>& catalogue,
                                 const std::map<std::string, std::string>& boardNames = {});
};

}  // namespace services
