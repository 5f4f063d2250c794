#pragma once
// Level maps: "Table/Output/level_NNNN" (the level number zero-padded to at least four digits),
// one JSON object per level listing its bricks and buff tiles on a grid of w columns by h map
// rows. Map row 0 enters the field first.
//
// A map is checked when it is loaded: a map that cannot be read, does not parse or breaks one of
// the grid rules below is reported in the log with its level and the problem and yields nothing,
// so no round starts on a half-built field.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/BrickTypes.h"
#include "tables/BuffType.h"

struct TableGameBrick {
    int32_t x = 0;   // column of the origin (bottom-left) cell
    int32_t y = 0;   // map row of the origin cell
    int32_t hp = 0;  // starting hit points
    int32_t w = 0;   // width in cells
    int32_t h = 0;   // height in cells
    BRICK_SHAPE t = BRICK_SHAPE::square;
    BRICK_COLOR_TYPE c = BRICK_COLOR_TYPE::blue;
    BRICK_ROTATION_TYPE r = BRICK_ROTATION_TYPE::ROTATION_0;
    // A brick without event carries -1; an absent key reads as 0, which is bomb.
    BRICK_EVENT_TYPE e = BRICK_EVENT_TYPE::bomb;

    bool operator==(const TableGameBrick&) const = default;
};

struct TableGameBuff {
    int32_t x = 0;
    int32_t y = 0;
    BUFF_TYPE buff = BUFF_TYPE::ADD_BALL_1;

    bool operator==(const TableGameBuff&) const = default;
};

struct TableMap {
    int32_t l = 0;  // level number (not read)
    int32_t h = 0;  // map rows
    int32_t w = 0;  // columns: the field width in cells
    std::vector<TableGameBrick> br;
    std::vector<TableGameBuff> bu;

    bool operator==(const TableMap&) const = default;
};

namespace Table::Map {

// The widest field a round shows. Every field is scaled to the width of 11 columns, so a cell of
// this field is about 8 pixels on the 720-pixel reference canvas; past that, bricks and balls
// shrink below what the physics can collide (and the screen can show).
inline constexpr int32_t kMaxMapWidth = 88;

// Rows of the visible field for a map w columns wide: floor(w / 11 * 14) - 1 in single
// precision (13 for 11 columns, 10 for 9).
int32_t GetMapY(int32_t mapX);

// "Table/Output/level_0042" for level 42.
std::string GetMapPath(int32_t level);

// The cells a brick covers from its origin: w x h for a big brick (a square or circle-family
// shape whose size sums to 3 or more) and a bomb, one cell for every other brick whatever its
// size says.
struct BrickFootprint {
    int32_t w = 1;
    int32_t h = 1;
    bool block = false;  // drawn and moved as a block of cells
};
BrickFootprint FootprintOf(const TableGameBrick& brick);

// The first rule the map breaks, or nullopt for a sound map. The rules: the field is at most
// kMaxMapWidth columns wide and has at least one row; its queues and field fit a sane number of
// cells; every brick has a known shape, and a known value in each field its record takes
// (rotation and event of a normal brick, colour of normal, big and open/close bricks); a big or
// bomb brick covers at least one cell each way; only squares and bombs span several cells; every
// buff tile has a known type; every cell
// a tile covers lies inside the w x h grid and belongs to no other tile; a multi-row big or bomb
// brick lies within the first GetMapY(w) map rows (the field moves such a block only when all of
// it is inside).
std::optional<std::string> CheckTableMap(const TableMap& map);

// A rule a map breaks and the cell it concerns ((-1, -1) for the grid as a whole).
struct MapProblem {
    int32_t x = -1;
    int32_t y = -1;
    std::string text;  // the words CheckTableMap gives for it
};

// Every tile that breaks a rule, each with the first rule it breaks, in the order CheckTableMap
// walks them (bricks, then buff tiles); a grid that breaks a rule of its own gives that one
// problem. Empty for a sound map; its first problem is CheckTableMap's.
std::vector<MapProblem> ListTableMapProblems(const TableMap& map);

// Parses and checks a map text; a text that does not parse or a map that breaks a rule gives
// nullopt and the reason in `problem`.
std::optional<TableMap> ReadTableMap(std::string_view text, std::string& problem);

// Parses and checks a map text; `name` labels the log lines. Missing keys read as 0, unknown
// keys are ignored, enumerations are numbers or member names.
std::optional<TableMap> ParseTableMap(std::string_view text, std::string_view name);

// Loads, parses and checks the map of a level.
std::optional<TableMap> GetTableMap(int32_t level);

}  // namespace Table::Map
