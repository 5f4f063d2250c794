#pragma once
// A level map while it is made: an 11-column grid of map rows (row 0 enters the field first)
// holding bricks and buff tiles, every cell owned by at most one tile.
#include <optional>
#include <string>
#include <vector>

#include "Enums.h"  // tools/tablegen's copy of the game's enumerations

namespace levelgen {

using tablegen::BRICK_EVENT_TYPE;
using tablegen::BRICK_SHAPE;
using tablegen::BUFF_TYPE;

inline constexpr int kWidth = 11;
inline constexpr int kCenter = kWidth / 2;
inline constexpr int kFieldRows = 13;     // visible rows of an 11-column field
inline constexpr int kLaunchGapRows = 3;  // map rows 0-2 stay empty: a brick there would reach the
                                          // death row before the player could answer it
// Steel never moves, so it stands in the first field rows, and no higher than row 10: every
// column keeps room to take new bricks, and a gate exit on a steel ledge stays below the top row.
inline constexpr int kSteelTopRow = 10;

inline int Mirror(int x) {
    return kWidth - 1 - x;
}

struct Brick {
    int x = 0, y = 0;  // origin (bottom-left) cell
    int w = 1, h = 1;
    int hp = 1;
    BRICK_SHAPE shape = BRICK_SHAPE::square;
    int rotation = 0;
    BRICK_EVENT_TYPE event = BRICK_EVENT_TYPE::NONE;
    int color = -1;  // a colour of its own; -1: its map row's colour

    // A block of several cells: a big brick or a large dynamite.
    bool IsBlock() const { return w > 1 || h > 1; }
    // Every brick but steel must break to clear the level.
    bool IsMission() const { return shape != BRICK_SHAPE::unbreakable; }
    bool IsPlainSquare() const {
        return shape == BRICK_SHAPE::square && !IsBlock() && event == BRICK_EVENT_TYPE::NONE;
    }
};

// The colour a brick of map row y shows unless it has one of its own: the drawn maps colour by
// row the same way, so the pack looks of one piece.
int RowColor(int y, int level);

struct Buff {
    int x = 0, y = 0;
    BUFF_TYPE type = BUFF_TYPE::ADD_BALL_1;
};

class LevelGrid {
public:
    explicit LevelGrid(int height);

    int Height() const { return m_height; }
    bool Inside(int x, int y) const { return x >= 0 && x < kWidth && y >= 0 && y < m_height; }
    // Inside the grid and holding no tile.
    bool IsFree(int x, int y) const;
    bool IsFree(int x, int y, int w, int h) const;

    // Adds a tile on free cells; false, and nothing added, when a cell is taken or outside.
    bool Add(const Brick& brick);
    bool Add(const Buff& buff);
    void RemoveBrickAt(int x, int y);

    // The brick covering a cell (any cell of a block), or nullptr.
    Brick* BrickAt(int x, int y);
    const Brick* BrickAt(int x, int y) const;
    // Cells of the eight around (x, y) covered by a brick.
    int BricksAround(int x, int y) const;
    const Buff* BuffAt(int x, int y) const;

    // In file order: by origin row from the bottom, then by column.
    std::vector<Brick> Bricks() const;
    std::vector<Buff> Buffs() const;

    // The map file of this grid as the game reads it.
    std::string ToMapFile(int level) const;
    // A grid read back from a map file's text; nothing when it is no 11-column map or a tile
    // overlaps another (`error` says why).
    static std::optional<LevelGrid> FromMapFile(const std::string& text, std::string& error);

private:
    int Owner(int x, int y) const { return m_owner[size_t(y * kWidth + x)]; }
    int& Owner(int x, int y) { return m_owner[size_t(y * kWidth + x)]; }

    int m_height;
    std::vector<std::optional<Brick>> m_bricks;  // removed bricks leave an empty slot
    std::vector<Buff> m_buffs;
    std::vector<int> m_owner;  // per cell: -1 empty, i >= 0 brick i, -2 - j buff j
};

}  // namespace levelgen
