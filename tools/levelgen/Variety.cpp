/*
 * Measures how varied a pack of maps is, prints the figures as a Markdown table and lists the
 * limits they miss. MeasureVariety walks the levels once for symmetry, templates and row mixing,
 * and turns each grid into a sorted list of numbers, one per occupied cell. Those lists are then
 * compared pair by pair to find the two most similar maps. VarietyReport and CheckVariety work
 * from the resulting figures alone.
 */
#include "Variety.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "Milestones.h"

namespace levelgen {
namespace {

// The turn a brick's mirror image has: triangles swap their right angle's side, peaks pointing
// sideways point the other way.
int MirroredRotation(const Brick& b) {
    // Flipping the lowest bit swaps turns 0 and 1, and 2 and 3. For peaks, 4 - rotation swaps 1
    // and 3, while 0 and 2 are their own mirror images.
    if (b.shape == BRICK_SHAPE::triangle) return b.rotation ^ 1;
    if (b.shape == BRICK_SHAPE::regular_triangle && b.rotation % 2 == 1) return 4 - b.rotation;
    return b.rotation;
}

bool IsSymmetric(const LevelGrid& grid) {
    for (const Brick& b : grid.Bricks()) {
        // Mirroring turns a brick's right edge into its image's left edge, so the image's x comes
        // from the last column, b.x + b.w - 1. A brick in the middle is its own image, so a
        // triangle there makes the map asymmetric. Events and tiles are not compared.
        const Brick* m = grid.BrickAt(Mirror(b.x + b.w - 1), b.y);
        if (!m || m->x != Mirror(b.x + b.w - 1) || m->y != b.y || m->w != b.w || m->h != b.h ||
            m->shape != b.shape || m->rotation != MirroredRotation(b) || m->hp != b.hp || m->color != b.color)
            return false;
    }
    return true;
}

// A number for the kind of tile a cell shows: brick shape, turn and event, or buff type.
int BrickKind(const Brick& b) {
    // The added 1 keeps a brick whose values are all 0 apart from an empty cell. Turns must stay
    // below 8 and events below 64, or two kinds could share a number. Hit points and colour do not
    // count.
    return 1 + (int(b.shape) * 8 + b.rotation) * 64 + int(b.event);
}

std::vector<int> KindedCells(const LevelGrid& grid) {
    std::vector<int> cells;
    for (int y = 0; y < grid.Height(); ++y)
        for (int x = 0; x < kWidth; ++x) {
            int kind = 0;
            if (const Brick* b = grid.BrickAt(x, y))
                kind = BrickKind(*b);
            else if (const Buff* u = grid.BuffAt(x, y))
                kind = 1 << 20 | int(u->type);
            // The cell index sits above the 22 bits of the kind, so numbers sort by cell first;
            // bit 20 sets tiles apart from bricks. The index must stay below 512 for the result to
            // remain a positive int.
            if (kind) cells.push_back((y * kWidth + x) << 22 | kind);
        }
    return cells;  // ascending: cells in order, one kind each
}

double JaccardOf(const std::vector<int>& a, const std::vector<int>& b) {
    // Walks two ascending lists without duplicates in step. {10, 20, 30} and {20, 30, 40} share 2
    // of 3 + 3 - 2 = 4 numbers, giving 0.5; two empty lists count as equal. A cell that differs in
    // kind adds two numbers to the union.
    size_t i = 0, j = 0, common = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i] == b[j])
            ++common, ++i, ++j;
        else if (a[i] < b[j])
            ++i;
        else
            ++j;
    }
    const size_t either = a.size() + b.size() - common;
    return either ? double(common) / double(either) : 1.0;
}

std::string Percent(int part, int whole) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", whole ? 100.0 * part / whole : 0.0);
    return text;
}

}  // namespace

double Jaccard(const LevelGrid& a, const LevelGrid& b) {
    return JaccardOf(KindedCells(a), KindedCells(b));
}

VarietyFigures MeasureVariety(const std::vector<BuiltLevel>& levels) {
    VarietyFigures f;
    std::set<std::string> templates, rowPatterns;
    std::vector<std::vector<int>> cells;
    for (const auto& level : levels) {
        const LevelGrid& grid = level.grid;
        ++f.maps;
        f.symmetricMaps += IsSymmetric(grid) ? 1 : 0;
        for (const auto& pattern : level.patterns)
            if (!pattern.starts_with(kMilestonePrefix)) templates.insert(pattern);
        cells.push_back(KindedCells(grid));
        for (int y = 0; y < grid.Height(); ++y) {
            std::set<int> hps, shapes, colors;
            std::string pattern;
            int bricks = 0;
            for (int x = 0; x < kWidth; ++x) {
                const Brick* b = grid.BrickAt(x, y);
                // Added before the skip below, so steel and blocks shape the row pattern too, and
                // tiles read as empty. Turns must stay below 4 to keep the letters distinct.
                pattern += b ? char('A' + int(b->shape) * 4 + b->rotation) : '.';
                if (!b || !b->IsMission() || b->IsBlock()) continue;
                ++bricks;
                hps.insert(b->hp);
                colors.insert(b->color);
                shapes.insert(int(b->shape));
            }
            if (pattern != std::string(kWidth, '.')) rowPatterns.insert(pattern);
            // A row with fewer than two counted bricks cannot mix anything, so it stays out of the
            // total that the percentages divide by.
            if (bricks < 2) continue;
            ++f.rows;
            f.rowsMixingColours += hps.size() > 1 || colors.size() > 1 ? 1 : 0;
            f.rowsMixingShape += shapes.size() > 1 ? 1 : 0;
            f.rowsMixing += hps.size() > 1 || colors.size() > 1 || shapes.size() > 1 ? 1 : 0;
        }
    }
    f.templates = int(templates.size());
    f.rowPatterns = int(rowPatterns.size());
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t j = i + 1; j < cells.size(); ++j) {
            // Entry i of cells belongs to levels[i], which is how the pair gets its level numbers.
            // On a tie the first pair found stays.
            const double alike = JaccardOf(cells[i], cells[j]);
            if (alike > f.mostAlike) {
                f.mostAlike = alike;
                f.mostAlikeA = levels[i].plan.level;
                f.mostAlikeB = levels[j].plan.level;
            }
        }
    return f;
}

std::string VarietyReport(const VarietyFigures& f) {
    char alike[64];
    std::snprintf(alike, sizeof alike, "%.3f (levels %d and %d)", f.mostAlike, f.mostAlikeA, f.mostAlikeB);
    std::string out = "| figure over " + std::to_string(f.maps) + " maps | value | limit |\n|---|---|---|\n";
    out += "| rows mixing colours or hit points | " + Percent(f.rowsMixingColours, f.rows) + " | at least " +
           std::to_string(kMinMixingRowsPercent) + " % |\n";
    out += "| rows mixing colours, hit points or shapes | " + Percent(f.rowsMixing, f.rows) + " | |\n";
    out += "| rows mixing shapes | " + Percent(f.rowsMixingShape, f.rows) + " | |\n";
    out += "| mirror-symmetric maps | " + std::to_string(f.symmetricMaps) + " (" +
           Percent(f.symmetricMaps, f.maps) + ") | at most " + std::to_string(kMaxSymmetricMapsPercent) +
           " % |\n";
    out += "| section templates | " + std::to_string(f.templates) + " | at least " +
           std::to_string(kMinTemplates) + " |\n";
    out += "| distinct row patterns | " + std::to_string(f.rowPatterns) + " | at least " +
           std::to_string(kMinRowPatterns) + " |\n";
    // The limit is written out here, while CheckVariety compares with kMaxAlike; the two have to
    // change together.
    out += "| most alike two maps | " + std::string(alike) + " | at most 0.8 |\n";
    return out;
}

std::vector<std::string> CheckVariety(const VarietyFigures& f) {
    std::vector<std::string> out;
    // Multiplying avoids rounding: 3 of 7 rows against a limit of 43 % gives 300 < 301 and is
    // reported. A value exactly on the limit passes, as does a pack without counted rows.
    if (f.rowsMixingColours * 100 < kMinMixingRowsPercent * f.rows)
        out.push_back("too few rows mix colours or hit points");
    if (f.symmetricMaps * 100 > kMaxSymmetricMapsPercent * f.maps)
        out.push_back("too many mirror-symmetric maps");
    if (f.templates < kMinTemplates) out.push_back("too few section templates in use");
    if (f.rowPatterns < kMinRowPatterns) out.push_back("too few distinct row patterns");
    if (f.mostAlike > kMaxAlike)
        out.push_back("levels " + std::to_string(f.mostAlikeA) + " and " + std::to_string(f.mostAlikeB) +
                      " are too alike");
    return out;
}

}  // namespace levelgen
