#pragma once
// The runtime records: one table row completed with derived values and joined to the player's
// save record for that row. A record points at its save record (saveData), never copies it, so
// every change made through it is what the save store writes. The pointers are set by the
// builders of Data::LoadData and stay valid until the save holders are replaced (Save::LoadData,
// Save::LoadCloud, Save::Reset); Data::LoadData must run again after that.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/MathTypes.h"
#include "save/SaveRecords.h"
#include "tables/BrickTypes.h"
#include "tables/ItemTypes.h"
#include "tables/RewardType.h"
#include "tables/SoundTypes.h"

struct AchievementGameServiceData {
    int32_t index = 0;
    std::string ios_id;
    std::string aos_id;
    int32_t level = 0;  // the level whose clear earns the achievement

    // The id of the platform the game runs on: aos_id on Android, else ios_id.
    const std::string& GetID() const;
};

struct BallData {
    int32_t index = 0;
    int32_t price = 0;  // not charged: every ball is owned
    int32_t size = 0;
    float radius = 0;  // ball radius in the units of the ball constants: 10, 11 or 12
    int32_t addBallCount = 0;
    bool isNewOpenBall = false;  // the shop's marker for a newly owned ball
    SaveBall* saveData = nullptr;
};

struct BrickShapeData {
    BRICK_SHAPE type = BRICK_SHAPE::square;
    BRICK_ROTATION_TYPE rotation = BRICK_ROTATION_TYPE::ROTATION_0;
    std::vector<platform::Vec2> arrayPoints;  // outline relative to the brick's origin, in order
};

struct BrickData {
    int32_t index = 0;
    BRICK_SHAPE type = BRICK_SHAPE::square;
    bool enableBreak = false;
    bool moveDown = false;
    bool enableChangeColor = false;
    bool enableRotation = false;
    std::vector<BrickShapeData> listShape;  // not filled: outlines are in Data::Brick().brickShape
};

struct BrickHpPosiData {
    BRICK_SHAPE type = BRICK_SHAPE::square;
    BRICK_ROTATION_TYPE rotation = BRICK_ROTATION_TYPE::ROTATION_0;
    platform::Vec3 posi;  // label position; z -4 keeps it in front of the brick
};

struct CoinPigLevelData {
    int32_t index = 0;
    int32_t level = 0;
    int32_t target_01 = 0;  // coins needed to break the bank
    int32_t target_02 = 0;  // capacity
    float bonus = 0;        // per cent, as in the table
};

struct CoinPigData {
    int32_t level = 0;
    int32_t target_01 = 0;
    int32_t target_02 = 0;
    float bonus = 0;
    int32_t prevCoin = 0;  // coins before the last addition
    SaveCoinPig* m_saveData = nullptr;
};

struct DailyBonusRewardData {
    int32_t index = 0;
    REWARD_TYPE type = REWARD_TYPE::ITEM;
    int32_t rewardIndex = 0;
    int32_t count = 0;
};

struct DailyBonusData {
    SaveDailyBonus* saveData = nullptr;
};

struct DailyFreeRewardData {
    int32_t index = 0;
    int32_t rewardCount = 0;  // gems
};

struct DailyFreeData {
    SaveDailyFree* saveData = nullptr;
};

struct HelpData {
    int32_t index = 0;
    std::string name;     // translation key of the title
    std::string explain;  // translation key of the text
};

struct ItemData {
    int32_t index = 0;
    ITEM_TYPE type = ITEM_TYPE::REDUCE_HP;
    int32_t price = 0;
    std::string name;
    std::string explain;
    int32_t openLevel = 0;
    bool isUseInfiniteInGuide = false;
    SaveItem* saveData = nullptr;
};

struct StartItemData {
    int32_t index = 0;
    START_ITEM_TYPE type = START_ITEM_TYPE::LASER;
    int32_t price = 0;
    std::string name;
    std::string explain;
    int32_t openLevel = 0;
    SaveStartItem* saveData = nullptr;
};

struct LevelData {
    int32_t level = 0;
    bool isHard = false;
    int32_t prevStarCount = 0;  // best stars before the last clear (for the result screen)
    SaveLevel* saveData = nullptr;
};

struct MusicData {
    int32_t index = 0;
    int32_t openLevel = 0;
    int32_t openGem = 0;
    SOUND_BGM_TYPE bgm = SOUND_BGM_TYPE::guitar_bgm1;
    SaveMusic* saveData = nullptr;
};

struct PassData {
    int32_t index = 0;
    int32_t level = 0;
    SavePass* saveData = nullptr;
};

struct PlayTimeData {
    int32_t index = 0;
    int32_t completeTime = 0;  // minutes
    int32_t reward = 0;        // gems
    SavePlayTime* saveData = nullptr;
};

struct RankData {
    int32_t rank = 0;
    std::string contry;  // flag name
    std::string name;
    int32_t lv = 0;
    int32_t star = 0;
};

struct SettingData {
    SaveSetting* saveData = nullptr;
};

struct UserData {
    SaveUserData* saveData = nullptr;
    SaveLocalUserData* saveLocalData = nullptr;
};
