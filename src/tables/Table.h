#pragma once
// The table holders: every game table as parsed, loaded once at start-up by Table::LoadData and
// never changed afterwards. Level maps are loaded per round (TableMap.h, Table::Map).
#include <vector>

#include "tables/TableRecords.h"

namespace Table {

struct AchievementHolder {
    std::vector<TableAchievementGameService> tableAchievementGameServices;  // achievement_gameservice
};
struct BallHolder {
    std::vector<TableBall> tableBalls;  // ball
};
struct BrickHolder {
    std::vector<TableBrick> tableBricks;             // brick
    std::vector<TableBrickShape> tableBrickShape;    // brickShape
    std::vector<TableBrickHpPosi> tableBrickHpPosi;  // brickHpPosi
};
struct CoinPigHolder {
    std::vector<TableCoinPig> tableCoinPigs;  // piggybank
};
struct DailyBonusHolder {
    std::vector<TableDailyBonus> dailyBonus;  // dailyBonus
};
struct HelpHolder {
    std::vector<TableHelp> tableHelps;  // help
};
struct ItemHolder {
    std::vector<TableItem> tableItems;            // item
    std::vector<TableStartItem> tableStartItems;  // startItem
};
struct LevelHolder {
    std::vector<TableLevel> tableLevels;  // level
};
struct MusicHolder {
    std::vector<TableMusic> tableMusics;  // music
};
struct PassHolder {
    std::vector<TablePass> tablePasses;  // pass
};
struct PlayTimeHolder {
    std::vector<TablePlayTime> tablePlayTimes;  // playTime
};
struct RewardHolder {
    std::vector<TableDailyFreeReward> tableDailyFreeRewards;  // dailyFreeReward
};

AchievementHolder& Achievement();
BallHolder& Ball();
BrickHolder& Brick();
CoinPigHolder& CoinPig();
DailyBonusHolder& DailyBonus();
HelpHolder& Help();
ItemHolder& Item();
LevelHolder& Level();
MusicHolder& Music();
PassHolder& Pass();
PlayTimeHolder& PlayTime();
RewardHolder& Reward();

// Fills every holder field from its file, in catalogue order. A file that fails leaves its field
// empty (logged by TableLoad); the other tables load all the same.
void LoadData();

// Every holder back to empty.
void Reset();

}  // namespace Table
