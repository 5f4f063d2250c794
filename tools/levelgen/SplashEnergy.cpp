#include "SplashEnergy.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace levelgen {
namespace {

struct Cell {
    int x, y;
};

// A free cell of rows [from, to): preferably one a pattern kept for a tile, else one among
// bricks (a tile there is reached as the bricks around it break), else any.
std::optional<Cell> FreeCell(Rng& rng, const Layout& layout, const LevelGrid& grid, int from, int to) {
    std::vector<Cell> all, slots, near;
    for (int y = from; y < to; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (!grid.IsFree(x, y)) continue;
            all.push_back({x, y});
            if (layout.At(x, y) == Role::Slot) slots.push_back({x, y});
            if (grid.BricksAround(x, y) >= 2) near.push_back({x, y});
        }
    if (all.empty()) return std::nullopt;
    if (!slots.empty() && rng.Percent(50)) return rng.Pick(slots);
    if (!near.empty() && rng.Percent(70)) return rng.Pick(near);
    return rng.Pick(all);
}

// A plain square of rows [from, to) that can give its cell to the tile.
std::optional<Cell> PlainSquare(Rng& rng, const LevelGrid& grid, int from, int to) {
    std::vector<Cell> squares;
    for (int y = from; y < to; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (const Brick* b = grid.BrickAt(x, y); b && b->IsPlainSquare()) squares.push_back({x, y});
    if (squares.empty()) return std::nullopt;
    return rng.Pick(squares);
}

}  // namespace

bool PlaceSplashEnergy(Rng& rng, const LevelPlan& plan, const Layout& layout, LevelGrid& grid) {
    const int count = plan.splashTiles;
    if (count <= 0) return true;
    // The row under the lowest line counts too: a tile there is the first one a volley meets.
    const int from = std::max(kLaunchGapRows, layout.bottomRow - 1), to = grid.Height();
    if (to - from < count) return false;
    for (int i = 0; i < count; ++i) {
        const int low = from + (to - from) * i / count, high = from + (to - from) * (i + 1) / count;
        std::optional<Cell> at = FreeCell(rng, layout, grid, low, high);
        if (!at) {
            at = PlainSquare(rng, grid, low, high);
            if (at) grid.RemoveBrickAt(at->x, at->y);
        }
        if (!at) at = FreeCell(rng, layout, grid, from, to);
        if (!at || !grid.Add(Buff{at->x, at->y, BUFF_TYPE::SPLASH_ENERGY})) return false;
    }
    return true;
}

}  // namespace levelgen
