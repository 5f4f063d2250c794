/*
 * Lays out a level map as the tile records of a round. SetBlockData checks the map first, because
 * the later steps index by map coordinates, then sizes the columns and puts bricks, their extra
 * cells and buffs in place through Store. CreateBigBrickData can also be called alone, but the
 * queues must already be large enough for the whole block.
 */
#include "tables/BlockData.h"

#include <cassert>

#include "platform/Log.h"

namespace Controller::Ingame {
namespace {

// Replaces whatever the cell held. The bounds are only asserted, so a build with NDEBUG relies on
// the caller's coordinates.
void Store(IngameBlockData& data, int32_t column, int32_t row, std::shared_ptr<GameTileData> tile) {
    assert(column >= 0 && static_cast<size_t>(column) < data.m_arrayLineTiles.size());
    assert(row >= 0 &&
           static_cast<size_t>(row) < data.m_arrayLineTiles[static_cast<size_t>(column)].arrayTiles.size());
    data.m_arrayLineTiles[static_cast<size_t>(column)].arrayTiles[static_cast<size_t>(row)] = std::move(tile);
}

}  // namespace

bool SetBlockData(const TableMap& tableMap, IngameBlockData& data) {
    if (auto problem = Table::Map::CheckTableMap(tableMap)) {
        platform::Log::Error("Level map " + std::to_string(tableMap.l) + ": " + *problem +
                             "; no tiles were built");
        return false;
    }
    const int32_t mapX = tableMap.w;
    const int32_t mapY = Table::Map::GetMapY(mapX);

    // Built aside and moved over at the end, so nothing of the previous round, such as its mission
    // list or bomb flag, remains.
    IngameBlockData built;
    built.m_arrayLineTiles.resize(static_cast<size_t>(mapX));
    for (auto& line : built.m_arrayLineTiles) {
        line.current = 0;
        // The queue length follows the map's h, while the grid's height is derived from its width.
        line.arrayTiles.assign(static_cast<size_t>(tableMap.h), nullptr);
    }
    built.m_arrayTiles.assign(static_cast<size_t>(mapX),
                              std::vector<std::shared_ptr<GameTileData>>(static_cast<size_t>(mapY)));
    built.round = 0;
    built.isBombMap = false;

    for (const auto& tableBrick : tableMap.br) {
        auto brick = BaseBrickData::GetBrickData(tableBrick);  // never null: the check knows every shape
        Store(built, tableBrick.x, tableBrick.y, brick);
        CreateBigBrickData(brick, built);
        if (brick->type != BRICK_SHAPE::unbreakable) {
            built.m_listMissionBrick.push_back(brick);
            if (brick->type == BRICK_SHAPE::bomb) built.isBombMap = true;
        }
    }
    for (const auto& tableBuff : tableMap.bu)
        Store(built, tableBuff.x, tableBuff.y, std::make_shared<GameBuffData>(tableBuff));

    data = std::move(built);
    return true;
}

void CreateBigBrickData(const std::shared_ptr<BaseBrickData>& brickData, IngameBlockData& data) {
    int32_t width = 0, height = 0;
    if (auto* big = brickData->As<GameBigBrickData>()) {
        width = big->width;
        height = big->height;
    } else if (auto* bomb = brickData->As<GameBombBrickData>()) {
        width = bomb->width;
        height = bomb->height;
    }
    // Both sizes stay 0 for a brick that is neither big nor bomb, so it ends here.
    if (width <= 0) return;
    for (int32_t i = 0; i < width; ++i) {
        for (int32_t j = 0; j < height; ++j) {
            // The origin already holds the brick itself. A 2 x 2 brick at (3, 5) gets extras at
            // (3, 6), (4, 5) and (4, 6).
            if (i == 0 && j == 0) continue;
            auto extra = std::make_shared<GameBigExtraData>();
            extra->x = extra->posiX = brickData->x + i;
            extra->y = extra->posiY = brickData->y + j;
            extra->originBrickData = brickData;
            Store(data, brickData->x + i, brickData->y + j, std::move(extra));
        }
    }
}

}  // namespace Controller::Ingame
