#pragma once
// The save records: everything the player owns or has reached. Fields are in file order (the
// order of the binary files and of the JSON copies); the initialisers are the values of a newly
// created record. Runtime records keep pointers or references to these, so the holders keep them
// in containers whose elements do not move when records are appended (see SaveHolders.h).
#include <cstdint>

#include "save/BallState.h"
#include "save/DateTime.h"
#include "save/LanguageType.h"
#include "save/LockState.h"
#include "save/RewardState.h"

// Stored and carried by the cloud copy; no part of the game fills it.
struct SaveAchievement {
    int32_t index = 0;
    int32_t rewardCount = 0;
    int32_t achievementCount = 0;

    bool operator==(const SaveAchievement&) const = default;
};

struct SaveBall {
    int32_t index = 0;  // ball id of the ball table
    BALL_STATE state = BALL_STATE::CLOSE;
    bool isSelect = false;  // the ball the player plays with

    bool operator==(const SaveBall&) const = default;
};

struct SaveCoinPig {
    int32_t index = 0;    // current piggy-bank level row
    int32_t coin = 0;     // coins in the bank
    DateTime deleteTime;  // when the filled bank expires
    bool isEnableShowFullPopup = false;

    bool operator==(const SaveCoinPig&) const = default;
};

struct SaveDailyBonus {
    bool enableReward = false;  // today's bonus can be collected
    int32_t nextReward = 0;     // index of the next bonus row

    bool operator==(const SaveDailyBonus&) const = default;
};

struct SaveDailyFree {
    int32_t rewardCount = 0;  // daily free rewards taken today

    bool operator==(const SaveDailyFree&) const = default;
};

struct SaveItem {
    int32_t index = 0;  // ITEM_TYPE
    LOCK_STATE state = LOCK_STATE::CLOSE;
    int32_t count = 0;
    int32_t prevAddCount = 0;  // earned but not yet shown

    bool operator==(const SaveItem&) const = default;
};

struct SaveStartItem {
    int32_t index = 0;  // START_ITEM_TYPE
    LOCK_STATE state = LOCK_STATE::CLOSE;
    int32_t count = 0;
    int32_t prevAddCount = 0;

    bool operator==(const SaveStartItem&) const = default;
};

struct SaveLevel {
    int32_t level = 0;
    int32_t star = 0;  // best stars 0-3; 0 means never cleared
    LOCK_STATE state = LOCK_STATE::CLOSE;
    bool enableAdsSplash = false;  // the next attempt offers the splash for a rewarded advert

    bool operator==(const SaveLevel&) const = default;
};

struct SaveMusic {
    int32_t index = 0;
    LOCK_STATE state = LOCK_STATE::CLOSE;

    bool operator==(const SaveMusic&) const = default;
};

struct SavePass {
    int32_t index = 0;
    bool getPremium = false;
    bool getFree = false;

    bool operator==(const SavePass&) const = default;
};

struct SavePlayTime {
    int32_t index = 0;
    REWARD_STATE state = REWARD_STATE::WAIT;

    bool operator==(const SavePlayTime&) const = default;
};

// A new record takes the device language (Save::NewSaveSetting); EN is only the fallback.
struct SaveSetting {
    bool EnableBGM = false;
    bool EnableSFX = true;
    bool EnablePush = false;
    LANGUAGE_TYPE language = LANGUAGE_TYPE::EN;
    bool EnableReduceMotion = false;  // no camera shake, soft and rare flashes; older files: off

    bool operator==(const SaveSetting&) const = default;
};

struct SaveUserData {
    int32_t gem = 0;               // gems owned
    int32_t prevGem = 0;           // gems earned but not yet added to gem
    int32_t clearLevel = 0;        // number of levels cleared
    int32_t rewardClearLevel = 0;  // level-clear bonus progress
    int32_t additiveBall = 0;      // extra balls earned
    int32_t eventStarCount = 0;    // always 0
    int32_t selectMusic = 0;       // index of the chosen track

    bool operator==(const SaveUserData&) const = default;
};

// The classic mode's bests. Older saves have no such record and start from 0.
struct SaveClassic {
    int32_t bestTurn = 0;   // the highest turn reached in a classic round
    int32_t bestScore = 0;  // the highest score of a classic round

    bool operator==(const SaveClassic&) const = default;
};

struct SaveLocalUserData {
    DateTime lastLoginDate;       // start of the last day on which the day-change rules ran
    DateTime lobbyAdsRewardTime;  // stored; no reward uses it
    DateTime shopAdsRewardTime;   // when each advert reward becomes available again
    DateTime shopPopupAdsRewardTime;
    DateTime ingameItemShopAdsTime;
    bool isShowChangeBricks = false;   // always false
    bool isShowBallSkinPopup = false;  // the ball-skin guide has been shown today
    bool isShowReviewPopup = false;
    bool isShowSplashTutorial = false;
    bool isFirstPlay = true;      // the game has never been started
    bool isEnableFreeGem = true;  // the shop's daily free gems are available

    bool operator==(const SaveLocalUserData&) const = default;
};
