#pragma once
// Where the laser brick event puts a new laser tile: a free cell of rows 3 and above from which
// the laser would hit some brick, or any free cell of those rows when there is none.
#include <cstdint>
#include <vector>

#include "field/FieldPoint.h"
#include "tables/BuffType.h"

class GameBrickManager;

namespace BuffLaserPlacement {

// The lowest row a laser tile is placed in.
inline constexpr int32_t kFirstRow = 3;

// The empty cells of rows kFirstRow and above: rows bottom to top, columns left to right.
std::vector<PositionData> GetEmptyTile(const GameBrickManager& field);
// (x, y) is inside the grid and holds a brick record or an extra cell of a big brick.
bool IsBlock(const GameBrickManager& field, int32_t x, int32_t y);
bool IsAnyBlockVertical(const GameBrickManager& field, int32_t x, int32_t y);    // column x, rows != y
bool IsAnyBlockHorizontal(const GameBrickManager& field, int32_t x, int32_t y);  // row y, columns != x
bool IsAnyBlockX(const GameBrickManager& field, int32_t x, int32_t y);           // the four diagonals
// The cells a laser of `type` may be placed in, in GetEmptyTile's order; empty only when no cell
// of rows kFirstRow and above is free.
std::vector<PositionData> GetLaserCells(const GameBrickManager& field, BUFF_TYPE type);

}  // namespace BuffLaserPlacement
