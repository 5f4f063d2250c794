/*
 * Chooses the cells in which a new laser tile may stand, without placing one. GetLaserCells
 * collects the free cells, drops those where the scan for the laser's type (column, row or
 * diagonals) finds no brick, and falls back to the full list if none remain. The scans take the
 * map size from the shared round data but the tiles from the manager passed in, so both have to
 * describe the same round.
 */
#include "field/BuffLaserPlacement.h"

#include <algorithm>

#include "field/GameBrickManager.h"
#include "tables/IngameData.h"

namespace BuffLaserPlacement {

std::vector<PositionData> GetEmptyTile(const GameBrickManager& field) {
    std::vector<PositionData> cells;
    const auto& data = Data::Ingame();
    for (int32_t y = kFirstRow; y < data.mapY; ++y)
        for (int32_t x = 0; x < data.mapX; ++x)
            if (field.IsInside(x, y) && !field.GetTile(x, y)) cells.push_back({x, y});
    return cells;
}

bool IsBlock(const GameBrickManager& field, int32_t x, int32_t y) {
    const auto& tile = field.GetTile(x, y);
    return tile && (tile->As<BaseBrickData>() || tile->As<GameBigExtraData>());
}

bool IsAnyBlockVertical(const GameBrickManager& field, int32_t x, int32_t y) {
    // Starts at row 0, not kFirstRow, because bricks below the laser rows count as targets too.
    for (int32_t row = 0; row < Data::Ingame().mapY; ++row)
        if (row != y && IsBlock(field, x, row)) return true;
    return false;
}

bool IsAnyBlockHorizontal(const GameBrickManager& field, int32_t x, int32_t y) {
    for (int32_t column = 0; column < Data::Ingame().mapX; ++column)
        if (column != x && IsBlock(field, column, y)) return true;
    return false;
}

bool IsAnyBlockX(const GameBrickManager& field, int32_t x, int32_t y) {
    // mapX steps are enough: from column 0 of an 11 wide map, k = 10 reaches the last column and k
    // = 11 is already outside.
    for (int32_t k = 1; k <= Data::Ingame().mapX; ++k)
        if (IsBlock(field, x + k, y + k) || IsBlock(field, x + k, y - k) || IsBlock(field, x - k, y - k) ||
            IsBlock(field, x - k, y + k))
            return true;
    return false;
}

std::vector<PositionData> GetLaserCells(const GameBrickManager& field, BUFF_TYPE type) {
    std::vector<PositionData> cells = GetEmptyTile(field);
    auto hitsNothing = [&](const PositionData& c) {
        switch (type) {
            case BUFF_TYPE::LASER_UPDOWN:
                return !IsAnyBlockVertical(field, c.x, c.y);
            case BUFF_TYPE::LASER_LEFTRIGHT:
                return !IsAnyBlockHorizontal(field, c.x, c.y);
            case BUFF_TYPE::LASER_CROSS:
                // The cell stays only when both its column and its row hold another brick.
                return !(IsAnyBlockVertical(field, c.x, c.y) && IsAnyBlockHorizontal(field, c.x, c.y));
            case BUFF_TYPE::LASER_X:
                return !IsAnyBlockX(field, c.x, c.y);
            default:
                return false;
        }
    };
    std::erase_if(cells, hitsNothing);
    if (cells.empty()) cells = GetEmptyTile(field);
    return cells;
}

}  // namespace BuffLaserPlacement
