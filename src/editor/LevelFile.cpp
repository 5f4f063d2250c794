/*
 * Converts a level to JSON text and back, and keeps such texts as files in a folder. The map's
 * fields sit at the top of the object and the editor's own details under "level", so the game's
 * map reader can take the same text. On reading, that reader alone decides whether a level is
 * accepted; the details are then filled in as far as they are usable. Saving and loading wrap
 * these two conversions, and listing loads every level file it finds.
 */
#include "editor/LevelFile.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/DataFolder.h"

namespace editor {
namespace {

using Json = nlohmann::ordered_json;

// A header's texts are short; a longer one is cut rather than refused.
constexpr size_t kMaxTextBytes = 200;

// Enums are stored as their integer values, so renumbering an enumerator would change the meaning
// of files already saved. The ordered JSON type keeps the keys in the order they are set here.
Json MapJson(const TableMap& map) {
    Json out;
    out["l"] = map.l;
    out["h"] = map.h;
    out["w"] = map.w;
    // Created explicitly as an array so that a map without bricks is written as [] and not as
    // null.
    Json bricks = Json::array();
    for (const TableGameBrick& b : map.br)
        bricks.push_back({{"x", b.x},
                          {"y", b.y},
                          {"hp", b.hp},
                          {"w", b.w},
                          {"h", b.h},
                          {"t", static_cast<int32_t>(b.t)},
                          {"c", static_cast<int32_t>(b.c)},
                          {"r", static_cast<int32_t>(b.r)},
                          {"e", static_cast<int32_t>(b.e)}});
    Json buffs = Json::array();
    for (const TableGameBuff& u : map.bu)
        buffs.push_back({{"x", u.x}, {"y", u.y}, {"buff", static_cast<int32_t>(u.buff)}});
    out["br"] = std::move(bricks);
    out["bu"] = std::move(buffs);
    return out;
}

// Looks the key up with find because operator[] on a const object is undefined for a missing key.
std::string Text(const Json& header, const char* key) {
    auto it = header.find(key);
    if (it == header.end() || !it->is_string()) return {};
    std::string text = it->get<std::string>();
    if (text.size() > kMaxTextBytes) text.resize(kMaxTextBytes);
    return text;
}

}  // namespace

std::string WriteUserLevel(const UserLevel& level) {
    Json out = MapJson(level.map);
    out["level"] = {{"name", level.name},
                    {"author", level.author},
                    {"created", level.created},
                    {"changed", level.changed},
                    {"proof",
                     {{"proven", level.proof.proven},
                      {"bot", level.proof.botVersion},
                      {"seed", level.proof.seed},
                      {"turns", level.proof.turns}}}};
    return out.dump(1) + "\n";
}

std::optional<UserLevel> ReadUserLevel(std::string_view text, std::string& problem) {
    auto map = Table::Map::ReadTableMap(text, problem);
    if (!map) return std::nullopt;
    UserLevel level;
    level.map = std::move(*map);
    // The map reader accepted the text, so it is a JSON object; the header is optional and a
    // field of the wrong kind reads as empty.
    const Json parsed = Json::parse(text, nullptr, false);
    auto header = parsed.find("level");
    if (header == parsed.end() || !header->is_object()) return level;
    level.name = Text(*header, "name");
    level.author = Text(*header, "author");
    level.created = Text(*header, "created");
    level.changed = Text(*header, "changed");
    auto proof = header->find("proof");
    if (proof != header->end() && proof->is_object()) {
        // Each proof field is checked by itself, so one unusable value leaves that field at its
        // default and the others are still read.
        if (auto proven = proof->find("proven"); proven != proof->end() && proven->is_boolean())
            level.proof.proven = proven->get<bool>();
        level.proof.botVersion = Text(*proof, "bot");
        // Negative and fractional numbers are not unsigned to the parser, so they leave the
        // default seed.
        if (auto seed = proof->find("seed"); seed != proof->end() && seed->is_number_unsigned())
            level.proof.seed = seed->get<uint64_t>();
        // Clamped while still 64 bits wide, so the narrowing cannot wrap: -5 becomes 0 and
        // 3000000000 becomes 1000000.
        if (auto turns = proof->find("turns"); turns != proof->end() && turns->is_number_integer())
            level.proof.turns =
                static_cast<int32_t>(std::clamp<int64_t>(turns->get<int64_t>(), 0, 1'000'000));
    }
    return level;
}

std::filesystem::path LevelsFolder() {
    return platform::DataFolder::Path() / "levels";
}

// Only picks a free path and creates nothing, so two calls before a save give the same result. "My
// Level!" becomes My-Level.json, or My-Level-2.json if that exists: a run of spaces gives one
// hyphen and other characters are dropped, including dots and slashes, which keeps the name inside
// the folder.
std::filesystem::path NewLevelFile(const std::filesystem::path& folder, std::string_view name) {
    std::string stem;
    for (char ch : name) {
        // std::isalnum is undefined for negative values, which a plain char can hold for bytes
        // above 127.
        const auto u = static_cast<unsigned char>(ch);
        if (std::isalnum(u) || ch == '-' || ch == '_')
            stem += ch;
        else if (ch == ' ' && !stem.empty() && stem.back() != '-')
            stem += '-';
        if (stem.size() >= 40) break;
    }
    while (!stem.empty() && stem.back() == '-') stem.pop_back();
    if (stem.empty()) stem = "level";
    std::error_code ec;
    for (int n = 1;; ++n) {
        std::filesystem::path file =
            folder / (n == 1 ? stem + ".json" : stem + "-" + std::to_string(n) + ".json");
        // With an error code, exists returns false on failure instead of throwing, so the loop
        // ends there too.
        if (!std::filesystem::exists(file, ec)) return file;
    }
}

bool SaveUserLevel(const std::filesystem::path& file, const UserLevel& level, std::error_code* error) {
    return platform::DataFolder::WriteFileAtomic(file, WriteUserLevel(level), error);
}

std::optional<UserLevel> LoadUserLevel(const std::filesystem::path& file, std::string& problem) {
    auto text = platform::DataFolder::ReadFile(file);
    if (!text) {
        problem = "the file cannot be read";
        return std::nullopt;
    }
    return ReadUserLevel(*text, problem);
}

std::vector<StoredLevel> ListUserLevels(const std::filesystem::path& folder) {
    std::vector<StoredLevel> levels;
    std::error_code ec;
    // A folder that is missing or cannot be opened gives an empty list rather than an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".json" || !entry.is_regular_file(ec)) continue;
        StoredLevel stored{entry.path(), std::nullopt, {}};
        // A file that fails to load stays in the list, without a level but with its problem text.
        stored.level = LoadUserLevel(entry.path(), stored.problem);
        levels.push_back(std::move(stored));
    }
    // Directory order is unspecified, so the names are sorted. The comparison is by character, not
    // by number: level-10.json comes before level-2.json, and both before level.json.
    std::sort(levels.begin(), levels.end(), [](const StoredLevel& a, const StoredLevel& b) {
        return a.file.filename() < b.file.filename();
    });
    return levels;
}

// The stamp is in UTC with a fixed width of 20 characters, so comparing two stamps as text also
// orders them by time.
std::string NowStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace editor
