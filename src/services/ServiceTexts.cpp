/*
 * Resolves a key to text in two steps: the installed lookup is asked first, and the English table
 * answers when there is no lookup or it does not hold the key. The lookup sits in a process-wide
 * slot that can be replaced at any time, and texts are fetched anew on each call, so a new
 * language shows at the next Get.
 */
#include "services/ServiceTexts.h"

#include <array>
#include <utility>

namespace services::Texts {
namespace {

// The size must match the number of rows: a row too many does not compile, while a row too few
// leaves an empty pair that Keys would return.
constexpr std::array<std::pair<std::string_view, std::string_view>, 21> kEnglish{{
    {kAdTitle, "Advertisement"},
    {kAdRewardIn, "Reward in {0} s"},
    {kClose, "Close"},
    {kBoardTitle, "Leaderboard"},
    {kBoardRank, "Rank"},
    {kBoardScore, "Highest Level"},
    {kBoardEmpty, "No scores yet. Clear a level to get on the board!"},
    {kAchievementTitle, "Achievements"},
    {kAchievementRow, "Clear level {0}"},
    {kAchievementDone, "Unlocked"},
    {kAchievementLocked, "Locked"},
    {kShareCopied, "Copied to the clipboard"},
    {kTracks, "Tracks"},
    {kAdTagline, "Five guitar tracks to play your levels to. Pick yours in the track list!"},
    {kAdRewardReady, "Reward earned!"},
    {kAdCloseIn, "You can close this in {0} s"},
    {kSaveFailedDiskFull, "Your progress could not be saved: the disk is full"},
    {kSaveFailed, "Your progress could not be saved"},
    {kBoardLevels, "Levels: highest level"},
    {kBoardClassic, "Classic: best turn"},
    {kClassicAchievementRow, "Reach turn {0} in classic"},
}};

Lookup& Installed() {
    static Lookup lookup;
    return lookup;
}

}  // namespace

void SetLookup(Lookup lookup) {
    Installed() = std::move(lookup);
}

std::string_view English(std::string_view key) {
    for (const auto& [k, text] : kEnglish)
        if (k == key) return text;
    return {};
}

std::string Get(std::string_view key) {
    if (const Lookup& lookup = Installed()) {
        std::string text = lookup(key);
        // Only the prefix is tested, so "No Key_Riff01" falls through to "Advertisement", while an
        // empty translation is returned as it is.
        if (!text.starts_with("No Key_")) return text;
    }
    return std::string(English(key));
}

std::vector<std::string_view> Keys() {
    std::vector<std::string_view> keys;
    // The views point at constants that last the whole run, so callers may keep them.
    for (const auto& entry : kEnglish) keys.push_back(entry.first);
    return keys;
}

}  // namespace services::Texts
