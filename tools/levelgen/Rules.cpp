#include "Rules.h"

#include <array>
#include <cmath>
#include <map>
#include <queue>

namespace levelgen {
namespace {

using B = BUFF_TYPE;
using E = BRICK_EVENT_TYPE;

std::string At(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Accepts null, so a BrickAt result can be passed straight in: an empty cell, a buff or a cell
// outside the grid is simply not steel.
bool IsSteel(const Brick* b) {
    return b && b->shape == BRICK_SHAPE::unbreakable;
}

bool IsEntry(B t) {
    return t == B::GATE_01_ENTER || t == B::GATE_02_ENTER || t == B::GATE_03_ENTER;
}
bool IsExit(B t) {
    return t == B::GATE_01_EXIT || t == B::GATE_02_EXIT || t == B::GATE_03_EXIT;
}
// Exits are left out on purpose of the rule below: they have to rest on steel, which lasting tiles
// must not have beneath them.
bool IsPermanent(B t) {
    return IsEntry(t) || t == B::MOVE_LEFT_UP || t == B::MOVE_RIGHT_UP || t == B::MOVE_RIGHT_DOWN ||
           t == B::MOVE_LEFT_DOWN;
}

void CheckBricks(const LevelGrid& grid, std::vector<std::string>& out) {
    int mission = 0;
    bool locks = false, keys = false;
    for (const Brick& b : grid.Bricks()) {
        const std::string where = "brick at " + At(b.x, b.y);
        if (b.y < kLaunchGapRows) out.push_back(where + ": in the launch gap (map rows 0-2)");
        if (b.hp < 1) out.push_back(where + ": no hit points");
        if (b.IsBlock() && b.shape != BRICK_SHAPE::square && b.shape != BRICK_SHAPE::bomb)
            out.push_back(where + ": only squares and dynamite span several cells");
        // y is the bottom row, so y + h is the first row above the block: a block two rows high
        // passes at y = 11 (13) and is reported at y = 12 (14).
        if (b.IsBlock() && b.y + b.h > kFieldRows)
            out.push_back(where + ": a block must lie within the first field rows");
        if (b.event != E::NONE && (b.shape != BRICK_SHAPE::square || b.IsBlock()))
            out.push_back(where + ": events are shown on one-cell squares only");
        if (b.event == E::gift) out.push_back(where + ": the gift event does nothing");
        // Only the upper limit is tested here; steel in rows 0-2 is already reported by the launch
        // gap test, which applies to every brick.
        if (IsSteel(&b) && (b.y > kSteelTopRow || b.IsBlock()))
            out.push_back(where + ": steel stands in map rows 3-10, one cell each");
        if ((b.event == E::locks || b.event == E::fix) && b.y >= kFieldRows)
            out.push_back(where + ": locks and anchored bricks stand in the first field rows");
        locks |= b.event == E::locks;
        keys |= b.event == E::key;
        mission += b.IsMission() ? 1 : 0;
    }
    if (mission == 0) out.push_back("nothing to break");
    // Judged after the loop, because a key may come later in the list than the locks it opens.
    if (locks && !keys) out.push_back("locks without a key");
    if (keys && !locks) out.push_back("a key without locks");
}

// Every cell of the field without steel is joined to the bottom row through cells without steel.
void CheckPockets(const LevelGrid& grid, std::vector<std::string>& out) {
    // Rows above a grid shorter than the field stay false, so they count as open cells.
    std::array<std::array<bool, kFieldRows>, kWidth> steel{}, reached{};
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < std::min(kFieldRows, grid.Height()); ++y)
            steel[x][y] = IsSteel(grid.BrickAt(x, y));
    // A breadth-first fill from the open cells of row 0. Cells are marked when queued, not when
    // taken out, so none is queued twice.
    std::queue<std::pair<int, int>> open;
    for (int x = 0; x < kWidth; ++x)
        if (!steel[x][0]) reached[x][0] = true, open.push({x, 0});
    while (!open.empty()) {
        auto [x, y] = open.front();
        open.pop();
        constexpr int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
        for (int k = 0; k < 4; ++k) {
            const int nx = x + dx[k], ny = y + dy[k];
            if (nx < 0 || nx >= kWidth || ny < 0 || ny >= kFieldRows || steel[nx][ny] || reached[nx][ny])
                continue;
            reached[nx][ny] = true;
            open.push({nx, ny});
        }
    }
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kFieldRows; ++y)
            if (!steel[x][y] && !reached[x][y]) {
                // One message is enough, as a single wall can seal many cells: with row 5 all
                // steel, only (0, 6) is named.
                out.push_back("cell " + At(x, y) + " is sealed off by steel");
                return;
            }
}

bool IsMove(B t) {
    return t == B::MOVE_LEFT_UP || t == B::MOVE_RIGHT_UP || t == B::MOVE_RIGHT_DOWN || t == B::MOVE_LEFT_DOWN;
}

// Cells a ball can never break through: steel, and open/close bricks (closed every other turn).
bool IsWall(const Brick* b) {
    return b && (b->shape == BRICK_SHAPE::unbreakable || b->shape == BRICK_SHAPE::open_and_close);
}

// A gate exit or a move tile in a pocket of walls sends balls where they bounce for ever: from
// its cell, cells without walls must lead to the bottom row (breakable bricks break on the way).
void CheckTilePockets(const LevelGrid& grid, std::vector<std::string>& out) {
    const int height = grid.Height();
    std::vector<char> reached(size_t(kWidth * height), 0);
    auto seen = [&](int x, int y) -> char& { return reached[size_t(y * kWidth + x)]; };
    std::queue<std::pair<int, int>> open;
    for (int x = 0; x < kWidth; ++x)
        if (!IsWall(grid.BrickAt(x, 0))) seen(x, 0) = 1, open.push({x, 0});
    while (!open.empty()) {
        auto [x, y] = open.front();
        open.pop();
        constexpr int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
        for (int k = 0; k < 4; ++k) {
            const int nx = x + dx[k], ny = y + dy[k];
            if (!grid.Inside(nx, ny) || seen(nx, ny) || IsWall(grid.BrickAt(nx, ny))) continue;
            seen(nx, ny) = 1;
            open.push({nx, ny});
        }
    }
    for (const Buff& u : grid.Buffs())
        if ((IsExit(u.type) || IsMove(u.type)) && !seen(u.x, u.y))
            out.push_back("tile at " + At(u.x, u.y) + ": walled in by steel and open/close bricks");

    for (const Buff& u : grid.Buffs())
        if (IsExit(u.type) && ExitCanBeWalledIn(grid, u.x, u.y))
            out.push_back("tile at " + At(u.x, u.y) + ": open/close bricks coming down can wall it in");
}

// The direction a move tile sends a ball, in cells: (+-1, +-1).
void MoveDirection(B type, double& dx, double& dy) {
    dx = type == B::MOVE_RIGHT_UP || type == B::MOVE_RIGHT_DOWN ? 1 : -1;
    dy = type == B::MOVE_LEFT_UP || type == B::MOVE_RIGHT_UP ? 1 : -1;
}

// Follows a ball that the move tile at map cell (x, y) sends off at 45 degrees while the tiles
// stand `shift` rows lower than on the map (steel never moves). It flies through every other
// brick (bricks break), off the field's walls, its top, steel and open/close bricks (closed
// every other turn), and other move tiles send it on; it is let go when it lands or meets a
// tile that turns it at random. True when it comes straight back into the tile (from a corner
// of the walls, of steel or of open/close bricks): the tile sends it along the same path again,
// for ever. A path that crosses the tile another way is left to the round's safety net: most
// arrows pointing up meet their own tile somewhere once the field has emptied.
bool ComesBack(const LevelGrid& grid, const Buff& tile, int shift) {
    constexpr double kRadius = 0.17;  // a ball's radius in cells
    constexpr double kStep = 0.05;
    constexpr int kSteps = 6000;  // 300 cells of flight
    const int row = tile.y - shift;
    auto wall = [&](double x, double y) {
        const int cx = int(std::floor(x)), cy = int(std::floor(y));
        return grid.Inside(cx, cy) && cy < kFieldRows && IsWall(grid.BrickAt(cx, cy));
    };
    double px = tile.x + 0.5, py = row + 0.5, dx = 0, dy = 0;
    MoveDirection(tile.type, dx, dy);
    const double sentX = dx, sentY = dy;
    bool left = false;
    int lastTileX = tile.x, lastTileY = row;
    for (int i = 0; i < kSteps; ++i) {
        px += dx * kStep;
        py += dy * kStep;
        if (px < kRadius) px = 2 * kRadius - px, dx = 1;
        if (px > kWidth - kRadius) px = 2 * (kWidth - kRadius) - px, dx = -1;
        if (py > kFieldRows - kRadius) py = 2 * (kFieldRows - kRadius) - py, dy = -1;
        if (py < 0) return false;  // landed
        if (wall(px + dx * kRadius, py + dy * kRadius)) {
            // Off a face (one of the two sides leads into the wall) or straight back from an
            // inner corner.
            const bool side = wall(px + dx * kRadius, py), top = wall(px, py + dy * kRadius);
            px -= dx * kStep;
            py -= dy * kStep;
            if (side || !top) dx = -dx;
            if (top || !side) dy = -dy;
            continue;
        }
        const int cx = int(px), cy = int(py);
        if (cx == tile.x && cy == row) {
            if (left) return dx == -sentX && dy == -sentY;
            continue;
        }
        left = true;
        const Buff* other = grid.Inside(cx, cy + shift) ? grid.BuffAt(cx, cy + shift) : nullptr;
        if (!other || (cx == lastTileX && cy == lastTileY)) continue;
        if (other->type == B::RANDOM_90 || other->type == B::RANDOM_360) return false;
        if (IsMove(other->type)) {
            px = cx + 0.5, py = cy + 0.5;
            lastTileX = cx, lastTileY = cy;
            MoveDirection(other->type, dx, dy);
        }
    }
    return false;  // still flying after 300 cells: not straight back
}

void CheckMoveLoops(const LevelGrid& grid, std::vector<std::string>& out) {
    for (const Buff& u : grid.Buffs()) {
        if (!IsMove(u.type)) continue;
        // Every row the tile can stand in on its way down (row 0 takes it off the field).
        for (int row = std::min(u.y, kFieldRows - 1); row >= 1; --row)
            if (ComesBack(grid, u, u.y - row)) {
                out.push_back("tile at " + At(u.x, u.y) +
                              ": its 45-degree path comes straight back to it in row " + std::to_string(row));
                break;
            }
    }
}

void CheckBuffs(const LevelGrid& grid, std::vector<std::string>& out) {
    std::map<B, int> count;
    for (const Buff& u : grid.Buffs()) {
        const std::string where = "tile at " + At(u.x, u.y);
        if (u.y < kLaunchGapRows) out.push_back(where + ": in the launch gap (map rows 0-2)");
        if (u.type == B::MOVING_BAR || u.type == B::NONE) out.push_back(where + ": a tile that does nothing");
        ++count[u.type];
        bool steelBelow = false;
        // Looks at the field rows under the tile, not just the cell beneath it, since steel
        // further down would still stop its fall.
        for (int r = 0; r < std::min(u.y, kFieldRows); ++r) steelBelow |= IsSteel(grid.BrickAt(u.x, r));
        if (IsPermanent(u.type) && steelBelow) out.push_back(where + ": a lasting tile above steel");
        // For an exit in row 0 the cell below lies outside the grid, BrickAt gives null, and the
        // exit is reported.
        if (IsExit(u.type) && (u.y >= kFieldRows || !IsSteel(grid.BrickAt(u.x, u.y - 1))))
            out.push_back(where + ": a gate exit must rest on steel in the first field rows");
    }
    for (B enter : {B::GATE_01_ENTER, B::GATE_02_ENTER, B::GATE_03_ENTER}) {
        // Relies on the enumeration placing each exit directly after its entry; reordering those
        // values would pair the wrong tiles.
        const B exit = B(int(enter) + 1);
        if (count[enter] > 1 || count[exit] > 1) out.push_back("two gates of one colour");
        // A type that never occurred reads as 0 here, so a colour with neither tile passes and a
        // lone entry (1 against 0) is reported.
        if (count[enter] != count[exit])
            out.push_back("a gate entry without its exit or an exit without its entry");
    }
}

void CheckSchedule(const LevelGrid& grid, int level, const GameFacts& facts, std::vector<std::string>& out) {
    // The bottom row affects only the density, which is not used here, so 0 will do.
    const MapMetrics m = Measure(grid, 0);
    for (Feature f : m.features)
        if (Info(f).introLevel > level)
            out.push_back(std::string(Info(f).name) + " before their level " +
                          std::to_string(Info(f).introLevel));
    if (auto intro = IntroducedOn(level); intro && !m.features.count(*intro))
        out.push_back(std::string("the level that introduces ") + Info(*intro).name + " shows none");
    for (Feature f : m.features)
        for (const char* page : Info(f).helpPages)
            if (!facts.helpPages.count(page))
                out.push_back(std::string(Info(f).name) + " have no help page " + page);

    if (facts.OpensItem(level) && m.dynamite)
        out.push_back("dynamite on the level that opens " + facts.itemOpenings.at(level) +
                      " (items are refused there)");
    int plainSquares = 0, freeCells = 0;
    for (int y = 5; y < std::min(kFieldRows, grid.Height()); ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Brick* b = grid.BrickAt(x, y);
            plainSquares += b && b->IsPlainSquare() ? 1 : 0;
            freeCells += grid.IsFree(x, y) ? 1 : 0;
        }
    // Rows missing from a short map are empty field: a height of 10 adds 3 * 11 = 33 free cells.
    freeCells += (kFieldRows - std::min(kFieldRows, grid.Height())) * kWidth;
    if (level == facts.rocketLevel && plainSquares < 5)
        out.push_back("the Rockets level needs five eventless squares in map rows 5-12");
    for (int opening : facts.tileStartItemLevels)
        if (level == opening && freeCells < 2)
            out.push_back("the start item of this level needs two free cells in map rows 5-12");
}

}  // namespace

bool ExitCanBeWalledIn(const LevelGrid& grid, int x, int y) {
    auto canClose = [&](int cx, int cy) {
        if (cx < 0 || cx >= kWidth || cy >= kFieldRows) return true;  // the field's walls and top
        // Only down its own column, and never past steel.
        for (int r = cy; r < grid.Height(); ++r) {
            const Brick* b = grid.BrickAt(cx, r);
            if (IsSteel(b)) return r == cy;
            if (b && b->shape == BRICK_SHAPE::open_and_close) return true;
        }
        return false;
    };
    return canClose(x - 1, y) && canClose(x + 1, y) && canClose(x, y + 1);
}

bool UpArrowMeetsACorner(int x, int y, bool right) {
    // From the centre of cell (x, r) a 45-degree path runs into the top corner on its side when
    // r - x == 2 (to the right) or r + x == 12 (to the left), for an 11 x 13 field.
    const int cornerRow = right ? x + kFieldRows - kWidth : kFieldRows - 1 - x;
    return std::min(y, kFieldRows - 1) >= cornerRow && cornerRow >= 1;
}

std::vector<std::string> CheckMap(const LevelGrid& grid, int level, const GameFacts& facts) {
    std::vector<std::string> out;
    CheckBricks(grid, out);
    CheckPockets(grid, out);
    CheckBuffs(grid, out);
    for (std::string& trap : CheckTraps(grid)) out.push_back(std::move(trap));
    CheckSchedule(grid, level, facts, out);
    return out;
}

std::vector<std::string> CheckTraps(const LevelGrid& grid) {
    std::vector<std::string> out;
    CheckTilePockets(grid, out);
    CheckMoveLoops(grid, out);
    return out;
}

// Steel counts towards the density and the features, but is skipped before the brick count, brick
// cells and hit points, which cover only what must be broken.
MapMetrics Measure(const LevelGrid& grid, int bottomRow) {
    MapMetrics m;
    m.rows = grid.Height();
    int cells = 0;
    for (const Brick& b : grid.Bricks()) {
        cells += b.w * b.h;
        if (auto f = FeatureOf(b)) m.features.insert(*f);
        if (b.shape == BRICK_SHAPE::bomb) m.dynamite = true;
        if (!b.IsMission()) continue;
        ++m.bricks;
        m.brickCells += b.w * b.h;
        m.totalHp += b.hp;
    }
    for (const Buff& u : grid.Buffs()) {
        if (auto f = FeatureOf(u)) m.features.insert(*f);
        m.splashTiles += u.type == B::SPLASH_ENERGY ? 1 : 0;
    }
    // At least 1, so the division below holds even when bottomRow reaches the grid's height. With
    // height 20 and bottomRow 3 there are 17 * 11 = 187 content cells, and 93 covered cells give
    // 49 per cent, rounded down.
    const int contentCells = std::max(1, (grid.Height() - bottomRow) * kWidth);
    m.densityPercent = cells * 100 / contentCells;
    return m;
}

}  // namespace levelgen
