#pragma once
// The difficulty curve: the numbers one level is made to. Integer arithmetic only, so the maps do
// not depend on how a machine rounds floating point.
#include <optional>

#include "Features.h"
#include "GameFacts.h"

namespace levelgen {

struct LevelPlan {
    int level = 0;
    bool hard = false;             // the level table's hard flag: denser, tougher, longer
    bool breather = false;         // right after a hard level: lighter and shorter
    std::optional<Feature> intro;  // the new thing of this level

    int balls = 0;           // balls a player brings: 50 plus one per 15 cleared levels
    int hpX100 = 0;          // mean hit points of a line, in hundredths, before the bottom-to-top gradient
    int bottomRow = 0;       // map row of the lowest line: the turns before it reaches the death row
    int contentRows = 0;     // map rows from the lowest line to the top
    int densityPercent = 0;  // share of the content cells holding bricks

    int events = 0;  // event bricks (gem bricks and locks not counted)
    int gemBricks = 0;
    int addBallTiles = 0;
    int tiles = 0;        // other buff tiles
    int splashTiles = 0;  // splash-energy tiles spread over the map's rows (0: only what the mix of
                          // other tiles brings, too few to fill the gauge)

    bool dynamite = false;  // a dynamite level: items are refused there
    bool locks = false;
    bool steel = false;  // walls, pillars and ledges of steel
    bool gates = false;
};

// Balls of a player who reaches this level for the first time with the plainest ball skin.
int BallsAt(int level);

// The plan of a level; the random choices (which levels hold dynamite, locks, steel, gates) are
// drawn from the level number alone.
LevelPlan PlanLevel(int level, const GameFacts& facts);

}  // namespace levelgen
