#pragma once
// The rules every generated map keeps, checked on the finished grid. The game's loader checks the
// grid itself (Table::Map::CheckTableMap); these add what makes a map playable to the end:
//
// - map rows 0-2 stay empty; events only on one-cell squares; only squares and dynamite span
//   several cells, and those lie within the first 13 map rows (the field's rows at the start), so
//   a block never enters in pieces through columns that have fallen out of step;
// - steel (which never moves and never breaks) stands in map rows 3-10 only, and leaves no pocket:
//   every other cell of the field is joined to the bottom row through cells without steel, so
//   balls can reach every brick that will ever stand there (a brick moves only straight down,
//   into cells of its own pocket);
// - every gate entry has its exit, each exit rests on steel (so it never leaves the field before
//   its entry), and tiles that no ball uses up (entries, arrows) never stand above steel, where
//   they would rest for ever and could block their column;
// - no gate exit or arrow stands in a pocket walled in by steel and open/close bricks (balls sent
//   there would bounce for ever), nor a gate exit that open/close bricks coming down could wall
//   in; and no arrow's 45-degree path leads back into the arrow off the walls, steel and
//   open/close bricks (a path into a corner comes straight back), in any row the arrow passes on
//   its way down: it would send the same balls round the same path without end;
// - locks stand in the first field rows and come with a key (any key opens every lock on the
//   field); anchored bricks stand in the first field rows too;
// - nothing appears before the level that introduces it, and that level shows it;
// - levels that introduce an item hold no dynamite (items are refused there); the level that
//   opens the Rockets start item has eventless squares for it, those that open the tile start
//   items have free cells for their tiles.
#include <set>
#include <string>
#include <vector>

#include "Features.h"
#include "GameFacts.h"
#include "LevelGrid.h"

namespace levelgen {

std::vector<std::string> CheckMap(const LevelGrid& grid, int level, const GameFacts& facts);
// The part of the rules about balls that could never come back (pockets of walls round a gate
// exit or an arrow, an arrow's path back into itself); it holds for any map file, drawn or made.
std::vector<std::string> CheckTraps(const LevelGrid& grid);
// A gate exit in cell (x, y) (resting on steel, so it never moves) that open/close bricks coming
// down its column and the two beside it could close in on every side, some turn.
bool ExitCanBeWalledIn(const LevelGrid& grid, int x, int y);
// An arrow pointing up (to the right or left) from map cell (x, y) passes, on its way down, the
// row from which its path runs straight into a top corner of the field and back.
bool UpArrowMeetsACorner(int x, int y, bool right);

struct MapMetrics {
    int rows = 0;        // map rows
    int bricks = 0;      // bricks to break (steel not counted)
    int brickCells = 0;  // cells those bricks cover
    long long totalHp = 0;
    int densityPercent = 0;  // brick cells (steel included) per content cell
    bool dynamite = false;
    int splashTiles = 0;  // splash-energy tiles
    std::set<Feature> features;

    // Hit points per cell of breakable brick, in hundredths.
    long long HpPerCellX100() const { return brickCells ? totalHp * 100 / brickCells : 0; }
};

MapMetrics Measure(const LevelGrid& grid, int bottomRow);

}  // namespace levelgen
