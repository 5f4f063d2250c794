#pragma once
// The rows of the classic mode: the endless game in which every turn brings a new top row whose
// bricks are as strong as the turn. A row is a pure function of the round's seed, the turn, the
// columns free to take a tile and the kinds the player has met in the levels, so a classic round
// plays the same for the same seed and inputs, and a test can ask for any turn's row directly.
//
// Rules of a row (turn t, mapX columns):
// - 1 to 6 bricks in random free columns, t hit points each; from turn 20 one brick in five has 2t;
// - one +1 ball tile (ADD_BALL_1) in another free cell;
// - from turn 30 on at most two special cells: a brick of a kind, or with an event, or a tile that
//   the player has met in the levels (ClassicKinds), in place of a plain square or an empty cell.
#include <cstdint>
#include <memory>
#include <vector>

#include "tables/BrickTypes.h"
#include "tables/BuffType.h"
#include "tables/TableMap.h"
#include "tables/TileData.h"

// What the player has met in the levels and the classic mode may bring: one-cell brick kinds,
// events of plain bricks and buff tiles. Blocks, dynamite, steel, locks and keys, anchors and gates
// never come: a classic field keeps no brick that cannot move down or break alone.
struct ClassicKinds {
    std::vector<BRICK_SHAPE> shapes;
    std::vector<BRICK_EVENT_TYPE> events;
    std::vector<BUFF_TYPE> buffs;

    bool Empty() const { return shapes.empty() && events.empty() && buffs.empty(); }
    bool operator==(const ClassicKinds&) const = default;
};

namespace ClassicRows {

inline constexpr int32_t kMinBricks = 1;
inline constexpr int32_t kMaxBricks = 6;
inline constexpr int32_t kDoubleFromTurn = 20;  // from this turn one brick in five has 2t
inline constexpr int32_t kDoubleOneIn = 5;
inline constexpr int32_t kSpecialFromTurn = 30;  // from this turn met kinds may appear
inline constexpr int32_t kMaxSpecialCells = 2;

// The classic kinds found on the maps of levels 1 .. reachedLevel (the level the player has come
// to, cleared or open), in a fixed order. A map that cannot be read is skipped (the loader logs it).
ClassicKinds MetKinds(int32_t reachedLevel);

// The kinds a level map holds that the classic mode may bring (MetKinds for one map).
void AddKindsOfMap(const TableMap& map, ClassicKinds& kinds);

// The row entering at turn `turn` (from 1): one entry per column of freeColumns, nullptr for an
// empty cell. Columns that are not free stay empty. The records' x is their column, y is `mapRow`.
std::vector<std::shared_ptr<GameTileData>> MakeRow(uint64_t seed, int32_t turn,
                                                   const std::vector<bool>& freeColumns,
                                                   const ClassicKinds& kinds, int32_t mapRow);

// Whether a tile counts as special: a brick other than a plain eventless square, or a buff tile
// other than ADD_BALL_1.
bool IsSpecial(const GameTileData& tile);

}  // namespace ClassicRows
