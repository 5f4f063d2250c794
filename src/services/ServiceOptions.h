#pragma once
// The switches of the local services: whether adverts fill, whether sign-in succeeds, and where
// the cloud saved game lives. Each has a preference-store key (kept across runs, for the settings
// and for players who want no adverts loaded) and a command-line switch (this run only); a switch
// wins over the key.
//
//   --no-ads-fill    every advert load fails: the "no advert ready" paths can be played
//   --no-signin      every sign-in fails: the signed-out paths can be played
//   --cloud-dir DIR  the folder of the cloud saved game (a synced folder shares progress between
//                    installations); default: "cloud" in the data folder
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services::Options {

inline constexpr std::string_view kPrefAdsNoFill = "AdsNoFill";           // int, 1 = no advert fills
inline constexpr std::string_view kPrefNoSignIn = "GameServiceNoSignIn";  // int, 1 = sign-in fails
inline constexpr std::string_view kPrefCloudDir = "CloudDir";             // text, a folder path

struct CommandLine {
    bool noAdsFill = false;
    bool noSignIn = false;
    std::optional<std::filesystem::path> cloudDir;
};

// Takes the service switches out of the argument list (leaving every other argument in order for
// the app's own parser) and applies them. Returns an error text for a switch without its value.
std::optional<std::string> TakeCommandLine(std::vector<std::string>& args);

void SetCommandLine(const CommandLine& line);
const CommandLine& GetCommandLine();

bool IsAdsFillEnabled();
bool IsSignInEnabled();
// The cloud folder: the switch, else the preference, else "cloud" in the data folder.
std::filesystem::path CloudFolder();
// Whether the player chose the cloud folder (the switch or the preference) rather than the default.
bool IsCloudFolderChosen();

}  // namespace services::Options
