#pragma once
// The process-wide save holders. Each holder field is bound to a save name (Save.h) and is
// replaced whole only by Save::LoadData, Save::LoadCloud and Save::Reset; after a replacement the
// runtime records must be rebuilt (Data::LoadData) before they are used again.
//
// Lists are std::deque: appending a record (the lookups below) never moves the records already
// there, so references held by runtime records stay valid until the next replacement.
#include <cstdint>
#include <deque>

#include "save/SaveRecords.h"

namespace Save {

template <class T>
using SaveList = std::deque<T>;

// Every lookup scans its list in order and returns the first record whose key matches; when none
// does it appends a new record (the record's new values) and returns that.

struct AchievementHolder {
    SaveList<SaveAchievement> saveAchievements;  // "achievement", cloud
    SaveAchievement& GetSaveAchievement(int32_t index);
};

struct BallHolder {
    SaveList<SaveBall> saveBalls;  // "ball", cloud
    SaveBall& GetSaveBall(int32_t index);
};

struct CoinPigHolder {
    SaveCoinPig saveCoinPig;  // "coinPig", cloud
};

struct DailyBonusHolder {
    SaveDailyBonus saveDailyBonus;  // "dailyBonus", local only
};

struct DailyFreeHolder {
    SaveDailyFree saveDailyFree;  // "dailyFree", cloud
};

struct ItemHolder {
    SaveList<SaveItem> itemSaves;            // "item", cloud
    SaveList<SaveStartItem> saveStartItems;  // "startItem", cloud
    // index and count of the item table row; a new record starts CLOSE with the row's count.
    SaveItem& GetSaveItem(int32_t index, int32_t count);
    SaveStartItem& GetSaveStartItem(int32_t index, int32_t count);
};

// The level list has no lookup here: the level builder of the runtime data has its own.
struct LevelHolder {
    SaveList<SaveLevel> levels;  // "level", cloud
};

struct MusicHolder {
    SaveList<SaveMusic> saveMusics;  // "music", cloud
    // index and required_level of the music table row; a new record is COMPLETE when the
    // track needs no level, else CLOSE.
    SaveMusic& GetSaveMusic(int32_t index, int32_t requiredLevel);
};

struct PassHolder {
    SaveList<SavePass> savePasses;  // "pass", cloud
    SavePass& GetSavePass(int32_t index);
};

struct PlayTimeHolder {
    SaveList<SavePlayTime> savePlayTimes;  // "playTime", cloud
    SavePlayTime& GetSavePlayTime(int32_t index);
};

struct SettingHolder {
    SaveSetting saveSetting;  // "setting", local only
};

struct ClassicHolder {
    SaveClassic saveClassic;  // "classic", cloud
};

struct UserDataHolder {
    SaveUserData userSave;            // "userData", cloud
    SaveLocalUserData localUserData;  // "localUserData", local only
};

AchievementHolder& Achievement();
BallHolder& Ball();
CoinPigHolder& CoinPig();
DailyBonusHolder& DailyBonus();
DailyFreeHolder& DailyFree();
ItemHolder& Item();
LevelHolder& Level();
MusicHolder& Music();
PassHolder& Pass();
PlayTimeHolder& PlayTime();
SettingHolder& Setting();
UserDataHolder& UserData();
ClassicHolder& Classic();

// A new setting record: the defaults with the device's language (DeviceLanguage.h).
SaveSetting NewSaveSetting();

}  // namespace Save
