/*
 * Turns one file into a stored level through a chain of checks, each of which can end the import
 * with its own message before the single save at the end. ImportLevel does the work and prints
 * nothing; ImportLevelFile wraps it for the command line.
 */
#include "ImportLevel.h"

#include <cstdio>
#include <system_error>

#include "editor/LevelFile.h"
#include "editor/ShareCode.h"
#include "platform/DataFolder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Far past any level file; a larger file is not read into memory.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{8} << 20;

ImportOutcome Refused(const fs::path& file, const std::string& why) {
    return {2, "riffbreak: --import-level " + file.string() + ": " + why};
}

}  // namespace

ImportOutcome ImportLevel(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec) return Refused(file, "the file cannot be read (" + ec.message() + ")");
    if (size > kMaxFileBytes) return Refused(file, "the file is larger than any level");
    auto text = platform::DataFolder::ReadFile(file);
    if (!text) return Refused(file, "the file cannot be read");

    std::optional<editor::UserLevel> level;
    // The look of the text picks one reader for good: a text taken for a share code that fails to
    // decode is refused with the decoder's problem and is not tried again as a map.
    if (editor::ShareCode::LooksLikeCode(*text)) {
        auto decoded = editor::ShareCode::Decode(*text);
        if (!decoded.level) return Refused(file, decoded.problem);
        level = std::move(decoded.level);
    } else {
        std::string problem;
        level = editor::ReadUserLevel(*text, problem);
        if (!level) return Refused(file, "not a level code, and not a map the game can play: " + problem);
    }
    // Must come before NewLevelFile, which is given the name. A nameless "maps/spiral.txt" becomes
    // "spiral".
    if (level->name.empty()) level->name = file.stem().string();
    // A proof is the importer's to earn: the file's claim is not taken on trust.
    level->proof = {};
    // One stamp serves both fields, so a level without a creation date gets equal created and
    // changed values, while a date it already has is kept.
    const std::string now = editor::NowStamp();
    if (level->created.empty()) level->created = now;
    level->changed = now;

    const fs::path folder = editor::LevelsFolder();
    const fs::path target = editor::NewLevelFile(folder, level->name);
    if (!editor::SaveUserLevel(target, *level, &ec))
        return Refused(file, "the level cannot be stored in levels/ (" + ec.message() + ")");
    return {0, "riffbreak: stored the level \"" + level->name + "\" as levels/" + target.filename().string()};
}

int ImportLevelFile(const fs::path& file) {
    const ImportOutcome outcome = ImportLevel(file);
    std::fprintf(outcome.exitCode == 0 ? stdout : stderr, "%s\n", outcome.message.c_str());
    return outcome.exitCode;
}

}  // namespace app
