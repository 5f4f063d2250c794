#pragma once
// The section templates maps are stacked from. Each draws a few rows of roles, most of them mirror
// symmetric (music-minded names where the look suggests one: equalizer bars, frets).
#include <string_view>
#include <vector>

#include "Layout.h"
#include "Rng.h"

namespace levelgen {

struct PatternContext {
    int y = 0;           // map row of the section's bottom
    int bottomRow = 0;   // map row of the map's lowest line
    bool steel = false;  // the level has steel
};

struct Pattern {
    const char* name;
    int minRows, maxRows;
    int density;  // share of brick cells it draws, in per cent
    int weight;   // how often it is chosen, all else being equal
    Section (*make)(Rng& rng, int rows, const PatternContext& context);
    // Where it may stand: rows counted from context.y. Null: anywhere.
    bool (*fits)(const PatternContext& context, int rows);
    bool needsSteel;  // drawn only on levels with steel
    int fromLevel;    // the first level that may draw it: a new family arrives every hundred levels
};

const std::vector<Pattern>& Patterns();
const Pattern* FindPattern(std::string_view name);

}  // namespace levelgen
