#pragma once
// The builders of every output file. Each returns the file's path below the repository root and
// its complete text; main.cpp writes or checks them.
#include <string>
#include <vector>

namespace tablegen {

struct OutputFile {
    std::string path;  // relative to the repository root, e.g. "resources/Table/ball.json"
    std::string text;
};

// ball, item, startItem, music, pass, playTime, dailyBonus, dailyFreeReward, piggybank,
// achievement_gameservice, level.
std::vector<OutputFile> BuildEconomyTables();

// brick, brickShape, brickHpPosi.
std::vector<OutputFile> BuildBrickTables();

// help.
std::vector<OutputFile> BuildHelpTable();

// docs/table-keys.md: every translation key the tables use, with its English text.
OutputFile BuildKeyList();

// resources/Table/Output/level_0001.json ... level_0010.json.
std::vector<OutputFile> BuildLevelMaps();

// Derived figures of the economy (what a player earns where), for docs/economy.md.
std::string EconomySummary();

// Whether a level of the level table is hard (1000 levels, numbered from 1).
bool IsHardLevel(int level);

}  // namespace tablegen
