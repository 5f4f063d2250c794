#pragma once
// The difficulty curve of the generated pack, per band of levels: what --summary prints and what
// docs/levels.md quotes, and the check that the curve only climbs.
#include <string>
#include <vector>

#include "LevelBuilder.h"

namespace levelgen {

inline constexpr int kBandLevels = 50;

std::string CurveSummary(const std::vector<BuiltLevel>& levels);

// Band averages of the map rows, the hit points per brick cell and the total hit points per map
// must not fall from one band to the next; one line per fall.
std::vector<std::string> CheckCurve(const std::vector<BuiltLevel>& levels);

}  // namespace levelgen
