#pragma once
// Where the game's read-only data lives. Nothing of the machine that built the game is compiled
// in: the data is looked for beside the running executable, in the installed layout
// (<prefix>/games/riffbreak with <prefix>/share/games/riffbreak, bin/ works the same) or in a
// build tree (a folder holding resources/ and generated/, the executable in it or below it).
// The environment variable RIFFBREAK_DATA_DIR names the folder instead, in either layout.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::ResourceLocation {

inline constexpr const char* kEnvironmentVariable = "RIFFBREAK_DATA_DIR";

struct Result {
    std::vector<std::filesystem::path> roots;     // the resource roots; empty when nothing was found
    std::vector<std::filesystem::path> searched;  // every folder looked at, in order
    bool found() const { return !roots.empty(); }
};

// The roots found from an explicit data folder (the environment's) or else from the folder of
// the executable. An explicit folder is the only place looked at.
Result Locate(const std::optional<std::filesystem::path>& dataDir, const std::filesystem::path& exeDir);

// Locate() for this process: RIFFBREAK_DATA_DIR, then the executable's own folder.
Result LocateForThisProcess();

// One line for the player: where the data was looked for and how to point the game at it.
std::string NotFoundMessage(const Result& result);

}  // namespace platform::ResourceLocation
