/*
 * Keeps the round's tile grid, stored as columns of rows with row 0 at the bottom, and moves tiles
 * through it. FillRow feeds empty cells from a queue per column, MoveDown shifts tiles one row
 * towards row 0, and TakeOut removes bricks into a list that PutBack replays for an undo. A tile's
 * posiX and posiY must match its cell, because the move test, removal and undo find cells through
 * them. The mission list, shortened by TakeOut and refilled by PutBack, decides when the field is
 * cleared.
 */
#include "field/BrickGrid.h"

#include <algorithm>

// These two types cover a rectangle: the brick sits in its bottom left cell, and its other cells
// hold GameBigExtraData pointing back to it. Moving and removing must treat the rectangle as one
// piece.
bool BrickGrid::IsBlock(const BaseBrickData& brick) {
    return brick.As<GameBigBrickData>() != nullptr || brick.As<GameBombBrickData>() != nullptr;
}

int32_t BrickGrid::BlockWidth(const BaseBrickData& brick) {
    if (auto* big = brick.As<GameBigBrickData>()) return big->width;
    if (auto* bomb = brick.As<GameBombBrickData>()) return bomb->width;
    return 1;
}

int32_t BrickGrid::BlockHeight(const BaseBrickData& brick) {
    if (auto* big = brick.As<GameBigBrickData>()) return big->height;
    if (auto* bomb = brick.As<GameBombBrickData>()) return bomb->height;
    return 1;
}

// --- lookups ----------------------------------------------------------------------------------

bool BrickGrid::IsInside(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && x < m_data.mapX && y < m_data.mapY &&
           static_cast<size_t>(x) < m_data.m_arrayTiles.size() &&
           static_cast<size_t>(y) < m_data.m_arrayTiles[static_cast<size_t>(x)].size();
}

// Outside the grid this yields a shared null, so an outside cell looks just like an empty one.
// Code that must tell them apart has to ask IsInside as well.
const std::shared_ptr<GameTileData>& BrickGrid::GetTile(int32_t x, int32_t y) const {
    static const std::shared_ptr<GameTileData> none;
    if (!IsInside(x, y)) return none;
    return m_data.m_arrayTiles[static_cast<size_t>(x)][static_cast<size_t>(y)];
}

// Has no bounds check, so callers must know that the cell is inside before writing through the
// reference.
std::shared_ptr<GameTileData>& BrickGrid::Cell(int32_t x, int32_t y) {
    return m_data.m_arrayTiles[static_cast<size_t>(x)][static_cast<size_t>(y)];
}

// A hit on any covered cell of a block resolves to the block's own brick, so callers needn't know
// which cell was touched.
std::shared_ptr<BaseBrickData> BrickGrid::GetBrickAt(int32_t x, int32_t y) const {
    const auto& tile = GetTile(x, y);
    if (!tile) return nullptr;
    if (auto brick = std::dynamic_pointer_cast<BaseBrickData>(tile)) return brick;
    if (auto* extra = tile->As<GameBigExtraData>()) return extra->originBrickData;
    return nullptr;
}

// --- end conditions ---------------------------------------------------------------------------

bool BrickGrid::IsClear() const {
    // A classic field is never cleared: a new row comes every turn.
    if (m_data.IsClassic()) return false;
    return m_data.m_listMissionBrick.empty();
}

bool BrickGrid::IsDie() const {
    for (int32_t x = 0; x < m_data.mapX; ++x)
        if (const auto& tile = GetTile(x, 0); tile && tile->As<BaseBrickData>()) return true;
    return false;
}

// Row 1 is the row that the next MoveDown can bring to row 0, where IsDie looks.
bool BrickGrid::IsAlertDie() const {
    for (int32_t x = 0; x < m_data.mapX; ++x)
        if (const auto& tile = GetTile(x, 1); tile && tile->As<BaseBrickData>()) return true;
    return false;
}

// --- refill and advance -----------------------------------------------------------------------

void BrickGrid::FillRow(int32_t y) {
    for (int32_t x = 0; x < m_data.mapX; ++x) {
        if (!IsInside(x, y) || static_cast<size_t>(x) >= m_data.m_arrayLineTiles.size()) continue;
        auto& line = m_data.m_arrayLineTiles[static_cast<size_t>(x)];
        auto& cell = Cell(x, y);
        // An occupied cell leaves its column's cursor alone, so that entry waits for a later
        // refill and columns may advance at different rates.
        if (cell || line.current >= static_cast<int32_t>(line.arrayTiles.size())) continue;
        // An empty entry is consumed too: an empty map cell enters as an empty field cell.
        cell = line.arrayTiles[static_cast<size_t>(line.current)];
        ++line.current;
    }
}

void BrickGrid::MoveDown() {
    // Rows go from the bottom up so that a tile has left before the one above tests its cell. With
    // bricks in rows 1 and 2 over an empty row 0, the first moves to 0 and the second then fits
    // into 1; top down, the second would be blocked.
    for (int32_t i = 1; i < m_data.mapY; ++i) {
        for (int32_t j = 0; j < m_data.mapX; ++j) {
            std::shared_ptr<GameTileData> tile = GetTile(j, i);
            if (!tile || tile->As<GameBigExtraData>()) continue;  // extra cells move with their brick
            if (auto* brick = tile->As<BaseBrickData>()) {
                // The per-turn toggles happen whether the brick moves or not.
                if (auto* transparent = tile->As<GameTransparentBrickData>())
                    transparent->isTransparent = !transparent->isTransparent;
                if (auto* openClose = tile->As<GameOpenCloseBrickData>())
                    openClose->isOpen = !openClose->isOpen;
                if (!IsEnableMoveDown(*brick)) continue;
                if (IsBlock(*brick)) {
                    const int32_t width = BlockWidth(*brick), height = BlockHeight(*brick);
                    for (int32_t k = 0; k < width; ++k) {
                        // Going upwards, each row lands in the cells the row below has just left.
                        // A block of height 2 at row 3 moves row 3 to 2, then row 4 to 3.
                        for (int32_t l = 0; l < height; ++l) {
                            // Rows of a block still waiting in the queues are not in the grid yet;
                            // they follow through their columns' refills.
                            if (!IsInside(j + k, i + l)) continue;
                            Cell(j + k, i - 1 + l) = std::move(Cell(j + k, i + l));
                            Cell(j + k, i + l) = nullptr;
                            if (auto& moved = Cell(j + k, i - 1 + l)) moved->posiY = i - 1 + l;
                        }
                    }
                } else {
                    Cell(j, i - 1) = tile;
                    Cell(j, i) = nullptr;
                    brick->posiY = i - 1;
                }
            } else if (tile->As<GameBuffData>()) {
                if (!GetTile(j, i - 1)) {
                    Cell(j, i - 1) = tile;
                    Cell(j, i) = nullptr;
                    tile->posiY = i - 1;
                }
            }
        }
    }
}

// Unbreakable bricks stay put whatever their size. A block needs free cells under its whole bottom
// row: with width 2 at (3, 4), both (3, 3) and (4, 3) must be empty.
bool BrickGrid::IsEnableMoveDown(const BaseBrickData& brick) const {
    if (brick.type == BRICK_SHAPE::unbreakable) return false;
    if (IsBlock(brick)) {
        for (int32_t b = 0; b < BlockWidth(brick); ++b)
            if (!IsInside(brick.posiX + b, brick.posiY - 1) || GetTile(brick.posiX + b, brick.posiY - 1))
                return false;
        return true;
    }
    if (brick.As<GameNormalBrickData>() && brick.eventType == BRICK_EVENT_TYPE::fix) return false;
    // The IsInside test holds bricks in row 0, since GetTile alone would report row -1 as free.
    return IsInside(brick.posiX, brick.posiY - 1) && !GetTile(brick.posiX, brick.posiY - 1);
}

// --- taking out and undo ----------------------------------------------------------------------

bool BrickGrid::TakeOut(const std::shared_ptr<BaseBrickData>& brick) {
    if (!IsInside(brick->posiX, brick->posiY)) return false;
    auto& cell = Cell(brick->posiX, brick->posiY);
    // A brick that has already left its cell is refused, so a repeated call can't record it twice
    // for the undo.
    if (cell.get() != brick.get()) return false;
    cell = nullptr;
    m_data.m_listPrevRemoveTiles.push_back(brick);
    if (IsBlock(*brick)) {
        for (int32_t c = 0; c < BlockWidth(*brick); ++c) {
            for (int32_t d = 0; d < BlockHeight(*brick); ++d) {
                if ((c == 0 && d == 0) || !IsInside(brick->posiX + c, brick->posiY + d)) continue;
                auto& extraCell = Cell(brick->posiX + c, brick->posiY + d);
                auto* extra = extraCell ? extraCell->As<GameBigExtraData>() : nullptr;
                // Only extra cells that point back to this brick are cleared; a neighbouring
                // block's cells stay. A full 2 by 2 block records four tiles, the brick first.
                if (!extra || extra->originBrickData.get() != brick.get()) continue;
                m_data.m_listPrevRemoveTiles.push_back(extraCell);
                extraCell = nullptr;
            }
        }
    }
    if (brick->type != BRICK_SHAPE::unbreakable) std::erase(m_data.m_listMissionBrick, brick);
    return true;
}

// Returns tiles to the positions they still carry, overwriting whatever is there. It therefore has
// to run before MoveDown shifts other tiles into those cells. Clearing the list at the end keeps a
// second call from replaying the same removals.
std::vector<std::shared_ptr<GameBuffData>> BrickGrid::PutBack() {
    std::vector<std::shared_ptr<GameBuffData>> buffs;
    auto& mission = m_data.m_listMissionBrick;
    for (const auto& tile : m_data.m_listPrevRemoveTiles) {
        if (!tile || !IsInside(tile->posiX, tile->posiY)) continue;
        Cell(tile->posiX, tile->posiY) = tile;
        if (auto buff = std::dynamic_pointer_cast<GameBuffData>(tile)) {
            buffs.push_back(std::move(buff));
        } else if (auto brick = std::dynamic_pointer_cast<BaseBrickData>(tile)) {
            if (brick->type != BRICK_SHAPE::unbreakable &&
                std::find(mission.begin(), mission.end(), brick) == mission.end())
                mission.push_back(brick);
        }
    }
    m_data.m_listPrevRemoveTiles.clear();
    return buffs;
}

// Only tiles in the grid are visited, so bricks that were taken out get their earlier hp and lock
// back only when PutBack has run first.
void BrickGrid::RestoreHp() {
    for (int32_t x = 0; x < m_data.mapX; ++x) {
        for (int32_t y = 0; y < m_data.mapY; ++y) {
            const auto& tile = GetTile(x, y);
            if (!tile) continue;
            if (auto* brick = tile->As<BaseBrickData>()) brick->hp = brick->prevHp;
            if (auto* normal = tile->As<GameNormalBrickData>()) normal->isLock = normal->prevIsLock;
            if (auto* buff = tile->As<GameBuffData>()) buff->isCollision = false;
        }
    }
}
