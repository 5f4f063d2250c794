#pragma once
// The text of a level map file (resources/Table/Output/level_NNNN.json): the size, then the bricks
// and the buff tiles, one record per line, with the keys the game's map reader expects. Shared by
// the drawn maps of this tool and the generated maps of tools/levelgen, so every map file has the
// same layout.
#include <string>
#include <vector>

#include "Enums.h"

namespace tablegen {

// One brick: its origin (bottom-left) cell, hit points and size in cells.
struct MapBrick {
    int x = 0, y = 0;
    int hp = 1;
    int w = 1, h = 1;
    BRICK_SHAPE shape = BRICK_SHAPE::square;
    int color = 0;     // BRICK_COLOR_TYPE value
    int rotation = 0;  // BRICK_ROTATION_TYPE value
    BRICK_EVENT_TYPE event = BRICK_EVENT_TYPE::NONE;
};

struct MapBuff {
    int x = 0, y = 0;
    BUFF_TYPE type = BUFF_TYPE::ADD_BALL_1;
};

// "resources/Table/Output/level_0042.json" for level 42.
std::string MapFilePath(int level);

// The whole file; bricks and buffs are written in the order given.
std::string WriteLevelMap(int level, int height, int width, const std::vector<MapBrick>& bricks,
                          const std::vector<MapBuff>& buffs);

}  // namespace tablegen
