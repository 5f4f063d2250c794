#pragma once
// What the maps must agree with, read from the game's own tables under resources/Table: which
// levels are hard (level.json), where items and start items are introduced (item.json,
// startItem.json) and which help pages exist (help.json). Reading the tables rather than
// repeating their numbers keeps the maps in step with tools/tablegen.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace levelgen {

struct GameFacts {
    int levelCount = 0;
    std::vector<bool> hard;                   // indexed by level; [0] unused
    std::map<int, std::string> itemOpenings;  // level -> the item or start item it introduces
    int rocketLevel = 0;                      // the Rockets start item opens here (needs eventless squares)
    std::vector<int> tileStartItemLevels;     // Cross Laser and Splash Balls (need free cells)
    std::set<std::string> helpPages;          // page stems: "square", "event_key", "buff_gate", ...

    bool IsHard(int level) const { return level >= 1 && level <= levelCount && hard[size_t(level)]; }
    // The level after a hard one gives the player a rest.
    bool IsBreather(int level) const { return !IsHard(level) && IsHard(level - 1); }
    bool OpensItem(int level) const { return itemOpenings.count(level) != 0; }
};

// Throws std::runtime_error naming the file and the problem.
GameFacts LoadGameFacts(const std::filesystem::path& repoRoot);

}  // namespace levelgen
