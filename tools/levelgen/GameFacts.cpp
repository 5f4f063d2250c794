/*
 * Reads four JSON tables and condenses them into one GameFacts value. LoadTable turns a file into
 * a JSON array, IntField takes a required integer from a row, and LoadGameFacts walks the level,
 * item, startItem and help tables in that order. The order matters for items and start items,
 * which write to the same map.
 */
#include "GameFacts.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace levelgen {
namespace {

using nlohmann::json;

constexpr int kStartItemLaser = 0;   // START_ITEM_TYPE LASER
constexpr int kStartItemRocket = 1;  // START_ITEM_TYPE ROCKET
constexpr int kStartItemSplash = 2;  // START_ITEM_TYPE SPLASH

json LoadTable(const std::filesystem::path& root, const std::string& name) {
    const auto path = root / "resources/Table" / (name + ".json");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("resources/Table/" + name + ".json: cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions switched off, a syntax error yields a discarded value, which is not an
    // array, so the check below covers both bad JSON and a wrong top-level type.
    json rows = json::parse(text.str(), nullptr, false);
    if (!rows.is_array()) throw std::runtime_error("resources/Table/" + name + ".json: not a JSON array");
    return rows;
}

int IntField(const json& row, const char* key, const std::string& table) {
    // The key must be known to exist before it is read, since operator[] on a const json object
    // has no defined result for a missing key.
    if (!row.is_object() || !row.contains(key) || !row[key].is_number_integer())
        throw std::runtime_error("resources/Table/" + table + ".json: a row without the integer \"" + key +
                                 "\": " + row.dump());
    return row[key].get<int>();
}

}  // namespace

GameFacts LoadGameFacts(const std::filesystem::path& repoRoot) {
    GameFacts facts;
    const json levels = LoadTable(repoRoot, "level");
    facts.levelCount = int(levels.size());
    // One extra entry lets the vector be indexed by level number directly.
    facts.hard.assign(size_t(facts.levelCount) + 1, false);
    for (size_t i = 0; i < levels.size(); ++i) {
        // Rows must run 1, 2, 3 without gaps, because the row position decides which level the
        // hard flag is stored for.
        if (IntField(levels[i], "lv", "level") != int(i) + 1)
            throw std::runtime_error("resources/Table/level.json: row " + std::to_string(i) +
                                     " is not level " + std::to_string(i + 1));
        facts.hard[i + 1] = IntField(levels[i], "hard", "level") != 0;
    }

    for (const auto& row : LoadTable(repoRoot, "item"))
        facts.itemOpenings[IntField(row, "openLevel", "item")] = row.value("name", "item");
    for (const auto& row : LoadTable(repoRoot, "startItem")) {
        const int level = IntField(row, "openLevel", "startItem");
        // Replaces an item name already stored for the same level, so the start item wins.
        facts.itemOpenings[level] = row.value("name", "start item");
        switch (IntField(row, "index", "startItem")) {
            case kStartItemRocket:
                facts.rocketLevel = level;
                break;
            case kStartItemLaser:
            case kStartItemSplash:
                facts.tileStartItemLevels.push_back(level);
                break;
            default:
                break;
        }
    }

    const std::string titlePrefix = "help_title_";
    for (const auto& row : LoadTable(repoRoot, "help")) {
        const std::string key = row.value("name_key", "");
        // Matches only at the start of the key: help_title_square adds the page square, and other
        // keys are skipped.
        if (key.rfind(titlePrefix, 0) == 0) facts.helpPages.insert(key.substr(titlePrefix.size()));
    }
    return facts;
}

}  // namespace levelgen
