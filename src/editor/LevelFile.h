#pragma once
// A player's level as a file of the data folder's `levels/`: the game's map format (the keys the
// map reader takes, so any map reader reads the file as a map) with one more key, "level", holding
// the header: name, author, the created and changed dates and the proof of clearing it. Written
// atomically like the saves. A plain map file (no header) reads as a level without a name.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "tables/TableMap.h"

namespace editor {

// How the play bot cleared the level, kept so the proof can be run again.
struct LevelProof {
    bool proven = false;  // the strong bot cleared it without continues
    std::string botVersion;
    uint64_t seed = 0;
    int32_t turns = 0;

    bool operator==(const LevelProof&) const = default;
};

struct UserLevel {
    std::string name;
    std::string author;
    std::string created;  // ISO 8601 UTC, "2027-01-04T19:40:00Z"
    std::string changed;
    LevelProof proof;
    TableMap map;

    bool operator==(const UserLevel&) const = default;
};

// The file's text.
std::string WriteUserLevel(const UserLevel& level);
// A level from a level file's or a map file's text; nullopt with the reason in `problem` when it
// does not parse or the map breaks a rule of the map check.
std::optional<UserLevel> ReadUserLevel(std::string_view text, std::string& problem);

// The data folder's `levels/`.
std::filesystem::path LevelsFolder();
// A file name in `folder` for a level called `name` that no file has yet ("Tower.json",
// "Tower-2.json", ...); names are kept to letters, digits, '-' and '_'.
std::filesystem::path NewLevelFile(const std::filesystem::path& folder, std::string_view name);
bool SaveUserLevel(const std::filesystem::path& file, const UserLevel& level,
                   std::error_code* error = nullptr);
std::optional<UserLevel> LoadUserLevel(const std::filesystem::path& file, std::string& problem);

// One file of levels/: the level, or why it cannot be read (a damaged file is listed with its
// reason, never dropped in silence).
struct StoredLevel {
    std::filesystem::path file;
    std::optional<UserLevel> level;
    std::string problem;
};
// Every "*.json" file of `folder`, by file name; none when the folder does not exist.
std::vector<StoredLevel> ListUserLevels(const std::filesystem::path& folder);

// The current time as the header writes it.
std::string NowStamp();

}  // namespace editor
