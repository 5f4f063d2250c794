/*
 * Gives the save tests one way to set, copy and compare the state of the holders, which lives
 * behind functions of Save and so outlasts a single test. SetUp points the data folder at a
 * temporary folder and resets that state, and TearDown resets it again. A typical test calls
 * FillAll, takes a Snapshot, saves, calls Restart, loads and compares a second Snapshot with the
 * first.
 */
#pragma once
// A fresh save store for each test: its own data folder and preference store, a fixed time zone
// (POSIX rule, needs no zone files) and a fixed device language, and every holder at its new
// value. FillAll() puts distinct values into every holder field; Snapshot compares all of them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/DataFolder.h"
#include "platform/PrefStore.h"
#include "save/DeviceLanguage.h"
#include "save/Save.h"
#include "save/SaveHolders.h"
#include "support/TestSupport.h"

namespace savetest {

inline const char* const kSaveNames[] = {"achievement", "ball",      "coinPig",  "dailyBonus",    "dailyFree",
                                         "item",        "startItem", "level",    "music",         "pass",
                                         "playTime",    "setting",   "userData", "localUserData", "classic"};
// The order counts: a test compares the keys of a written blob with this list one by one.
inline const char* const kCloudNames[] = {"achievement", "ball",      "coinPig",  "dailyFree",
                                          "item",        "startItem", "level",    "music",
                                          "pass",        "playTime",  "userData", "classic"};

// Every holder field, copied.
struct Snapshot {
    Save::SaveList<SaveAchievement> achievements;
    Save::SaveList<SaveBall> balls;
    SaveCoinPig coinPig;
    SaveDailyBonus dailyBonus;
    SaveDailyFree dailyFree;
    Save::SaveList<SaveItem> items;
    Save::SaveList<SaveStartItem> startItems;
    Save::SaveList<SaveLevel> levels;
    Save::SaveList<SaveMusic> musics;
    Save::SaveList<SavePass> passes;
    Save::SaveList<SavePlayTime> playTimes;
    SaveSetting setting;
    SaveUserData userData;
    SaveLocalUserData localUserData;
    SaveClassic classic;

    // The initializers follow the order of the members. A member added at the end of the struct
    // but not here would still compile, hold its default in both snapshots and compare equal.
    static Snapshot Take() {
        return {Save::Achievement().saveAchievements,
                Save::Ball().saveBalls,
                Save::CoinPig().saveCoinPig,
                Save::DailyBonus().saveDailyBonus,
                Save::DailyFree().saveDailyFree,
                Save::Item().itemSaves,
                Save::Item().saveStartItems,
                Save::Level().levels,
                Save::Music().saveMusics,
                Save::Pass().savePasses,
                Save::PlayTime().savePlayTimes,
                Save::Setting().saveSetting,
                Save::UserData().userSave,
                Save::UserData().localUserData,
                Save::Classic().saveClassic};
    }
    bool operator==(const Snapshot&) const = default;
};

// The fraction counts ticks of 100 nanoseconds, so 2'500'000 is a quarter of a second. The result
// of FromCivil is dereferenced at once, so the parts must form a real date.
inline DateTime Date(int y, int mo, int d, int h, int mi, int s, int64_t fraction, DateTimeKind kind) {
    return *DateTime::FromCivil(y, mo, d, h, mi, s, fraction, kind);
}

// Distinct, non-default values in every field of every holder; `seed` varies them. The golden
// files in tests/fixtures/nrbf/save hold FillAll(0): change it and they must be regenerated.
inline void FillAll(int seed = 0) {
    // The seed shifts some record keys, so it must not make two alike: 3 would repeat achievement
    // 4, and 6 would repeat ball 7.
    Save::Achievement().saveAchievements = {{1 + seed, 2, 3}, {4, 5, 6}};
    Save::Ball().saveBalls = {
        {0, BALL_STATE::GET, true}, {1 + seed, BALL_STATE::OPEN, false}, {7, BALL_STATE::CLOSE, false}};
    Save::CoinPig().saveCoinPig = {2, 45 + seed, Date(2024, 3, 5, 14, 7, 9, 2'500'000, DateTimeKind::Local),
                                   true};
    Save::DailyBonus().saveDailyBonus = {true, 6 + seed};
    Save::DailyFree().saveDailyFree = {3 + seed};
    Save::Item().itemSaves = {{0, LOCK_STATE::OPEN, 3 + seed, 1}, {3, LOCK_STATE::COMPLETE, 0, 0}};
    Save::Item().saveStartItems = {{2, LOCK_STATE::OPEN, 1, 2 + seed}};
    Save::Level().levels.clear();
    // Stars stay within the accepted 0 to 3: with seed 0, level 3 has 3 stars and level 4 has 0.
    for (int32_t lv = 1; lv <= 30; ++lv)
        Save::Level().levels.push_back(
            {lv, (lv + seed) % 4, lv < 20 ? LOCK_STATE::COMPLETE : LOCK_STATE::OPEN, lv == 20});
    Save::Music().saveMusics = {{0, LOCK_STATE::COMPLETE}, {1 + seed, LOCK_STATE::OPEN}};
    Save::Pass().savePasses = {{1, true, false}, {2 + seed, false, true}};
    Save::PlayTime().savePlayTimes = {{0, REWARD_STATE::COMPLETE}, {1 + seed, REWARD_STATE::ENABLE_REWARD}};
    Save::Setting().saveSetting = {true, false, true, seed % 2 ? LANGUAGE_TYPE::TH : LANGUAGE_TYPE::JA,
                                   seed % 2 == 1};
    // A fallback test searches the saved file for 1200, 40 and 19 as twelve consecutive bytes, so
    // with seed 0 these three must keep their values and order.
    Save::UserData().userSave = {1200 + seed, 40, 19, 15, 3, 0, 2};
    Save::UserData().localUserData = {Date(2024, 3, 5, 0, 0, 0, 0, DateTimeKind::Local),
                                      DateTime::MinValue(),
                                      Date(2024, 3, 5, 18, 30, 0, 1234567, DateTimeKind::Local),
                                      Date(2024, 3, 5, 9, 30, 0, 0, DateTimeKind::Utc),
                                      Date(2023, 12, 31, 23, 59, 59, 9'999'999, DateTimeKind::Unspecified),
                                      false,
                                      seed % 2 == 0,
                                      true,
                                      true,
                                      false,
                                      seed % 2 == 1};
    Save::Classic().saveClassic = {57 + seed, 98765};
}

class SaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old value is copied before setenv may overwrite the text it points to. In a POSIX
        // rule the sign is reversed, so KST-9 means nine hours ahead of UTC.
        if (const char* tz = std::getenv("TZ")) m_oldTz = tz;
        ::setenv("TZ", "KST-9", 1);
        ::tzset();
        // The override must come before Reload, or the preference store would be read from another
        // folder.
        platform::DataFolder::SetOverride(m_dir.Path());
        platform::PrefStore::Reload();
        // Set before Reset, because a new setting record takes its language from this provider.
        Save::SetDeviceLanguageProvider([] { return std::string("KO"); });
        Save::Reset();
    }
    void TearDown() override {
        Save::SetDeviceLanguageProvider(nullptr);
        Save::Reset();
        platform::PrefStore::DeleteAll();
        if (m_oldTz)
            ::setenv("TZ", m_oldTz->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

    std::filesystem::path File(const std::string& name) const { return Save::SaveFilePath(name); }

    // Forgets the in-memory state as a restart would: holders new, preference store re-read.
    void Restart() {
        // A preference set without PrefStore::Save is lost in a restart, so tests either save it
        // first or set it after this call.
        Save::Reset();
        platform::PrefStore::Reload();
    }

    testsupport::TempDir m_dir;
    std::optional<std::string> m_oldTz;
};

}  // namespace savetest
