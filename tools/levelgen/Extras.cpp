// What a plan adds on top of the bricks: dynamite, locks and keys, event bricks, buff tiles and
// gates. Each extra takes a brick or a free cell that keeps the map playable (Rules.h checks the
// result).
#include <algorithm>
#include <cstdlib>

#include "Dresser.h"
#include "Features.h"
#include "Rules.h"
#include "SplashEnergy.h"

namespace levelgen {
namespace {

using E = BRICK_EVENT_TYPE;
using B = BUFF_TYPE;

struct Cell {
    int x, y;
};

bool IsSteel(const Brick* b) {
    return b && b->shape == BRICK_SHAPE::unbreakable;
}

// A one-cell brick that can take an event: any breakable shape but dynamite, without an event yet.
bool CanCarry(const Brick* b) {
    return b && !b->IsBlock() && b->event == E::NONE && b->shape != BRICK_SHAPE::unbreakable &&
           b->shape != BRICK_SHAPE::bomb;
}

bool SteelBelow(const LevelGrid& grid, int x, int y) {
    for (int r = 0; r < std::min(y, grid.Height()); ++r)
        if (IsSteel(grid.BrickAt(x, r))) return true;
    return false;
}

template <class Pred>
std::vector<Cell> Cells(const LevelGrid& grid, int fromRow, int toRow, Pred pred) {
    std::vector<Cell> out;
    for (int y = std::max(0, fromRow); y <= std::min(toRow, grid.Height() - 1); ++y)
        for (int x = 0; x < kWidth; ++x)
            if (pred(x, y)) out.push_back({x, y});
    return out;
}

// Events go on squares: other shapes show no event mark, so a chosen brick becomes a square.
void SetEvent(Brick& b, E event, int hpPercent = 100) {
    b.shape = BRICK_SHAPE::square;
    b.rotation = 0;
    b.event = event;
    b.hp = std::max(1, (b.hp * hpPercent + 50) / 100);
}

// --- dynamite -----------------------------------------------------------------------------

// In the middle of the first field rows, at least three lines above the lowest, so it is seen (and
// flies in) at the start and takes some work to reach; the large one later on. Items are refused
// on these levels.
bool PlaceDynamite(Rng& rng, const LevelPlan& plan, const Layout& layout, Dressing& d) {
    LevelGrid& grid = d.grid;
    const int low = std::max(7, layout.bottomRow + 3), high = 11;
    if (plan.level >= 150 && rng.Percent(40)) {
        auto origins = Cells(grid, low, high - 1, [&](int x, int y) {
            if (x < 3 || x > 6) return false;
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < 2; ++j)
                    if (!CanCarry(grid.BrickAt(x + i, y + j))) return false;
            return true;
        });
        if (!origins.empty()) {
            const Cell at = rng.Pick(origins);
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < 2; ++j) grid.RemoveBrickAt(at.x + i, at.y + j);
            Brick bomb;
            bomb.x = at.x, bomb.y = at.y, bomb.w = 2, bomb.h = 2;
            bomb.shape = BRICK_SHAPE::bomb;
            bomb.hp = d.lineHp[size_t(at.y)] * 5;
            return grid.Add(bomb);
        }
    }
    auto cells = Cells(grid, low, high,
                       [&](int x, int y) { return x >= 3 && x <= 7 && CanCarry(grid.BrickAt(x, y)); });
    if (cells.empty()) return false;
    const Cell at = rng.Pick(cells);
    Brick& b = *grid.BrickAt(at.x, at.y);
    b.shape = BRICK_SHAPE::bomb;
    b.rotation = 0;
    b.hp = d.lineHp[size_t(b.y)] * 3;
    return true;
}

// --- locks and keys -----------------------------------------------------------------------

// Locks stand in the first field rows, so they are on the field before any key can break; the key
// sits among or just above them.
bool PlaceLocks(Rng& rng, const LevelPlan& plan, const Layout& layout, Dressing& d) {
    LevelGrid& grid = d.grid;
    auto ok = [&](int x, int y) { return CanCarry(grid.BrickAt(x, y)); };
    auto cells = Cells(grid, layout.bottomRow + 1, kFieldRows - 1, ok);
    if (cells.size() < 4) return false;
    const Cell anchor = rng.Pick(cells);
    std::stable_sort(cells.begin(), cells.end(), [&](Cell a, Cell b) {
        auto dist = [&](Cell c) {
            return std::abs(std::min(c.x, Mirror(c.x)) - std::min(anchor.x, Mirror(anchor.x))) +
                   std::abs(c.y - anchor.y);
        };
        return dist(a) < dist(b);
    });
    const int wanted = plan.intro == Feature::LockKey ? 6 : 2 * rng.Range(2, 4);
    int placed = 0, lowest = kFieldRows, highest = 0;
    for (const Cell c : cells) {
        if (placed >= wanted || c.x > kCenter) continue;
        const bool pair = c.x != kCenter;
        if (!ok(c.x, c.y) || (pair && !ok(Mirror(c.x), c.y))) continue;
        SetEvent(*grid.BrickAt(c.x, c.y), E::locks, 80);
        if (pair) SetEvent(*grid.BrickAt(Mirror(c.x), c.y), E::locks, 80);
        placed += pair ? 2 : 1;
        lowest = std::min(lowest, c.y);
        highest = std::max(highest, c.y);
    }
    if (placed < 2) return false;
    auto keys = Cells(grid, lowest, std::min(kFieldRows - 1, highest + 3), ok);
    if (keys.empty()) return false;
    const Cell key = rng.Pick(keys);
    SetEvent(*grid.BrickAt(key.x, key.y), E::key, 60);
    return true;
}

// --- event bricks ---------------------------------------------------------------------------

struct EventChoice {
    Feature feature;
    E event;
    int weight;
};
constexpr EventChoice kEvents[] = {
    {Feature::Bomb, E::bomb, 10},
    {Feature::RowBomb, E::bomb_left_right, 8},
    {Feature::ColumnBomb, E::bomb_up_down, 8},
    {Feature::CrossBomb, E::bomb_4direction, 6},
    {Feature::XBomb, E::bomb_x, 6},
    {Feature::Missile, E::missile, 8},
    {Feature::Lightning, E::lightning, 8},
    {Feature::Fix, E::fix, 5},
    {Feature::Laser, E::laser, 7},
    {Feature::Saw, E::saw_up, 6},
};

E PickSaw(Rng& rng) {
    constexpr E saws[] = {E::saw_up, E::saw_right, E::saw_down, E::saw_left};
    return saws[rng.Weighted({30, 25, 20, 25})];
}

E MirroredEvent(E e) {
    if (e == E::saw_left) return E::saw_right;
    if (e == E::saw_right) return E::saw_left;
    return e;
}

// One event brick, and often its mirror twin. Prefers the bricks a pattern made for events, then
// plain squares. Anchored bricks stay in the first field rows, where they can be seen holding.
int PlaceEvent(Rng& rng, const Layout& layout, LevelGrid& grid, E event, bool allowTwin) {
    const int top = event == E::fix ? kFieldRows - 1 : grid.Height() - 1;
    auto ok = [&](int x, int y) { return CanCarry(grid.BrickAt(x, y)); };
    auto cells = Cells(grid, layout.bottomRow, top, ok);
    if (cells.empty()) return 0;
    std::vector<Cell> hot, plain;
    for (Cell c : cells) {
        if (layout.At(c.x, c.y) == Role::Hot) hot.push_back(c);
        if (grid.BrickAt(c.x, c.y)->shape == BRICK_SHAPE::square) plain.push_back(c);
    }
    const Cell at = !hot.empty() && rng.Percent(70)     ? rng.Pick(hot)
                    : !plain.empty() && rng.Percent(70) ? rng.Pick(plain)
                                                        : rng.Pick(cells);
    SetEvent(*grid.BrickAt(at.x, at.y), event, event == E::fix ? 120 : 100);
    if (allowTwin && at.x != kCenter && ok(Mirror(at.x), at.y) && rng.Percent(60)) {
        SetEvent(*grid.BrickAt(Mirror(at.x), at.y), MirroredEvent(event), event == E::fix ? 120 : 100);
        return 2;
    }
    return 1;
}

bool PlaceEvents(Rng& rng, const LevelPlan& plan, const Layout& layout, LevelGrid& grid) {
    std::vector<int> weights;
    std::optional<size_t> featured;
    for (size_t i = 0; i < std::size(kEvents); ++i) {
        weights.push_back(kEvents[i].weight * Availability(kEvents[i].feature, plan.level) / 100);
        if (kEvents[i].feature == plan.intro) featured = i;
    }
    const int count = featured ? 4 : plan.events;
    for (int placed = 0; placed < count;) {
        const int pick = featured ? int(*featured) : rng.Weighted(weights);
        if (pick < 0) break;
        const E event = kEvents[size_t(pick)].event == E::saw_up ? PickSaw(rng) : kEvents[size_t(pick)].event;
        const int n = PlaceEvent(rng, layout, grid, event, placed + 1 < count);
        if (n == 0) return false;
        placed += n;
    }
    for (int i = 0; i < plan.gemBricks; ++i)
        if (PlaceEvent(rng, layout, grid, E::gems, false) == 0) return false;
    return true;
}

// --- buff tiles ------------------------------------------------------------------------------

bool IsMove(B type) {
    return type == B::MOVE_LEFT_UP || type == B::MOVE_RIGHT_UP || type == B::MOVE_RIGHT_DOWN ||
           type == B::MOVE_LEFT_DOWN;
}

// Tiles no ball uses up: they leave the field only through the death row.
bool IsPermanent(B type) {
    return IsMove(type) || type == B::GATE_01_ENTER || type == B::GATE_02_ENTER || type == B::GATE_03_ENTER;
}

// Arrow tiles send balls towards the middle, mostly downwards. An arrow sends every ball it meets
// along the same 45-degree path, so once that path leads back through the arrow (which bricks
// breaking can make it do) the balls it holds circle until they are called back; an upward
// arrow's path turns at the top of the field, a downward one ends at the floor. An upward arrow
// that would pass the row from which its path runs into a top corner (and straight back) points
// outwards instead, or down when that meets its corner too.
B MoveFor(Rng& rng, int x, int y) {
    const bool left = x < kCenter || (x == kCenter && rng.Percent(50));
    if (rng.Percent(70)) return left ? B::MOVE_RIGHT_DOWN : B::MOVE_LEFT_DOWN;
    if (!UpArrowMeetsACorner(x, y, left)) return left ? B::MOVE_RIGHT_UP : B::MOVE_LEFT_UP;
    if (!UpArrowMeetsACorner(x, y, !left)) return left ? B::MOVE_LEFT_UP : B::MOVE_RIGHT_UP;
    return left ? B::MOVE_RIGHT_DOWN : B::MOVE_LEFT_DOWN;
}

// A tile on a free cell of the content rows (or the row just under them), preferably a cell a
// pattern kept for it, else one next to bricks; often with its mirror twin, but arrows come alone
// (on a mirrored field, mirrored arrows send balls along mirrored paths, which easily lead into
// each other). Tiles that stay on the field for good never stand above steel, where they would
// rest for ever and could block their column.
int PlaceTile(Rng& rng, const Layout& layout, LevelGrid& grid, B type, bool allowTwin) {
    auto ok = [&](int x, int y) {
        return grid.IsFree(x, y) && (!IsPermanent(type) || !SteelBelow(grid, x, y));
    };
    const int from = std::max(kLaunchGapRows, layout.bottomRow - 1);
    auto cells = Cells(grid, from, grid.Height() - 1, ok);
    if (cells.empty()) return 0;
    std::vector<Cell> slots, near;
    for (Cell c : cells) {
        if (layout.At(c.x, c.y) == Role::Slot) slots.push_back(c);
        if (grid.BricksAround(c.x, c.y) >= 2) near.push_back(c);
    }
    const Cell at = !slots.empty() && rng.Percent(60)  ? rng.Pick(slots)
                    : !near.empty() && rng.Percent(80) ? rng.Pick(near)
                                                       : rng.Pick(cells);
    const B placed = IsMove(type) ? MoveFor(rng, at.x, at.y) : type;
    grid.Add(Buff{at.x, at.y, placed});
    if (allowTwin && !IsMove(placed) && at.x != kCenter && ok(Mirror(at.x), at.y) && rng.Percent(50)) {
        grid.Add(Buff{Mirror(at.x), at.y, placed});
        return 2;
    }
    return 1;
}

struct TileChoice {
    Feature feature;
    B type;
    int weight;
};
constexpr TileChoice kTiles[] = {
    {Feature::LaserColumn, B::LASER_UPDOWN, 8},
    {Feature::LaserRow, B::LASER_LEFTRIGHT, 8},
    {Feature::LaserCross, B::LASER_CROSS, 6},
    {Feature::LaserX, B::LASER_X, 6},
    {Feature::Pulse, B::LASER_CIRCLE, 6},
    {Feature::Swing, B::RANDOM_90, 5},
    {Feature::Spinner, B::RANDOM_360, 5},
    {Feature::SplashEnergy, B::SPLASH_ENERGY, 6},
    {Feature::SplashBall, B::SPLASH_BALL, 5},
    {Feature::Move, B::MOVE_RIGHT_UP, 5},  // direction chosen where placed
};

// Extra-ball tiles: +1 at first, larger ones once introduced.
B AddBallType(Rng& rng, const LevelPlan& plan) {
    if (plan.intro == Feature::AddBallMore) return rng.Percent(60) ? B::ADD_BALL_2 : B::ADD_BALL_3;
    if (plan.intro == Feature::AddBallMax) return rng.Percent(60) ? B::ADD_BALL_4 : B::ADD_BALL_5;
    if (rng.Percent(Availability(Feature::AddBallMax, plan.level) * 15 / 100))
        return rng.Percent(60) ? B::ADD_BALL_4 : B::ADD_BALL_5;
    if (rng.Percent(Availability(Feature::AddBallMore, plan.level) * 35 / 100))
        return rng.Percent(60) ? B::ADD_BALL_2 : B::ADD_BALL_3;
    return B::ADD_BALL_1;
}

bool PlaceTiles(Rng& rng, const LevelPlan& plan, const Layout& layout, LevelGrid& grid) {
    const bool addBallIntro = plan.intro == Feature::AddBallMore || plan.intro == Feature::AddBallMax;
    const int addBalls = addBallIntro ? 3 : plan.addBallTiles;
    for (int placed = 0; placed < addBalls;) {
        const int n = PlaceTile(rng, layout, grid, AddBallType(rng, plan), placed + 1 < addBalls);
        if (n == 0) return false;
        placed += n;
    }
    // A map with its own spread of splash energy takes none from the mix.
    std::vector<int> weights;
    std::optional<size_t> featured;
    for (size_t i = 0; i < std::size(kTiles); ++i) {
        const bool spread = kTiles[i].feature == Feature::SplashEnergy && plan.splashTiles > 0;
        weights.push_back(spread ? 0 : kTiles[i].weight * Availability(kTiles[i].feature, plan.level) / 100);
        if (kTiles[i].feature == plan.intro && !spread) featured = i;
    }
    const int count = featured ? 3 : plan.tiles;
    for (int placed = 0; placed < count;) {
        const int pick = featured ? int(*featured) : rng.Weighted(weights);
        if (pick < 0) break;
        const int n = PlaceTile(rng, layout, grid, kTiles[size_t(pick)].type, placed + 1 < count);
        if (n == 0) return false;
        placed += n;
    }
    return true;
}

// --- gates -----------------------------------------------------------------------------------

// An exit rests on steel, so it never moves or leaves: whenever its entry is on the field, the
// exit is too. Entries stand low, in the rows balls cross first, and away from their exit.
bool PlaceGates(Rng& rng, const LevelPlan& plan, const Layout& layout, LevelGrid& grid) {
    int pairs = 1;
    if (plan.level >= 150 && rng.Percent(35)) ++pairs;
    // Drawn often, as few steel ledges take a third exit (none that open/close bricks could wall
    // in): about one map in a hundred from level 400 on ends up with three gates.
    if (plan.level >= 400 && rng.Percent(60)) ++pairs;
    for (int i = 0; i < pairs; ++i) {
        auto exits = Cells(grid, kLaunchGapRows + 1, 11, [&](int x, int y) {
            if (!grid.IsFree(x, y) || !IsSteel(grid.BrickAt(x, y - 1)) || ExitCanBeWalledIn(grid, x, y))
                return false;
            for (int r = y + 1; r < grid.Height(); ++r)
                if (const Buff* u = grid.BuffAt(x, r); u && IsPermanent(u->type)) return false;
            return true;
        });
        if (exits.empty()) return i > 0;
        const Cell exit = rng.Pick(exits);
        auto entries = Cells(grid, kLaunchGapRows, layout.bottomRow + 3, [&](int x, int y) {
            return std::abs(x - exit.x) >= 3 && grid.IsFree(x, y) && !SteelBelow(grid, x, y);
        });
        if (entries.empty()) return i > 0;
        const Cell entry = rng.Pick(entries);
        const B enter = B(int(B::GATE_01_ENTER) + 2 * i);
        grid.Add(Buff{exit.x, exit.y, B(int(enter) + 1)});
        grid.Add(Buff{entry.x, entry.y, enter});
    }
    return true;
}

}  // namespace

bool AddExtras(Rng& rng, const LevelPlan& plan, const Layout& layout, Dressing& d, std::string& problem) {
    if (plan.dynamite && !PlaceDynamite(rng, plan, layout, d))
        return problem = "no brick for the dynamite", false;
    if (plan.locks && !PlaceLocks(rng, plan, layout, d))
        return problem = "no room for locks and a key", false;
    if (!PlaceEvents(rng, plan, layout, d.grid)) return problem = "no brick for an event", false;
    if (plan.gates && !PlaceGates(rng, plan, layout, d.grid))
        return problem = "no ledge for a gate exit", false;
    if (!PlaceTiles(rng, plan, layout, d.grid)) return problem = "no cell for a buff tile", false;
    if (!PlaceSplashEnergy(rng, plan, layout, d.grid))
        return problem = "no room for the splash-energy tiles", false;
    return true;
}

}  // namespace levelgen
