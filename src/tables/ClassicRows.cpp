/*
 * Generates the rows of the endless mode and collects the brick and tile kinds they may use.
 * MetKinds reads the level maps through AddKindsOfMap, and its sorted lists are then handed to
 * MakeRow. MakeRow shuffles the free columns once and deals them out in order: bricks first, then
 * the ball tile, then special tiles. No state is kept between calls; each row seeds its own
 * generator, so the number and order of the draws are part of the result.
 */
#include "tables/ClassicRows.h"

#include <algorithm>
#include <utility>

namespace ClassicRows {
namespace {

// Chances of a row's brick count 1..6, in per cent. Most rows hold two to four bricks; a row of
// six leaves the ball and at most four more cells open.
constexpr int32_t kBrickCountWeights[kMaxBricks] = {6, 13, 22, 24, 20, 15};
// Chances of 0, 1 or 2 special cells in a row from kSpecialFromTurn on, in per cent.
constexpr int32_t kSpecialCountWeights[kMaxSpecialCells + 1] = {45, 40, 15};

// A small counter-based generator: every (seed, turn) pair has its own stream, so a row never
// depends on the draws of the rows before it or on anything else the round draws.
class RowRandom {
public:
    // The product is unsigned and may wrap, which is well defined. Turn 0 would leave the seed
    // unchanged.
    RowRandom(uint64_t seed, int32_t turn)
        : m_state(seed ^ (0x9E3779B97F4A7C15ull * static_cast<uint64_t>(turn))) {}

    // A SplitMix64 step: the state moves on by a fixed amount and only a copy of it is mixed.
    // Changing a constant or a shift changes the rows of existing seeds.
    uint64_t Next() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, n); 0 when n <= 0.
    int32_t Below(int32_t n) { return n <= 0 ? 0 : static_cast<int32_t>(Next() % static_cast<uint64_t>(n)); }
    // An index drawn by weights (summing to 100).
    template <size_t N>
    int32_t Weighted(const int32_t (&weights)[N]) {
        // Walks the weights, taking each one off the roll. With kBrickCountWeights a roll of 20
        // becomes 14, then 1, which is below 22: index 2, so three bricks.
        int32_t roll = Below(100);
        for (size_t i = 0; i < N; ++i) {
            if (roll < weights[i]) return static_cast<int32_t>(i);
            roll -= weights[i];
        }
        // Reached only when the weights sum to less than 100.
        return static_cast<int32_t>(N) - 1;
    }

private:
    uint64_t m_state;
};

// The square is left out because it is the plain brick a row starts from. AddKindsOfMap and
// ClassicKindCount share this test, so what is collected and what is counted agree.
bool IsClassicShape(BRICK_SHAPE shape) {
    switch (shape) {
        case BRICK_SHAPE::triangle:
        case BRICK_SHAPE::regular_triangle:
        case BRICK_SHAPE::diamond:
        case BRICK_SHAPE::circle:
        case BRICK_SHAPE::open_and_close:
        case BRICK_SHAPE::transparency:
            return true;
        default:
            return false;
    }
}

bool IsClassicEvent(BRICK_EVENT_TYPE event) {
    switch (event) {
        case BRICK_EVENT_TYPE::bomb:
        case BRICK_EVENT_TYPE::bomb_left_right:
        case BRICK_EVENT_TYPE::bomb_up_down:
        case BRICK_EVENT_TYPE::bomb_4direction:
        case BRICK_EVENT_TYPE::missile:
        case BRICK_EVENT_TYPE::lightning:
        case BRICK_EVENT_TYPE::gems:
        case BRICK_EVENT_TYPE::laser:
        case BRICK_EVENT_TYPE::bomb_x:
        case BRICK_EVENT_TYPE::saw_up:
        case BRICK_EVENT_TYPE::saw_right:
        case BRICK_EVENT_TYPE::saw_down:
        case BRICK_EVENT_TYPE::saw_left:
            return true;
        default:
            return false;
    }
}

// Lists the refused tiles, unlike the two tests above, so a new buff type is accepted unless it is
// added here.
bool IsClassicBuff(BUFF_TYPE buff) {
    switch (buff) {
        case BUFF_TYPE::NONE:
        case BUFF_TYPE::ADD_BALL_1:  // every row has one anyway
        case BUFF_TYPE::MOVING_BAR:
        case BUFF_TYPE::GATE_01_ENTER:
        case BUFF_TYPE::GATE_01_EXIT:
        case BUFF_TYPE::GATE_02_ENTER:
        case BUFF_TYPE::GATE_02_EXIT:
        case BUFF_TYPE::GATE_03_ENTER:
        case BUFF_TYPE::GATE_03_EXIT:
            return false;
        default:
            return true;
    }
}

template <class T>
void AddOnce(std::vector<T>& list, T value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// MakeRow picks kinds by index, so the lists need an order that does not depend on which map
// showed a kind first.
template <class T>
void SortByValue(std::vector<T>& list) {
    std::sort(list.begin(), list.end(),
              [](T a, T b) { return static_cast<int32_t>(a) < static_cast<int32_t>(b); });
}

// Every classic kind there is; MetKinds stops reading maps once it has found them all.
size_t ClassicKindCount() {
    size_t count = 0;
    // The bounds 16 and 32 leave room above the present 9 shapes and 17 events, and unnamed values
    // count as not classic. An enum that outgrows its bound needs a larger one.
    for (int32_t v = 0; v < 16; ++v) count += IsClassicShape(static_cast<BRICK_SHAPE>(v)) ? 1 : 0;
    for (int32_t v = 0; v < 32; ++v) count += IsClassicEvent(static_cast<BRICK_EVENT_TYPE>(v)) ? 1 : 0;
    // This bound must be exact, because IsClassicBuff accepts unnamed values.
    for (int32_t v = 0; v < static_cast<int32_t>(EnumNames<BUFF_TYPE>::names.size()); ++v)
        count += IsClassicBuff(static_cast<BUFF_TYPE>(v)) ? 1 : 0;
    return count;
}

BRICK_COLOR_TYPE ColorOf(int32_t turn, bool isDouble) {
    // One colour per band of ten turns; a doubled brick wears the next band's colour.
    const int32_t colors = static_cast<int32_t>(BRICK_COLOR_TYPE::MAX);
    // Turn 20 is in band 1, green, and its doubled bricks take band 2, lightgreen. Turn 91 reaches
    // band 9, which wraps to blue.
    const int32_t band = (turn - 1) / 10 + (isDouble ? 1 : 0);
    // Adding colors before the second remainder keeps the index from going negative for a turn
    // below 1.
    return static_cast<BRICK_COLOR_TYPE>(((band % colors) + colors) % colors);
}

std::shared_ptr<BaseBrickData> MakeBrick(int32_t column, int32_t mapRow, int32_t hp, BRICK_SHAPE shape,
                                         BRICK_ROTATION_TYPE rotation, BRICK_EVENT_TYPE event,
                                         BRICK_COLOR_TYPE color) {
    TableGameBrick t;
    t.x = column;
    t.y = mapRow;
    t.hp = hp;
    t.w = 1;
    t.h = 1;
    t.t = shape;
    t.c = color;
    t.r = rotation;
    t.e = event;
    return BaseBrickData::GetBrickData(t);
}

}  // namespace

void AddKindsOfMap(const TableMap& map, ClassicKinds& kinds) {
    for (const TableGameBrick& brick : map.br) {
        // A 1 x 1 brick sums to 2 and passes; 2 x 1 already gives 3.
        if (brick.w + brick.h >= 3) continue;  // blocks never come
        if (IsClassicShape(brick.t)) AddOnce(kinds.shapes, brick.t);
        // Events count only on squares, because MakeRow puts them on squares alone.
        if (brick.t == BRICK_SHAPE::square && IsClassicEvent(brick.e)) AddOnce(kinds.events, brick.e);
    }
    for (const TableGameBuff& buff : map.bu)
        if (IsClassicBuff(buff.buff)) AddOnce(kinds.buffs, buff.buff);
}

ClassicKinds MetKinds(int32_t reachedLevel) {
    ClassicKinds kinds;
    const size_t all = ClassicKindCount();
    for (int32_t level = 1; level <= reachedLevel; ++level) {
        // The lists hold classic kinds without duplicates, so their sizes reach the total only
        // when every kind has been found.
        if (kinds.shapes.size() + kinds.events.size() + kinds.buffs.size() >= all) break;
        if (auto map = Table::Map::GetTableMap(level)) AddKindsOfMap(*map, kinds);
    }
    SortByValue(kinds.shapes);
    SortByValue(kinds.events);
    SortByValue(kinds.buffs);
    return kinds;
}

// A record that is neither a buff nor a brick is not special.
bool IsSpecial(const GameTileData& tile) {
    if (const auto* buff = tile.As<GameBuffData>()) return buff->type != BUFF_TYPE::ADD_BALL_1;
    if (const auto* brick = tile.As<BaseBrickData>())
        return brick->type != BRICK_SHAPE::square || brick->eventType != BRICK_EVENT_TYPE::NONE;
    return false;
}

std::vector<std::shared_ptr<GameTileData>> MakeRow(uint64_t seed, int32_t turn,
                                                   const std::vector<bool>& freeColumns,
                                                   const ClassicKinds& kinds, int32_t mapRow) {
    std::vector<std::shared_ptr<GameTileData>> row(freeColumns.size());
    std::vector<int32_t> free;
    for (size_t x = 0; x < freeColumns.size(); ++x)
        if (freeColumns[x]) free.push_back(static_cast<int32_t>(x));
    // With no free column the row stays all nullptr, without even a ball tile.
    if (free.empty()) return row;

    RowRandom random(seed, turn);
    // Fisher-Yates over the free columns: the first ones take the bricks, the next the ball.
    for (size_t i = free.size(); i > 1; --i)
        std::swap(free[i - 1], free[static_cast<size_t>(random.Below(static_cast<int32_t>(i)))]);

    // One free cell is kept for the ball. With 3 free columns a draw of 5 bricks is cut to 2; with
    // 1 there are none.
    const int32_t roomForBricks = std::max(static_cast<int32_t>(free.size()) - 1, 0);
    const int32_t bricks = std::min(kMinBricks + random.Weighted(kBrickCountWeights), roomForBricks);
    std::vector<bool> isDouble(static_cast<size_t>(bricks), false);
    // Before turn 20 the condition stops early and uses no draw.
    for (int32_t i = 0; i < bricks; ++i)
        isDouble[static_cast<size_t>(i)] = turn >= kDoubleFromTurn && random.Below(kDoubleOneIn) == 0;

    // Which bricks turn special, and which empty cells take a special tile.
    std::vector<BRICK_SHAPE> shapes(static_cast<size_t>(bricks), BRICK_SHAPE::square);
    std::vector<BRICK_ROTATION_TYPE> rotations(static_cast<size_t>(bricks), BRICK_ROTATION_TYPE::ROTATION_0);
    std::vector<BRICK_EVENT_TYPE> events(static_cast<size_t>(bricks), BRICK_EVENT_TYPE::NONE);
    std::vector<BUFF_TYPE> extraTiles;
    if (turn >= kSpecialFromTurn && !kinds.Empty()) {
        const int32_t specials = random.Weighted(kSpecialCountWeights);
        const bool brickKinds = !kinds.shapes.empty() || !kinds.events.empty();
        // Cells left after the bricks and the ball: 7 free columns with 4 bricks leave 2.
        const int32_t emptyCells = static_cast<int32_t>(free.size()) - bricks - 1;
        int32_t nextBrick = 0;
        for (int32_t s = 0; s < specials; ++s) {
            const bool canTile = !kinds.buffs.empty() && static_cast<int32_t>(extraTiles.size()) < emptyCells;
            const bool canBrick = brickKinds && nextBrick < bricks;
            if (!canTile && !canBrick) break;
            // Where both are possible a tile is chosen one time in three. If no brick can be used,
            // the tile is taken without a draw.
            if (canTile && (!canBrick || random.Below(3) == 0)) {
                extraTiles.push_back(
                    kinds.buffs[static_cast<size_t>(random.Below(static_cast<int32_t>(kinds.buffs.size())))]);
                continue;
            }
            // Taking bricks in order gives each at most one special kind; their columns are
            // already shuffled.
            const auto i = static_cast<size_t>(nextBrick++);
            // One draw covers shapes and events together. With 2 shapes and 3 events, picks 0 and
            // 1 are shapes and 2 to 4 are events 0 to 2.
            const int32_t pick =
                random.Below(static_cast<int32_t>(kinds.shapes.size() + kinds.events.size()));
            if (pick < static_cast<int32_t>(kinds.shapes.size())) {
                shapes[i] = kinds.shapes[static_cast<size_t>(pick)];
                if (shapes[i] == BRICK_SHAPE::triangle || shapes[i] == BRICK_SHAPE::regular_triangle)
                    rotations[i] = static_cast<BRICK_ROTATION_TYPE>(random.Below(4));
            } else {
                events[i] = kinds.events[static_cast<size_t>(pick) - kinds.shapes.size()];
            }
        }
    }

    for (int32_t i = 0; i < bricks; ++i) {
        const auto k = static_cast<size_t>(i);
        const int32_t column = free[k];
        const int32_t hp = isDouble[k] ? 2 * turn : turn;
        row[static_cast<size_t>(column)] =
            MakeBrick(column, mapRow, hp, shapes[k], rotations[k], events[k], ColorOf(turn, isDouble[k]));
    }
    // In range because bricks is at most the number of free columns less one.
    const auto ballColumn = static_cast<size_t>(free[static_cast<size_t>(bricks)]);
    row[ballColumn] =
        std::make_shared<GameBuffData>(static_cast<int32_t>(ballColumn), mapRow, BUFF_TYPE::ADD_BALL_1);
    // With 7 free columns and 4 bricks, entries 0 to 3 hold bricks, 4 the ball, and 5 and 6 are
    // open to special tiles.
    for (size_t t = 0; t < extraTiles.size(); ++t) {
        const auto column = static_cast<size_t>(free[static_cast<size_t>(bricks) + 1 + t]);
        row[column] = std::make_shared<GameBuffData>(static_cast<int32_t>(column), mapRow, extraTiles[t]);
    }
    return row;
}

}  // namespace ClassicRows
