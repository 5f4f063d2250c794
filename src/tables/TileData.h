#pragma once
// The tile records of a round: everything that occupies a cell of the field. They are made from
// the level map (BlockData.h) and mutated by the brick field during the round (hit points,
// cells, open/transparent/lock flags, touched buff tiles). Records are shared: a brick sits in
// its column queue, the grid, the mission list and the undo list at once, and the extra cells
// of a big brick point at it.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Lifetime.h"
#include "tables/BrickTypes.h"
#include "tables/BuffType.h"

struct TableGameBrick;
struct TableGameBuff;
class GameBrickItem;  // the brick's scene behaviour (field)
class GameBuffItem;   // the buff tile's scene behaviour (field)

// Base of everything that occupies a cell.
struct GameTileData {
    int32_t x = 0;      // map column (fixed)
    int32_t y = 0;      // map row (fixed)
    int32_t posiX = 0;  // current cell in the visible grid, kept by the brick field
    int32_t posiY = 0;

    virtual ~GameTileData() = default;

    // The record as one of its kinds, or nullptr when it is of another kind.
    template <class T>
    T* As() {
        return dynamic_cast<T*>(this);
    }
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }
};

using HpRateValue = std::array<int32_t, 10>;

struct BaseBrickData : GameTileData {
    int32_t prevHp = 0;  // hit points when the current volley was fired (undo)
    int32_t hp = 0;
    // Offset in world units from the origin cell's centre to the brick's visual centre.
    float centerX = 0;
    float centerY = 0;
    BRICK_SHAPE type = BRICK_SHAPE::square;
    // Only normal bricks take their event from the map; the field fires events of normal
    // bricks alone.
    BRICK_EVENT_TYPE eventType = BRICK_EVENT_TYPE::NONE;
    platform::Ref<GameBrickItem> brickItem;  // empty until the field shows the brick

    // The record of the right kind for one map brick; nullptr for a shape outside BRICK_SHAPE.
    static std::shared_ptr<BaseBrickData> GetBrickData(const TableGameBrick& tableData);

    // The colour of the brick's break effect: its own colour for normal, big and open/close
    // bricks, red for a transparent brick, blue for every other.
    static BRICK_COLOR_TYPE GetBrickShapeColor(const BaseBrickData& brickData);

    // Damage thresholds for starting hit points H: entry k (0..8) is H - H / 10 * (k + 1) in
    // single precision, rounded half to even; entry 9 is 0. (15 -> 14 12 10 9 8 6 4 3 2 0.)
    static HpRateValue GetHpRateValue(int32_t hp);
};

// Shapes square..circle in one cell.
struct GameNormalBrickData : BaseBrickData {
    int32_t width = 0;
    int32_t height = 0;
    BRICK_ROTATION_TYPE rotation = BRICK_ROTATION_TYPE::ROTATION_0;
    BRICK_COLOR_TYPE color = BRICK_COLOR_TYPE::blue;
    bool isLock = false;      // a locks brick takes no damage until a key brick breaks
    bool prevIsLock = false;  // isLock of the field the current volley was fired at (undo)
    HpRateValue hpRateValue{};
};

// Shapes square..circle whose width + height is 3 or more: a block of width x height cells from
// the origin up and to the right.
struct GameBigBrickData : BaseBrickData {
    int32_t width = 0;
    int32_t height = 0;
    BRICK_COLOR_TYPE color = BRICK_COLOR_TYPE::blue;
    HpRateValue hpRateValue{};
};

struct GameOpenCloseBrickData : BaseBrickData {
    BRICK_COLOR_TYPE color = BRICK_COLOR_TYPE::blue;
    bool isOpen = true;  // takes damage only while open; toggled every turn
    HpRateValue hpRateValue{};
};

struct GameUnbreakBrickData : BaseBrickData {};

struct GameTransparentBrickData : BaseBrickData {
    bool isTransparent = false;  // balls pass while set; toggled every turn
};

struct GameBombBrickData : BaseBrickData {
    int32_t width = 0;
    int32_t height = 0;
};

struct GameBuffData : GameTileData {
    BUFF_TYPE type = BUFF_TYPE::NONE;
    bool isCollision = false;              // a ball touched it in the current turn
    platform::Ref<GameBuffItem> buffItem;  // empty until the field shows the tile

    GameBuffData() = default;
    // From a map entry; the cell is set when the field places it.
    explicit GameBuffData(const TableGameBuff& tableData);
    // A tile made during play (laser and start-item tiles), already in its cell.
    GameBuffData(int32_t x, int32_t y, BUFF_TYPE type);
};

// Stands in every cell of a big or bomb brick other than its origin.
struct GameBigExtraData : GameTileData {
    std::shared_ptr<BaseBrickData> originBrickData;
};

// The queue of one column: its tiles by map row, handed out from `current` on.
struct GameLineTileData {
    int32_t current = 0;                                    // index of the next tile to hand out
    std::vector<std::shared_ptr<GameTileData>> arrayTiles;  // length h; nullptr for an empty cell
};
