#pragma once
// riffbreak --import-level FILE: a level from a share code or a map file, stored in the data
// folder's levels/ without starting the game.
#include <filesystem>
#include <string>

namespace app {

struct ImportOutcome {
    int exitCode = 0;     // 0 stored, 2 refused
    std::string message;  // what was stored where, or what is wrong
};

// Reads `file` (a share code, a level file or a plain map file), checks the level and stores it
// as a new file in levels/. Nothing is written when it is refused.
ImportOutcome ImportLevel(const std::filesystem::path& file);
// The command: prints the outcome (stdout when stored, stderr when refused) and returns its code.
int ImportLevelFile(const std::filesystem::path& file);

}  // namespace app
