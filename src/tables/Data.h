#pragma once
// The runtime holders: what the game reads about balls, bricks, items, levels, music and the
// timed rewards, built by Data::LoadData from the tables (Table.h) and the save holders
// (save/SaveHolders.h). The round state (Data::Ingame) lives with the round.
//
// Lookups scan in array order and return the first match, or nullptr when none matches. The
// pointers they return stay valid until the next Data::LoadData or Data::Reset.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/RuntimeRecords.h"

namespace Data {

struct AchievementHolder {
    std::vector<AchievementGameServiceData> achievementGameServiceDatas;

    // The ranking leaderboard's id on the game service (its score is the highest cleared level).
    const std::string& GetLeaderboardID() const;
    // The classic mode's leaderboard (its score is the best turn) and its achievements: reaching
    // turn 50, 100 and 200.
    static constexpr std::array<int32_t, 3> classicAchievementTurns{50, 100, 200};
    const std::string& GetClassicLeaderboardID() const;
    std::string GetClassicAchievementID(int32_t turn) const;
};

struct BallHolder {
    std::vector<BallData> ballDatas;
    bool isNewOpenBall = false;  // the shop's marker for newly owned balls; only ever cleared

    BallData* GetBallData(int32_t index);
    BallData* GetSelectBall();  // the first ball whose save record is selected
};

struct BrickHolder {
    std::vector<BrickData> bricks;
    std::vector<BrickShapeData> brickShape;  // one outline per (shape, rotation); the circle last
    std::vector<BrickHpPosiData> brickHpPosi;

    BrickData* GetBrickData(BRICK_SHAPE type);
    BrickShapeData* GetBrickShapeData(BRICK_SHAPE type, BRICK_ROTATION_TYPE rotation);
    BrickHpPosiData* GetBrickHpPosiData(BRICK_SHAPE type, BRICK_ROTATION_TYPE rotation);
};

struct CoinPigHolder {
    CoinPigData coinPigData;
    std::vector<CoinPigLevelData> m_arrayCoinPigLevels;
    int32_t coinReward = 0;    // gems of the last break
    bool enableAlert = false;  // lobby marker

    CoinPigLevelData* GetCoinPigLevelData(int32_t index);
};

struct DailyBonusHolder {
    DailyBonusData dailyBonusData;
    std::vector<DailyBonusRewardData> dailyBonusRewardDatas;

    DailyBonusRewardData* GetDailyBonusReward(int32_t index);
};

struct DailyFreeHolder {
    DailyFreeData dailyFreeData;
    std::vector<DailyFreeRewardData> dailyFreeRewardDatas;
    int32_t currentReward = 0;  // gems of the last reward taken
    bool enableAlert = false;   // lobby marker

    DailyFreeRewardData* GetDailyFreeRewardData(int32_t index);
    int32_t GetTotalDailyFreeReward() const;  // sum of every row's rewardCount
};

struct HelpHolder {
    std::vector<HelpData> helpDatas;
};

struct ItemHolder {
    std::vector<ItemData> items;
    std::vector<StartItemData> startItems;

    ItemData* GetItemData(ITEM_TYPE type);
    ItemData* GetItemDataByOpenLevel(int32_t openLevel);
    StartItemData* GetStartItemData(START_ITEM_TYPE type);
    StartItemData* GetStartItemDataByOpenLevel(int32_t openLevel);
};

struct LevelHolder {
    std::vector<LevelData> levelDatas;
    int32_t levelClearCount = 0;  // level results since the last interstitial opportunity

    LevelData* GetLevelData(int32_t level);
    // The first OPEN level; when none is open, GetLastClearLevelData().
    LevelData* GetLastOpenLevelData();
    // The last COMPLETE level; when none is cleared, the first level of the table (nullptr only
    // for an empty table).
    LevelData* GetLastClearLevelData();
};

struct MusicHolder {
    std::vector<MusicData> musicDatas;
    bool enableAlert = false;  // a track was opened or bought since the music screen closed
    // Tracks opened by the last level clear, waiting to be announced; they point into musicDatas.
    std::vector<MusicData*> listOpenMusic;

    MusicData* GetMusicData(int32_t index);
};

struct PassHolder {
    std::vector<PassData> passDatas;

    PassData* GetPassData(int32_t index);
    bool isEnablePassLevel(int32_t level) const;  // some pass row belongs to that level
};

struct PlayTimeHolder {
    std::vector<PlayTimeData> playTimeDatas;

    PlayTimeData* GetPlayTimeData(int32_t index);
};

struct RankHolder {
    std::vector<std::string> arrayFlags;  // names of the country-flag images
    std::vector<RankData> rankDatas;      // a generated ranking list
};

struct SettingHolder {
    SettingData settingData;
};

struct UserHolder {
    UserData userData;
    float playTime = 0;              // seconds played since the last day change; not saved
    int32_t shopAdsRewardCount = 0;  // advert rewards left in the current period
    int32_t shopPopupAdsRewardCount = 0;
};

AchievementHolder& Achievement();
BallHolder& Ball();
BrickHolder& Brick();
CoinPigHolder& CoinPig();
DailyBonusHolder& DailyBonus();
DailyFreeHolder& DailyFree();
HelpHolder& Help();
ItemHolder& Item();
LevelHolder& Level();
MusicHolder& Music();
PassHolder& Pass();
PlayTimeHolder& PlayTime();
RankHolder& Rank();
SettingHolder& Setting();
UserHolder& User();

// Runs every builder (DataLoad.h) and stores its result in its field, so every runtime record
// points at the current save holders; new save records are appended for table rows that have
// none. Fields no builder fills (counters, alerts) keep their values, except listOpenMusic,
// whose entries pointed at the dropped records. Safe to call again at any time.
void LoadData();

// Every runtime holder back to its initial state; the single-record wrappers point at the
// current save records.
void Reset();

}  // namespace Data
