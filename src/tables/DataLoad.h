#pragma once
// The builders of the runtime data: each one makes the value of one runtime-holder field from
// the tables and the current save holders. No builder reads another builder's result, so
// Data::LoadData may run them in any order.
//
// Array builders make one entry per table row, in row order. Builders that join a save record
// find it with the save holder's lookup, which appends a new record (with the defaults below)
// when the row has none; so afterwards every table row has exactly one save record.
#include <string>
#include <vector>

#include "tables/RuntimeRecords.h"

template <class Value>
class DataLoad {
public:
    using ValueType = Value;
    virtual ~DataLoad() = default;
    virtual Value GetValue() const = 0;
};

#define RB_DATA_LOAD(NAME, VALUE)               \
    class NAME final : public DataLoad<VALUE> { \
    public:                                     \
        VALUE GetValue() const override;        \
    }

RB_DATA_LOAD(DataLoadAchievementGameService, std::vector<AchievementGameServiceData>);
// Radius 10 for size 1, 12 for size 3, else 11. The first ball is always owned: a CLOSE first
// ball becomes GET.
RB_DATA_LOAD(DataLoadBall, std::vector<BallData>);
RB_DATA_LOAD(DataLoadBrick, std::vector<BrickData>);
// One outline per (shape, rotation): four rotations for rows with the rotation flag, else
// ROTATION_0 only; the circle row is skipped and its fixed hexagon appended last.
RB_DATA_LOAD(DataLoadBrickShape, std::vector<BrickShapeData>);
RB_DATA_LOAD(DataLoadBrickHpPosi, std::vector<BrickHpPosiData>);
RB_DATA_LOAD(DataLoadCoinPig, CoinPigData);
RB_DATA_LOAD(DataLoadCoinPigLevel, std::vector<CoinPigLevelData>);
RB_DATA_LOAD(DataLoadDailyBonus, DailyBonusData);
RB_DATA_LOAD(DataLoadDailyBonusReward, std::vector<DailyBonusRewardData>);
RB_DATA_LOAD(DataLoadDailyFree, DailyFreeData);
RB_DATA_LOAD(DataLoadDailyFreeReward, std::vector<DailyFreeRewardData>);
RB_DATA_LOAD(DataLoadHelp, std::vector<HelpData>);
// A new save record starts CLOSE with the row's count.
RB_DATA_LOAD(DataLoadItem, std::vector<ItemData>);
RB_DATA_LOAD(DataLoadStartItem, std::vector<StartItemData>);
// A new save record starts CLOSE with no stars. Then the first level that is not COMPLETE is
// opened if it is CLOSE.
RB_DATA_LOAD(DataLoadLevel, std::vector<LevelData>);
// A new save record is COMPLETE for a track that needs no level, else CLOSE.
RB_DATA_LOAD(DataLoadMusic, std::vector<MusicData>);
RB_DATA_LOAD(DataLoadPass, std::vector<PassData>);
// Earned but uncollected rewards (ENABLE_REWARD) go back to WAIT: the minutes toward them are
// not saved and are earned again.
RB_DATA_LOAD(DataLoadPlayTime, std::vector<PlayTimeData>);
// The flag image names, one per country code of the ranking list.
RB_DATA_LOAD(DataLoadFlag, std::vector<std::string>);
// A generated ranking list (random flags and names, drawn anew at every build).
RB_DATA_LOAD(DataLoadRank, std::vector<RankData>);
RB_DATA_LOAD(DataLoadSetting, SettingData);
RB_DATA_LOAD(DataLoadUser, UserData);

#undef RB_DATA_LOAD
