/*
 * Edits a level by whole-map snapshots: an edit copies the map, changes m_map in place and hands
 * the copy to Commit, which records it only if something really changed. Edits that can be refused
 * test their input before touching m_map, so a refusal leaves the map and both histories as they
 * were. Placing goes through Clear first and adds the tile afterwards. Undo and Redo move complete
 * maps between m_map and the two stacks, and the queries scan the tile lists from the front.
 */
#include "editor/EditorMap.h"

#include <algorithm>
#include <utility>

namespace editor {
namespace {

using Table::Map::FootprintOf;

// Edges are half-open, so rectangles that merely touch do not overlap: cells 0 and 1 (x 0, width
// 2) against x 2 fails on 2 < 2.
bool Overlaps(int32_t ax, int32_t ay, int32_t aw, int32_t ah, int32_t bx, int32_t by, int32_t bw,
              int32_t bh) {
    return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

bool BrickCovers(const TableGameBrick& b, int32_t x, int32_t y) {
    const auto cells = FootprintOf(b);
    return Overlaps(b.x, b.y, cells.w, cells.h, x, y, 1, 1);
}

// Turned left to right. The corners follow Table/brickShape: a triangle's right angle goes round
// the corners bottom-left, bottom-right, top-right, top-left with its rotation; a regular
// triangle points up, left, down, right.
BRICK_ROTATION_TYPE MirroredRotation(BRICK_SHAPE shape, BRICK_ROTATION_TYPE r) {
    const auto n = static_cast<int32_t>(r);
    // Flipping the lowest bit swaps 0 with 1 and 2 with 3, which exchanges the left and right
    // corners and keeps bottom and top.
    if (shape == BRICK_SHAPE::triangle) return static_cast<BRICK_ROTATION_TYPE>(n ^ 1);
    // Only the sideways rotations change, 1 to 3 and 3 to 1; up and down are their own mirror
    // images.
    if (shape == BRICK_SHAPE::regular_triangle && n % 2 == 1) return static_cast<BRICK_ROTATION_TYPE>(4 - n);
    return r;
}

BRICK_EVENT_TYPE MirroredEvent(BRICK_EVENT_TYPE e) {
    if (e == BRICK_EVENT_TYPE::saw_left) return BRICK_EVENT_TYPE::saw_right;
    if (e == BRICK_EVENT_TYPE::saw_right) return BRICK_EVENT_TYPE::saw_left;
    return e;
}

BUFF_TYPE MirroredBuff(BUFF_TYPE t) {
    switch (t) {
        case BUFF_TYPE::MOVE_LEFT_UP:
            return BUFF_TYPE::MOVE_RIGHT_UP;
        case BUFF_TYPE::MOVE_RIGHT_UP:
            return BUFF_TYPE::MOVE_LEFT_UP;
        case BUFF_TYPE::MOVE_LEFT_DOWN:
            return BUFF_TYPE::MOVE_RIGHT_DOWN;
        case BUFF_TYPE::MOVE_RIGHT_DOWN:
            return BUFF_TYPE::MOVE_LEFT_DOWN;
        default:
            return t;
    }
}

// The entry and exit tiles of gate pair 1 to 3; nullopt for any other number.
std::optional<std::pair<BUFF_TYPE, BUFF_TYPE>> GateTiles(int32_t pair) {
    switch (pair) {
        case 1:
            return std::pair{BUFF_TYPE::GATE_01_ENTER, BUFF_TYPE::GATE_01_EXIT};
        case 2:
            return std::pair{BUFF_TYPE::GATE_02_ENTER, BUFF_TYPE::GATE_02_EXIT};
        case 3:
            return std::pair{BUFF_TYPE::GATE_03_ENTER, BUFF_TYPE::GATE_03_EXIT};
        default:
            return std::nullopt;
    }
}

std::optional<BUFF_TYPE> GatePartnerTile(BUFF_TYPE t) {
    for (int32_t pair = 1; pair <= 3; ++pair) {
        // Dereferenced without a check because the loop stays within 1 to 3, the numbers GateTiles
        // knows. A fourth pair has to be added in both places.
        const auto [entry, exit] = *GateTiles(pair);
        if (t == entry) return exit;
        if (t == exit) return entry;
    }
    return std::nullopt;
}

}  // namespace

TableMap EditorMap::Blank(int32_t rows) {
    TableMap map;
    map.w = kColumns;
    map.h = rows;
    return map;
}

EditorMap::EditorMap(TableMap map) : m_map(std::move(map)) {}

bool EditorMap::InsideGrid(int32_t x, int32_t y, int32_t w, int32_t h) const {
    // The far edge may equal the map size: in 11 columns a brick 3 wide fits at x 8 (8 + 3 = 11)
    // but not at x 9.
    return w >= 1 && h >= 1 && x >= 0 && y >= 0 && x + w <= m_map.w && y + h <= m_map.h;
}

// A brick goes as a whole even if only one of its cells lies in the rectangle and its origin is
// elsewhere. No undo step is recorded here, so the caller must copy the map beforehand.
void EditorMap::Clear(int32_t x, int32_t y, int32_t w, int32_t h) {
    std::erase_if(m_map.br, [&](const TableGameBrick& b) {
        const auto cells = FootprintOf(b);
        return Overlaps(b.x, b.y, cells.w, cells.h, x, y, w, h);
    });
    std::erase_if(m_map.bu, [&](const TableGameBuff& u) { return Overlaps(u.x, u.y, 1, 1, x, y, w, h); });
}

bool EditorMap::Commit(TableMap before) {
    // An edit without effect adds no undo step and leaves the redo steps usable.
    if (before == m_map) return false;
    m_undo.push_back(std::move(before));
    // The newest 500 snapshots stay; the 501st pushes out the oldest.
    if (m_undo.size() > kUndoSteps) m_undo.erase(m_undo.begin());
    // The redo maps continue from a state that this edit has just replaced, so they no longer
    // follow from the current map.
    m_redo.clear();
    return true;
}

bool EditorMap::PlaceBrick(const TableGameBrick& brick) {
    const auto cells = FootprintOf(brick);
    if (!InsideGrid(brick.x, brick.y, cells.w, cells.h)) return false;
    TableMap before = m_map;
    // Clearing has to come before the push, or the new brick would be removed along with the old
    // tiles.
    Clear(brick.x, brick.y, cells.w, cells.h);
    m_map.br.push_back(brick);
    return Commit(std::move(before));
}

bool EditorMap::PlaceBuff(const TableGameBuff& buff) {
    if (!InsideGrid(buff.x, buff.y, 1, 1)) return false;
    TableMap before = m_map;
    Clear(buff.x, buff.y, 1, 1);
    m_map.bu.push_back(buff);
    return Commit(std::move(before));
}

bool EditorMap::PlaceGatePair(int32_t pair, int32_t entryX, int32_t entryY, int32_t exitX, int32_t exitY) {
    const auto tiles = GateTiles(pair);
    // Entry and exit on the same cell are refused, since both tiles are added after the clearing
    // and would end up stacked.
    if (!tiles || (entryX == exitX && entryY == exitY) || !InsideGrid(entryX, entryY, 1, 1) ||
        !InsideGrid(exitX, exitY, 1, 1))
        return false;
    TableMap before = m_map;
    std::erase_if(m_map.bu,
                  [&](const TableGameBuff& u) { return u.buff == tiles->first || u.buff == tiles->second; });
    Clear(entryX, entryY, 1, 1);
    Clear(exitX, exitY, 1, 1);
    m_map.bu.push_back({entryX, entryY, tiles->first});
    m_map.bu.push_back({exitX, exitY, tiles->second});
    return Commit(std::move(before));
}

// Any cell of a larger brick takes out the whole brick. A cell with nothing on it leaves the map
// equal to its copy, so the result is false.
bool EditorMap::Erase(int32_t x, int32_t y) {
    TableMap before = m_map;
    Clear(x, y, 1, 1);
    return Commit(std::move(before));
}

bool EditorMap::FillRow(int32_t y, const TableGameBrick& look) {
    const auto cells = FootprintOf(look);
    // Testing the first block is enough: it settles the row and the height, and the loop condition
    // keeps the later blocks within the width.
    if (!InsideGrid(0, y, cells.w, cells.h)) return false;
    TableMap before = m_map;
    // Only whole blocks are placed. With a look 2 wide in 11 columns they start at x 0, 2, 4, 6
    // and 8; x 10 would need column 11, so column 10 keeps what it held.
    for (int32_t x = 0; x + cells.w <= m_map.w; x += cells.w) {
        TableGameBrick brick = look;
        brick.x = x;
        brick.y = y;
        Clear(x, y, cells.w, cells.h);
        m_map.br.push_back(brick);
    }
    return Commit(std::move(before));
}

// A tall brick that reaches into the row from an origin in another row keeps its hit points.
bool EditorMap::SetRowHitPoints(int32_t y, int32_t hp) {
    TableMap before = m_map;
    for (TableGameBrick& b : m_map.br)
        if (b.y == y) b.hp = hp;
    return Commit(std::move(before));
}

bool EditorMap::Mirror() {
    TableMap before = m_map;
    for (TableGameBrick& b : m_map.br) {
        // The origin is the left column, so the width is subtracted too: in 11 columns a brick 2
        // wide at x 1 covers 1 and 2, and moves to 11 - 1 - 2 = 8, covering 8 and 9.
        b.x = m_map.w - b.x - FootprintOf(b).w;
        b.r = MirroredRotation(b.t, b.r);
        b.e = MirroredEvent(b.e);
    }
    for (TableGameBuff& u : m_map.bu) {
        u.x = m_map.w - 1 - u.x;
        u.buff = MirroredBuff(u.buff);
    }
    return Commit(std::move(before));
}

bool EditorMap::MoveSelection(const CellRect& selection, int32_t dx, int32_t dy) {
    std::vector<TableGameBrick> bricks;
    std::vector<TableGameBuff> buffs;
    for (const TableGameBrick& b : m_map.br)
        if (selection.Contains(b.x, b.y)) bricks.push_back(b);
    for (const TableGameBuff& u : m_map.bu)
        if (selection.Contains(u.x, u.y)) buffs.push_back(u);
    // The shift is tried on the copies, so one tile leaving the grid cancels the move before m_map
    // is touched.
    for (TableGameBrick& b : bricks) {
        b.x += dx;
        b.y += dy;
        const auto cells = FootprintOf(b);
        if (!InsideGrid(b.x, b.y, cells.w, cells.h)) return false;
    }
    for (TableGameBuff& u : buffs) {
        u.x += dx;
        u.y += dy;
        if (!InsideGrid(u.x, u.y, 1, 1)) return false;
    }
    TableMap before = m_map;
    // The originals go before the moved copies are added; erasing by selection afterwards would
    // also delete copies that land inside the selection, as in a shift by one cell.
    std::erase_if(m_map.br, [&](const TableGameBrick& b) { return selection.Contains(b.x, b.y); });
    std::erase_if(m_map.bu, [&](const TableGameBuff& u) { return selection.Contains(u.x, u.y); });
    // Destinations are cleared by full footprint while the copies are still outside m_map, so
    // Clear can only hit tiles that were not selected.
    for (const TableGameBrick& b : bricks) {
        const auto cells = FootprintOf(b);
        Clear(b.x, b.y, cells.w, cells.h);
    }
    for (const TableGameBuff& u : buffs) Clear(u.x, u.y, 1, 1);
    m_map.br.insert(m_map.br.end(), bricks.begin(), bricks.end());
    m_map.bu.insert(m_map.bu.end(), buffs.begin(), buffs.end());
    return Commit(std::move(before));
}

bool EditorMap::SetRows(int32_t rows) {
    if (rows < 1) return false;
    TableMap before = m_map;
    // The new height must be set first because InsideGrid reads it. A brick crossing the new edge
    // is removed whole, not shortened.
    m_map.h = rows;
    std::erase_if(m_map.br, [&](const TableGameBrick& b) {
        const auto cells = FootprintOf(b);
        return !InsideGrid(b.x, b.y, cells.w, cells.h);
    });
    std::erase_if(m_map.bu, [&](const TableGameBuff& u) { return !InsideGrid(u.x, u.y, 1, 1); });
    return Commit(std::move(before));
}

bool EditorMap::Undo() {
    if (m_undo.empty()) return false;
    m_redo.push_back(std::move(m_map));
    m_map = std::move(m_undo.back());
    m_undo.pop_back();
    return true;
}

// Pushes to m_undo directly, since Commit would empty the redo steps. No limit is needed: undo and
// redo only pass steps back and forth, so their total cannot grow beyond what Commit allowed.
bool EditorMap::Redo() {
    if (m_redo.empty()) return false;
    m_undo.push_back(std::move(m_map));
    m_map = std::move(m_redo.back());
    m_redo.pop_back();
    return true;
}

// The index points into the current brick list and holds only until the next edit, undo or redo.
std::optional<size_t> EditorMap::BrickAt(int32_t x, int32_t y) const {
    for (size_t i = 0; i < m_map.br.size(); ++i)
        if (BrickCovers(m_map.br[i], x, y)) return i;
    return std::nullopt;
}

std::optional<size_t> EditorMap::BuffAt(int32_t x, int32_t y) const {
    for (size_t i = 0; i < m_map.bu.size(); ++i)
        if (m_map.bu[i].x == x && m_map.bu[i].y == y) return i;
    return std::nullopt;
}

// Empty when the cell has no buff tile, when that tile is no gate, or when the other end is absent
// from the map.
std::optional<std::pair<int32_t, int32_t>> EditorMap::GatePartner(int32_t x, int32_t y) const {
    auto i = BuffAt(x, y);
    if (!i) return std::nullopt;
    const auto partner = GatePartnerTile(m_map.bu[*i].buff);
    if (!partner) return std::nullopt;
    for (const TableGameBuff& u : m_map.bu)
        if (u.buff == *partner) return std::pair{u.x, u.y};
    return std::nullopt;
}

std::optional<TableGameBrick> EditorMap::Pick(int32_t x, int32_t y) const {
    auto i = BrickAt(x, y);
    if (!i) return std::nullopt;
    TableGameBrick look = m_map.br[*i];
    look.x = 0;
    look.y = 0;
    return look;
}

std::vector<Table::Map::MapProblem> EditorMap::Problems() const {
    return Table::Map::ListTableMapProblems(m_map);
}

std::vector<Table::Map::MapProblem> EditorMap::ProblemsAt(int32_t x, int32_t y) const {
    std::vector<Table::Map::MapProblem> here;
    // Each call runs the check over the entire map again. The list is a fresh one, so matching
    // entries can be moved out of it.
    for (auto& problem : Problems()) {
        bool on = problem.x == x && problem.y == y;
        // A brick's own problem (its shape, colour, size) concerns every cell it stands on.
        if (!on)
            for (const TableGameBrick& b : m_map.br)
                if (b.x == problem.x && b.y == problem.y && BrickCovers(b, x, y)) on = true;
        if (on) here.push_back(std::move(problem));
    }
    return here;
}

}  // namespace editor
