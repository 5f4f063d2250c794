#pragma once
// The things a map can show, grouped as the player learns them: one feature per help page (the
// add-ball tiles split in three steps of value), each introduced on a level of its own and mixed
// into later maps from then on.
#include <optional>
#include <string>
#include <vector>

#include "LevelGrid.h"

namespace levelgen {

enum class Feature : int {
    // brick kinds
    Square,
    Triangle,
    RegularTriangle,
    Diamond,
    Circle,
    Big,
    OpenClose,
    Unbreakable,
    Transparent,
    Dynamite,
    // brick events
    Bomb,
    RowBomb,
    ColumnBomb,
    CrossBomb,
    XBomb,
    Missile,
    Lightning,
    Gems,
    Fix,
    Laser,
    LockKey,
    Saw,
    // buff tiles
    AddBall,
    AddBallMore,
    AddBallMax,
    LaserColumn,
    LaserRow,
    LaserCross,
    LaserX,
    Pulse,
    Swing,
    Spinner,
    SplashEnergy,
    Gate,
    Move,
    SplashBall,
    Count
};
inline constexpr int kFeatureCount = int(Feature::Count);

struct FeatureInfo {
    Feature feature;
    const char* name;                    // for the summary and docs
    std::vector<const char*> helpPages;  // the help pages that explain it
    int introLevel;                      // the first level that shows it
};

// Every feature in enumeration order. Levels 1-10 are drawn by tools/tablegen; the introduction
// levels listed for them are where those drawings first show them.
const std::vector<FeatureInfo>& Features();
const FeatureInfo& Info(Feature feature);

// The feature a level introduces, if any.
std::optional<Feature> IntroducedOn(int level);

// How freely a level may use a feature, in per cent: 0 before its introduction, then rising from
// 30 to 100 over the 30 levels after it, so a new thing appears now and then before it is common.
int Availability(Feature feature, int level);

// The features a brick or buff tile shows (a square with an event shows the event, a block of
// several cells is a big brick or a large dynamite). Tiles that do nothing on the field (the gift
// event, the moving bar) have no feature and are never placed.
std::optional<Feature> FeatureOf(const Brick& brick);
std::optional<Feature> FeatureOf(const Buff& buff);

}  // namespace levelgen
