// The field's share of the buff tiles: passing a triggered tile on to the round, the cells a laser
// tile hits, and the laser brick event's new tiles.
#include "effects/GameEffectManager.h"
#include "field/BuffLaserPlacement.h"
#include "field/GameBrickManager.h"
#include "platform/Random.h"
#include "tables/IngameData.h"

void GameBrickManager::OnCollisionBuff(const std::shared_ptr<GameBuffData>& buffData) {
    // A tile whose cell is already empty is on its way out (fading or recycled).
    if (!buffData || GetTile(buffData->posiX, buffData->posiY).get() != buffData.get()) return;
    if (m_actionCollisionBuff) m_actionCollisionBuff(buffData);
}

void GameBrickManager::ApplyBuff(BUFF_TYPE type, int32_t x, int32_t y) {
    const auto& data = Data::Ingame();
    auto upDown = [&] {
        for (int32_t row = 0; row < data.mapY; ++row)
            if (row != y) CheckCollision(x, row);
    };
    auto leftRight = [&] {
        for (int32_t column = 0; column < data.mapX; ++column)
            if (column != x) CheckCollision(column, y);
    };
    switch (type) {
        case BUFF_TYPE::LASER_UPDOWN:
            upDown();
            break;
        case BUFF_TYPE::LASER_LEFTRIGHT:
            leftRight();
            break;
        case BUFF_TYPE::LASER_CROSS:
            upDown();
            leftRight();
            break;
        case BUFF_TYPE::LASER_X:
            // Cells outside the grid are skipped by CheckCollision.
            for (int32_t k = 1; k <= data.mapX; ++k) {
                CheckCollision(x + k, y + k);
                CheckCollision(x + k, y - k);
                CheckCollision(x - k, y + k);
                CheckCollision(x - k, y - k);
            }
            break;
        case BUFF_TYPE::LASER_CIRCLE:
            for (int32_t i = -1; i <= 1; ++i)
                for (int32_t j = -1; j <= 1; ++j)
                    if (i != 0 || j != 0) CheckCollision(x + i, y + j);
            break;
        default:
            break;
    }
}

void GameBrickManager::CheckAndCreateLaserBuff(BUFF_TYPE type, int32_t startX, int32_t startY) {
    if (m_laserBuffPlacer) {
        m_laserBuffPlacer(*this, type, startX, startY);
        return;
    }
    // No free cell in rows 3 and above: this tile is skipped.
    const std::vector<PositionData> cells = BuffLaserPlacement::GetLaserCells(*this, type);
    if (cells.empty()) return;
    const PositionData cell =
        cells[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(cells.size())))];

    // The record takes its cell at once (no later laser of the same event picks it), and joins the
    // volley's undo list at once too: an undo while the tile still flies cancels the flight, and
    // the cell must be emptied all the same.
    auto tile = std::make_shared<GameBuffData>(cell.x, cell.y, type);
    Cell(cell.x, cell.y) = tile;
    Data::Ingame().m_listAddtiveLaserBuff.push_back(tile);

    platform::Ref<GameBrickManager> self(this);
    auto onLanded = [self, tile] {
        GameBrickManager* field = self.get();
        if (!field || field->GetTile(tile->posiX, tile->posiY).get() != tile.get()) return;
        field->SetBuff(tile, tile->posiX, tile->posiY);
    };
    if (GameEffectManager* effects = effectManager())
        effects->ShowEffectAddLser(type, startX, startY, cell.x, cell.y, onLanded);
    else
        onLanded();
}
