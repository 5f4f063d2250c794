#pragma once
// Turning a level map into the tile records a round plays with: one queue of tiles per column
// (in the order the rows enter the field), the empty grid of visible cells and the list of
// bricks that must all break to clear the level. These fields are part of the round state; the
// round keeps them in an IngameBlockData.
#include <cstdint>
#include <memory>
#include <vector>

#include "tables/TableMap.h"
#include "tables/TileData.h"

using TileGrid = std::vector<std::vector<std::shared_ptr<GameTileData>>>;  // [column][row]

struct IngameBlockData {
    std::vector<std::shared_ptr<BaseBrickData>> m_listMissionBrick;  // every brick but the unbreakable
    std::vector<GameLineTileData> m_arrayLineTiles;                  // one queue per column
    TileGrid m_arrayTiles;  // the visible field, mapX columns x mapY rows; nullptr = empty cell
    int32_t round = 0;
    bool isBombMap = false;  // the map holds a bomb brick
};

namespace Controller::Ingame {

// Builds the round's tile records from a map: mapX = the map's w columns, mapY =
// Table::Map::GetMapY(w) rows. Bricks and buff tiles are stored in their column queues at their
// map rows, in file order; the grid starts empty. A map that breaks the grid rules
// (Table::Map::CheckTableMap) is logged and leaves `data` untouched; returns whether it was built.
bool SetBlockData(const TableMap& tableMap, IngameBlockData& data);

// Stores a GameBigExtraData pointing at the brick in every cell of a big or bomb brick's block
// other than its origin. Other bricks have no extra cells.
void CreateBigBrickData(const std::shared_ptr<BaseBrickData>& brickData, IngameBlockData& data);

}  // namespace Controller::Ingame
