#pragma once
// The texts the service screens show (advert overlay, banner, game-service screen, share and save
// notices),
// by translation key. The translation manager installs its lookup when it is made (so the texts
// follow the player's language); a key it does not know - and every key before it is installed -
// shows the English text kept here, so a service screen never shows a bare key.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace services::Texts {

// Keys of the translation table.
inline constexpr std::string_view kAdTitle = "Riff01";     // "Advertisement"
inline constexpr std::string_view kAdRewardIn = "Riff02";  // "Reward in {0} s"
inline constexpr std::string_view kClose = "Riff03";       // advert overlay, game-service screen
inline constexpr std::string_view kBoardTitle = "Riff04";  // "Leaderboard"
inline constexpr std::string_view kBoardRank = "Riff05";   // column: "Rank"
inline constexpr std::string_view kBoardScore = "Riff06";  // column: "Highest Level"
inline constexpr std::string_view kBoardEmpty = "Riff07";  // no score yet
inline constexpr std::string_view kAchievementTitle = "Riff08";
inline constexpr std::string_view kAchievementRow = "Riff09";     // "Clear level {0}"
inline constexpr std::string_view kAchievementDone = "Riff10";    // "Unlocked"
inline constexpr std::string_view kAchievementLocked = "Riff11";  // "Locked"
inline constexpr std::string_view kShareCopied = "Riff14";        // "Copied to the clipboard"
inline constexpr std::string_view kTracks = "Normal242";          // "Tracks": the advert card's title
inline constexpr std::string_view kAdTagline = "Riff21";          // the advert card's line
inline constexpr std::string_view kAdRewardReady = "Riff22";      // "Reward earned!"
inline constexpr std::string_view kAdCloseIn = "Riff23";          // "You can close this in {0} s"
// The notice of a save pass that could not write everything (Save::SaveData).
inline constexpr std::string_view kSaveFailed = "Riff80";                // "Your progress could not be saved"
inline constexpr std::string_view kSaveFailedDiskFull = "Riff81";        // "...: the disk is full"
inline constexpr std::string_view kBoardLevels = "Classic10";            // the level board's name
inline constexpr std::string_view kBoardClassic = "Classic07";           // the classic board's name
inline constexpr std::string_view kClassicAchievementRow = "Classic08";  // "Reach turn {0} in classic"

// The lookup of the current language; it answers "No Key_<key>" for a key it does not hold.
using Lookup = std::function<std::string(std::string_view key)>;
void SetLookup(Lookup lookup);

// The text of a key in the current language, else its English text.
std::string Get(std::string_view key);
// The English text kept here ("" for a key that is not a service key).
std::string_view English(std::string_view key);
// Every key above.
std::vector<std::string_view> Keys();

}  // namespace services::Texts
