#pragma once
// The rules of the brick field's grid, on the round's records alone (no scene object): lookups,
// the end conditions, refilling a row from the column queues, the turn advance of the records,
// taking a brick out and the records' part of undoing a volley.
//
// The grid is Data::IngameData's m_arrayTiles [column][row] within mapX x mapY; row 0 is the bottom
// (death) row. A big or bomb brick stands in its origin cell, bottom left, and a GameBigExtraData
// pointing back at it fills each of its other cells. GameBrickManager owns one over the round's
// state and keeps the scene objects in step with what it changes.
#include <cstdint>
#include <memory>
#include <vector>

#include "tables/IngameData.h"
#include "tables/TileData.h"

class BrickGrid {
public:
    explicit BrickGrid(Data::IngameData& data) : m_data(data) {}

    // A big or bomb brick: a block of cells from its origin up and to the right.
    static bool IsBlock(const BaseBrickData& brick);
    static int32_t BlockWidth(const BaseBrickData& brick);
    static int32_t BlockHeight(const BaseBrickData& brick);

    bool IsInside(int32_t x, int32_t y) const;
    // The record in a cell, or nullptr for an empty or outside cell.
    const std::shared_ptr<GameTileData>& GetTile(int32_t x, int32_t y) const;
    // A cell inside the grid, to change.
    std::shared_ptr<GameTileData>& Cell(int32_t x, int32_t y);
    // The brick a cell belongs to: its record, or the origin of an extra cell; else nullptr.
    std::shared_ptr<BaseBrickData> GetBrickAt(int32_t x, int32_t y) const;

    bool IsClear() const;     // no mission brick left (queued ones included); never in classic mode
    bool IsDie() const;       // a brick record of any kind in row 0
    bool IsAlertDie() const;  // a brick record of any kind in row 1

    // Fills the empty cells of row y from the column queues (an empty queue entry is consumed too).
    void FillRow(int32_t y);
    // The records' part of the turn advance: every brick and buff tile from row 1 up moves one row
    // down where it may (bottom rows first, so a column closes up); transparent and open/close
    // bricks toggle whether they move or not.
    void MoveDown();
    // A brick moves down unless it is unbreakable, a normal brick with the fix event, or the cells
    // under it (under every column of a block) are outside or taken.
    bool IsEnableMoveDown(const BaseBrickData& brick) const;

    // Takes a brick out of its cell (with the extra cells of a block) into the volley's undo record,
    // and out of the mission list unless unbreakable. False, changing nothing, when the brick is not
    // the record of its cell.
    bool TakeOut(const std::shared_ptr<BaseBrickData>& brick);
    // Puts every tile of the undo record back into its cell (mission bricks back into the mission
    // list) and empties the record; returns the buff tiles that came back.
    std::vector<std::shared_ptr<GameBuffData>> PutBack();
    // Hit points and locks as at the volley's start; no buff tile counts as touched.
    void RestoreHp();

private:
    Data::IngameData& m_data;
};
