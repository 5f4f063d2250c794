#pragma once
// What each level shows the player for the first time, read from the maps themselves (every
// brick kind, event and tile, saw and arrow directions, ball tile values and gate pairs told
// apart) and from the section templates the generator drew: the table docs/levels.md carries.
#include <string>
#include <vector>

#include "LevelBuilder.h"

namespace levelgen {

// The things a map shows, by the names the table uses.
std::vector<std::string> SightsOf(const LevelGrid& grid);

// `drawn` holds the maps of levels 1, 2, ... before the generated ones; `built` the generated
// levels in order. One row per level that brings something new.
std::string IntroductionTable(const std::vector<LevelGrid>& drawn, const std::vector<BuiltLevel>& built);

}  // namespace levelgen
