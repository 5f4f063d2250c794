#pragma once
// The level being edited: a map in the game's own records (TableMap) and the changes an editor
// makes to it, each one step of undo. No scene objects: the editor's screen draws this and sends
// it the player's touches.
//
// A tile stands on the cells of its footprint (Table::Map::FootprintOf); placing a tile takes out
// whatever stood on any of those cells, so an edit never leaves two tiles on one cell. The map's
// problems are the game's map check over it (Table::Map::ListTableMapProblems), cell by cell.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "tables/TableMap.h"

namespace editor {

// The cells from (x0, y0) to (x1, y1), both corners included.
struct CellRect {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Contains(int32_t x, int32_t y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

class EditorMap {
public:
    static constexpr int32_t kColumns = 11;  // the field's width in the game's levels
    static constexpr size_t kUndoSteps = 500;

    // An empty field of 11 columns and `rows` map rows.
    static TableMap Blank(int32_t rows);

    explicit EditorMap(TableMap map);

    const TableMap& Map() const { return m_map; }

    // The edits. Each returns whether the map changed; a change is one undo step and clears the
    // redo steps. An edit that would put a tile outside the grid changes nothing.
    bool PlaceBrick(const TableGameBrick& brick);
    bool PlaceBuff(const TableGameBuff& buff);
    // A gate's entry and exit (pair 1 to 3) as one step; any other tiles of that pair go, so the
    // field holds one entry and one exit of it.
    bool PlaceGatePair(int32_t pair, int32_t entryX, int32_t entryY, int32_t exitX, int32_t exitY);
    bool Erase(int32_t x, int32_t y);  // the tile standing on the cell
    // One-cell copies of `look` (or blocks of its size side by side) over the whole map row,
    // replacing what stood there.
    bool FillRow(int32_t y, const TableGameBrick& look);
    // The "row strength" helper: every brick whose origin is in map row y gets `hp`.
    bool SetRowHitPoints(int32_t y, int32_t hp);
    // Left to right: positions, the corners of triangles, saws and arrows turn with the map.
    bool Mirror();
    // Every tile whose origin lies in `selection` moves by (dx, dy); tiles not in the selection
    // that stand where the moved ones land are taken out. Nothing moves if any would leave the grid.
    bool MoveSelection(const CellRect& selection, int32_t dx, int32_t dy);
    // Map rows; tiles that no longer fit are taken out.
    bool SetRows(int32_t rows);

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    bool Undo();
    bool Redo();

    // The look of the brick standing on the cell (its record placed at origin (0, 0)), to place more.
    std::optional<TableGameBrick> Pick(int32_t x, int32_t y) const;
    // Index of the brick / buff tile standing on the cell.
    std::optional<size_t> BrickAt(int32_t x, int32_t y) const;
    std::optional<size_t> BuffAt(int32_t x, int32_t y) const;
    // The cell of the other end of the gate on (x, y), to draw their link.
    std::optional<std::pair<int32_t, int32_t>> GatePartner(int32_t x, int32_t y) const;

    // The map check's problems, and those on one cell (a brick's problem marks all its cells).
    std::vector<Table::Map::MapProblem> Problems() const;
    std::vector<Table::Map::MapProblem> ProblemsAt(int32_t x, int32_t y) const;
    bool IsPlayable() const { return Problems().empty(); }

private:
    bool InsideGrid(int32_t x, int32_t y, int32_t w, int32_t h) const;
    // Takes out every tile standing on a cell of the rectangle (x, y, w, h).
    void Clear(int32_t x, int32_t y, int32_t w, int32_t h);
    // Keeps `before` as an undo step when the map differs from it.
    bool Commit(TableMap before);

    TableMap m_map;
    std::vector<TableMap> m_undo;
    std::vector<TableMap> m_redo;
};

}  // namespace editor
