/*
 * Builds the tile records of a round from map entries and derives values from them, such as damage
 * thresholds and the break colour. GetBrickData chooses the record type by shape and size, Make
 * fills what the brick types share, and each case adds its own fields. Fields that a case leaves
 * alone keep the defaults of the struct.
 */
#include "tables/TileData.h"

#include <cmath>

#include "tables/TableMap.h"

namespace {

constexpr float kBlockGap = 0.65f;         // cell pitch in world units
constexpr float kBombCenterStep = 0.325f;  // a bomb's centre moves half as far per extra cell

// Brick must derive from BaseBrickData. The current grid cell and the scene reference are left at
// their defaults for the field to set.
template <class Brick>
std::shared_ptr<Brick> Make(const TableGameBrick& t) {
    auto brick = std::make_shared<Brick>();
    brick->x = t.x;
    brick->y = t.y;
    brick->prevHp = t.hp;
    brick->hp = t.hp;
    brick->type = t.t;
    return brick;
}

}  // namespace

HpRateValue BaseBrickData::GetHpRateValue(int32_t hp) {
    HpRateValue rates{};
    const float h = static_cast<float>(hp);
    const float tenth = h / 10.0f;
    for (int k = 0; k < 9; ++k) {
        const float value = h - tenth * static_cast<float>(k + 1);
        // For 15 hit points a tenth is 1.5: the first value 13.5 rounds to 14, the third, 10.5, to
        // 10. This relies on the default floating-point rounding mode, which nearbyint follows;
        // std::round would turn 10.5 into 11.
        rates[static_cast<size_t>(k)] = static_cast<int32_t>(std::nearbyint(value));  // halves to even
    }
    rates[9] = 0;
    return rates;
}

std::shared_ptr<BaseBrickData> BaseBrickData::GetBrickData(const TableGameBrick& t) {
    // Without a default case, a value that matches no shape falls through to the nullptr at the
    // end, so callers must be ready for it.
    switch (t.t) {
        case BRICK_SHAPE::open_and_close: {
            auto brick = Make<GameOpenCloseBrickData>(t);
            brick->color = t.c;
            brick->isOpen = true;
            brick->hpRateValue = GetHpRateValue(t.hp);
            return brick;
        }
        case BRICK_SHAPE::unbreakable:
            return Make<GameUnbreakBrickData>(t);
        case BRICK_SHAPE::transparency:
            return Make<GameTransparentBrickData>(t);
        case BRICK_SHAPE::bomb: {
            auto brick = Make<GameBombBrickData>(t);
            brick->width = t.w;
            brick->height = t.h;
            brick->centerX = static_cast<float>(t.w - 1) * 0.5f * kBombCenterStep;
            brick->centerY = static_cast<float>(t.h - 1) * 0.5f * kBombCenterStep;
            return brick;
        }
        case BRICK_SHAPE::square:
        case BRICK_SHAPE::triangle:
        case BRICK_SHAPE::regular_triangle:
        case BRICK_SHAPE::diamond:
        case BRICK_SHAPE::circle:
            // A size of 0 x 0, as when the map leaves it out, or 1 x 1 gives a normal brick; 2 x 1
            // already gives a big one, which takes neither rotation nor event from the map.
            if (t.w + t.h >= 3) {
                auto brick = Make<GameBigBrickData>(t);
                brick->width = t.w;
                brick->height = t.h;
                brick->color = t.c;
                // The distance from the first cell's centre to the block's middle: 3 cells wide
                // gives 2 * 0.5 * 0.65 = 0.65, one whole cell, and a single column gives 0.
                brick->centerX = static_cast<float>(t.w - 1) * 0.5f * kBlockGap;
                brick->centerY = static_cast<float>(t.h - 1) * 0.5f * kBlockGap;
                brick->hpRateValue = GetHpRateValue(t.hp);
                return brick;
            } else {
                auto brick = Make<GameNormalBrickData>(t);
                brick->width = t.w;
                brick->height = t.h;
                brick->rotation = t.r;
                brick->color = t.c;
                brick->eventType = t.e;
                brick->isLock = t.e == BRICK_EVENT_TYPE::locks;
                brick->hpRateValue = GetHpRateValue(t.hp);
                return brick;
            }
    }
    return nullptr;
}

BRICK_COLOR_TYPE BaseBrickData::GetBrickShapeColor(const BaseBrickData& brickData) {
    // These record types are siblings, so at most one cast succeeds and the order of the tests
    // does not matter.
    if (auto* big = brickData.As<GameBigBrickData>()) return big->color;
    if (auto* normal = brickData.As<GameNormalBrickData>()) return normal->color;
    if (auto* openClose = brickData.As<GameOpenCloseBrickData>()) return openClose->color;
    if (brickData.As<GameTransparentBrickData>()) return BRICK_COLOR_TYPE::red;
    return BRICK_COLOR_TYPE::blue;
}

GameBuffData::GameBuffData(const TableGameBuff& tableData) : type(tableData.buff) {
    x = tableData.x;
    y = tableData.y;
}

// The tile has no map entry, so its map position and its current cell both start as the given
// cell.
GameBuffData::GameBuffData(int32_t x_, int32_t y_, BUFF_TYPE type_) : type(type_) {
    x = x_;
    y = y_;
    posiX = x_;
    posiY = y_;
}
