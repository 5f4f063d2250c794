#pragma once
// The table records: one row of a game table, exactly as read from "Table/<file>". Field names
// are the JSON keys; a key missing from a row leaves the initial (zero) value.
#include <cstdint>
#include <string>

#include "tables/BrickTypes.h"
#include "tables/RewardType.h"
#include "tables/SoundTypes.h"

struct TableAchievementGameService {
    int32_t index = 0;
    std::string ios_id;  // achievement id on the other mobile platform
    std::string aos_id;  // achievement id on Android
    int32_t level = 0;   // the level whose clear earns it
};

struct TableBall {
    int32_t index = 0;             // ball skin id
    int32_t size = 0;              // 1 small, 2 medium, 3 large
    int32_t optionball_count = 0;  // extra balls this skin adds to the volley
    int32_t require_gemstone = 0;  // price; every ball is owned, so nothing charges it
};

struct TableBrick {
    int32_t index = 0;  // the BRICK_SHAPE this row describes
    std::string name;   // label only
    bool breachable = false;
    bool movedown = false;
    bool color_exchange = false;
    bool rotation = false;  // the shape exists in four rotations
};

// One vertex of a brick outline, relative to the brick's origin; the rows of one (type, rotation)
// form the outline in row order.
struct TableBrickShape {
    BRICK_SHAPE type = BRICK_SHAPE::square;
    BRICK_ROTATION_TYPE rotation = BRICK_ROTATION_TYPE::ROTATION_0;
    float x = 0;
    float y = 0;
};

// Where the hit-point label of a (type, rotation) sits, relative to the brick's origin.
struct TableBrickHpPosi {
    BRICK_SHAPE type = BRICK_SHAPE::square;
    BRICK_ROTATION_TYPE rotation = BRICK_ROTATION_TYPE::ROTATION_0;
    float x = 0;
    float y = 0;
};

struct TableCoinPig {
    int32_t index = 0;
    int32_t level = 0;
    int32_t minCount = 0;
    int32_t maxCount = 0;
    int32_t bonus_percent = 0;
};

struct TableDailyBonus {
    int32_t index = 0;  // day slot
    REWARD_TYPE type = REWARD_TYPE::ITEM;
    int32_t item_index = 0;  // item, start item or ball for those reward types
    int32_t reward_count = 0;
};

struct TableHelp {
    int32_t index = 0;
    std::string name_key;        // translation key of the page title
    std::string game_guide_key;  // translation key of the page text
};

struct TableItem {
    int32_t index = 0;  // ITEM_TYPE
    std::string name;   // translation key
    int32_t count = 0;  // count a new player starts with
    int32_t price = 0;  // gems
    int32_t openLevel = 0;
    bool infiniteGuide = false;
    std::string explain;  // translation key
};

struct TableStartItem {
    int32_t index = 0;  // START_ITEM_TYPE
    std::string name;
    int32_t count = 0;
    int32_t price = 0;
    int32_t openLevel = 0;
    std::string explain;
};

struct TableLevel {
    int32_t lv = 0;    // level number, from 1
    int32_t hard = 0;  // 1 marks a hard level
};

struct TableMusic {
    int32_t index = 0;
    int32_t required_level = 0;  // 0 = owned from the start
    int32_t required_gems = 0;
    SOUND_BGM_TYPE bgm_name = SOUND_BGM_TYPE::guitar_bgm1;
};

struct TablePass {
    int32_t index = 0;
    int32_t level = 0;
};

struct TablePlayTime {
    int32_t index = 0;
    int32_t complete_time = 0;  // minutes of play needed
    int32_t reward = 0;         // gems
};

struct TableDailyFreeReward {
    int32_t index = 0;
    int32_t reward_count = 0;
};
