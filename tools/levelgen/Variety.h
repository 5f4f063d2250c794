#pragma once
// How much the maps of the pack differ from each other and within themselves: what --stats
// prints, and the limits the generator must keep.
#include <string>
#include <vector>

#include "LevelBuilder.h"

namespace levelgen {

struct VarietyFigures {
    int maps = 0;
    int rows = 0;               // map rows holding at least two one-cell bricks to break
    int rowsMixingColours = 0;  // ... whose bricks show more than one colour or hit point value
    int rowsMixingShape = 0;    // ... or more than one shape
    int rowsMixing = 0;         // either
    int symmetricMaps = 0;  // maps whose bricks (shape, turn, hit points, colour) equal their mirror image
    int templates = 0;      // section templates used
    int rowPatterns = 0;    // distinct rows of brick shapes and turns, hit points aside
    double mostAlike = 0;   // the highest Jaccard index of two maps' occupied cells with their kinds
    int mostAlikeA = 0, mostAlikeB = 0;
};

VarietyFigures MeasureVariety(const std::vector<BuiltLevel>& levels);

// The limits the pack keeps.
inline constexpr int kMinMixingRowsPercent = 40;
inline constexpr int kMaxSymmetricMapsPercent = 50;
inline constexpr int kMinTemplates = 30;
inline constexpr int kMinRowPatterns = 400;
inline constexpr double kMaxAlike = 0.8;

// The figures as a table, each with its limit.
std::string VarietyReport(const VarietyFigures& figures);
// One line per limit the figures miss.
std::vector<std::string> CheckVariety(const VarietyFigures& figures);

// A map's cell-wise likeness to another: cells holding the same kind of tile over cells held in
// either (1 for two equal maps, 0 for two with nothing in common).
double Jaccard(const LevelGrid& a, const LevelGrid& b);

}  // namespace levelgen
