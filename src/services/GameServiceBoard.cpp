/*
 * Builds the complete text of the game-service screen in one pass, from the records, the catalogue
 * and the board names. Headings come from the text table, rank rows from the recorded scores, and
 * achievement rows from the catalogue with the records supplying the unlocked mark. The result
 * holds its own strings.
 */
#include "services/GameServiceBoard.h"

#include <algorithm>

#include "platform/Log.h"
#include "services/ServiceTexts.h"

namespace services {

GameServiceBoard GameServiceBoard::Make(const GameServiceRecords& records,
                                        const std::optional<std::string>& leaderboardId,
                                        const std::vector<AchievementEntry>& catalogue,
                                        const std::map<std::string, std::string>& boardNames) {
    GameServiceBoard board;
    board.title = Texts::Get(Texts::kBoardTitle);
    board.rankHeading = Texts::Get(Texts::kBoardRank);
    board.scoreHeading = Texts::Get(Texts::kBoardScore);
    board.emptyText = Texts::Get(Texts::kBoardEmpty);
    board.achievementTitle = Texts::Get(Texts::kAchievementTitle);

    // Only this installation's player is on a local leaderboard: one row per board, rank 1.
    for (const auto& [id, score] : records.scores()) {
        // With an id given, a board that has no recorded score leaves the ranks empty.
        if (leaderboardId && id != *leaderboardId) continue;
        const auto name = boardNames.find(id);
        // A board missing from boardNames shows a bare "1"; a named one shows the rank, two spaces
        // and the name.
        board.ranks.push_back(
            {name == boardNames.end() ? "1" : "1  " + name->second, std::to_string(score.score)});
    }

    const std::string rowPattern = Texts::Get(Texts::kAchievementRow);
    const std::string classicPattern = Texts::Get(Texts::kClassicAchievementRow);
    // The entry's level, or its turn for a classic entry, fills the chosen pattern.
    for (const AchievementEntry& entry : catalogue)
        board.achievements.push_back({platform::Log::Format(entry.isClassic ? classicPattern : rowPattern,
                                                            {std::to_string(entry.level)}),
                                      records.IsUnlocked(entry.id)});
    for (const auto& unlocked : records.achievements()) {
        const auto& id = unlocked.first;
        const bool known = std::any_of(catalogue.begin(), catalogue.end(),
                                       [&id](const AchievementEntry& entry) { return entry.id == id; });
        // No level is known for such an id, so the raw id serves as the title; without this row
        // the unlocked achievement would not be shown.
        if (!known) board.achievements.push_back({id, true});
    }
    return board;
}

}  // namespace services
