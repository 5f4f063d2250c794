#pragma once
// Makes one level: draws a layout and its extras from the level's seed, checks the result and
// draws again (with the next attempt's seed) until a map keeps every rule and comes close to the
// planned density. The same program therefore always writes the same maps.
#include <string>
#include <vector>

#include "Curve.h"
#include "GameFacts.h"
#include "LevelGrid.h"
#include "Rules.h"

namespace levelgen {

struct BuiltLevel {
    LevelPlan plan;
    LevelGrid grid{0};
    MapMetrics metrics;
    int attempt = 0;                    // the draw that was kept
    std::vector<std::string> patterns;  // the templates of its sections, lowest first
};

// Throws std::runtime_error when no draw keeps the rules.
BuiltLevel BuildLevel(int level, const GameFacts& facts);

}  // namespace levelgen
