#pragma once
// A fresh game state on the small tables of tests/fixtures/progression: tables loaded, an empty
// save in a temporary data folder, runtime data built, the clock pinned, and recording stand-ins
// for analytics, game services, the device, sound and translation.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/PrefStore.h"
#include "platform/ProcessState.h"
#include "platform/Resources.h"
#include "progression/ControllerInit.h"
#include "save/DeviceLanguage.h"
#include "save/Save.h"
#include "save/SaveHolders.h"
#include "services/AnalyticsManager.h"
#include "services/Clock.h"
#include "services/GameServiceManager.h"
#include "services/NativeManager.h"
#include "shell/SoundFacade.h"
#include "shell/TranslateFacade.h"
#include "support/TestSupport.h"
#include "tables/Data.h"
#include "tables/IngameData.h"
#include "tables/Table.h"

namespace progressiontest {

// Every event as one line ("LevelComplete 15", "UseGem music_1", ...).
struct RecordingAnalytics : IAnalytics {
    // Not owned: it points at the fixture's events, so the recorder must be replaced before the
    // fixture goes away. ResetAll in TearDown does that.
    std::vector<std::string>* lines;
    explicit RecordingAnalytics(std::vector<std::string>* out) : lines(out) {}
    void UseGem(const std::string& key) override { lines->push_back("UseGem " + key); }
    void GetGem(const std::string& key, const std::string& gem) override {
        lines->push_back("GetGem " + key + " " + gem);
    }
    void LevelComplete(int32_t level) override { lines->push_back("LevelComplete " + std::to_string(level)); }
    // Enum values are written as numbers, so expected lines change if the enumerators are
    // reordered.
    void GetItem(ITEM_TYPE type, int32_t count) override {
        lines->push_back("GetItem " + std::to_string(static_cast<int>(type)) + " " + std::to_string(count));
    }
    void UseItem(ITEM_TYPE type, int32_t count) override {
        lines->push_back("UseItem " + std::to_string(static_cast<int>(type)) + " " + std::to_string(count));
    }
    void EquipStartItem(int32_t level, START_ITEM_TYPE type) override {
        lines->push_back("EquipStartItem " + std::to_string(level) + " " +
                         std::to_string(static_cast<int>(type)));
    }
    // Writes one line for the whole list, keeping its order; an empty list leaves just the level.
    void UseStartItem(int32_t level, const std::vector<START_ITEM_TYPE>& list) override {
        std::string line = "UseStartItem " + std::to_string(level);
        for (auto type : list) line += " " + std::to_string(static_cast<int>(type));
        lines->push_back(line);
    }
};

struct RecordingGameService : IGameService {
    std::vector<std::string>* lines;
    explicit RecordingGameService(std::vector<std::string>* out) : lines(out) {}
    void ReportAchievemnet(const std::string& id) override { lines->push_back("Achievement " + id); }
    // The leaderboard's id is dropped, so a line shows the score but not which board received it.
    void ReportLeaderboard(int64_t score, const std::string&) override {
        lines->push_back("Leaderboard " + std::to_string(score));
    }
};

// SetUp does not install this one; a test that depends on the country has to do so itself.
struct FixedCountry : INative {
    std::string country;
    explicit FixedCountry(std::string code) : country(std::move(code)) {}
    std::string GetCountryCode() override { return country; }
};

struct RecordingSound : ISoundManager {
    // Keeps every request in order, including repeated ones, while the two mute flags hold only
    // the latest value.
    std::vector<SOUND_BGM_TYPE> played;
    bool bgmMuted = false;
    bool sfxMuted = false;
    void PlayBGM(SOUND_BGM_TYPE type) override { played.push_back(type); }
    void MuteBGM(bool isMute) override { bgmMuted = isMute; }
    void SetMuteSFX(bool isMute) override { sfxMuted = isMute; }
};

struct RecordingTranslate : ITranslateManager {
    std::vector<LANGUAGE_TYPE> languages;
    bool changeFont = false;
    void SetLanguageData(LANGUAGE_TYPE language) override { languages.push_back(language); }
    void SetChangeFont(bool isEnable) override { changeFont = isEnable; }
};

// 2026-03-10 (a Tuesday) at the given time of day, local.
inline DateTime At(int day, int hour, int minute = 0, int second = 0) {
    return *DateTime::FromCivil(2026, 3, day, hour, minute, second, 0, DateTimeKind::Local);
}

class ProgressionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first, so that listeners and data left by an earlier test cannot reach this one.
        platform::ProcessState::ResetAll();
        // Remembered so that TearDown can give the process its own resource roots back.
        m_roots = platform::Resources::Roots();
        platform::Resources::SetRoots({testsupport::Fixture("progression")});
        // Must come before the Reload below, which would otherwise read preferences from the
        // folder used until now.
        platform::DataFolder::SetOverride(m_dir.Path());
        platform::PrefStore::Reload();
        Save::SetDeviceLanguageProvider([] { return std::string("EN"); });
        services::Clock::SetFixedNow(At(10, 12));
        AnalyticsManager::SetImplementation(std::make_unique<RecordingAnalytics>(&events));
        GameServiceManager::SetImplementation(std::make_unique<RecordingGameService>(&events));
        SoundFacade::Set(&sound);
        TranslateFacade::Set(&translate);

        // The runtime data is built from the tables, so they have to be loaded first.
        Table::LoadData();
        Data::LoadData();
    }

    void TearDown() override {
        // Drops the implementations and listeners while the members they point to still exist.
        platform::ProcessState::ResetAll();
        TranslateFacade::Set(nullptr);
        // Has to run while the folder override is in place; after the next line it would delete
        // preferences outside the temporary folder.
        platform::PrefStore::DeleteAll();
        platform::DataFolder::SetOverride({});
        platform::Resources::SetRoots(m_roots);
    }

    // Saves, forgets everything in memory as quitting would, and starts again from the files:
    // save holders read back, runtime data rebuilt, the start-up bookkeeping run.
    void QuitAndRestart() {
        // A failed assertion here leaves only this helper, not the calling test, which then goes
        // on with the state it had.
        ASSERT_TRUE(Save::SaveData());
        Save::Reset();
        Data::Reset();
        platform::PrefStore::Reload();
        Save::LoadData();
        Data::LoadData();
        Controller::Init();
    }

    // Looks the record up on every call, so it is right again after QuitAndRestart; a reference
    // kept from before the restart is not.
    static SaveUserData& User() { return *Data::User().userData.saveData; }
    static SaveLocalUserData& Local() { return *Data::User().userData.saveLocalData; }
    // The level must be in the table, since the lookup result is dereferenced without a check.
    static SaveLevel& LevelSave(int level) { return *Data::Level().GetLevelData(level)->saveData; }

    // Levels 1 .. last COMPLETE with the given stars, the next one OPEN.
    static void CompleteLevelsUpTo(int last, int stars = 3) {
        // Writes the level records only: counters such as clearLevel, the item unlocks and the
        // events stay as they were. With last = 0, level 1 is OPEN and all others are CLOSE.
        // Levels above last keep the stars they had.
        for (auto& level : Data::Level().levelDatas) {
            if (level.level <= last) {
                level.saveData->state = LOCK_STATE::COMPLETE;
                level.saveData->star = stars;
            } else {
                level.saveData->state = level.level == last + 1 ? LOCK_STATE::OPEN : LOCK_STATE::CLOSE;
            }
        }
    }

    std::vector<std::string> events;
    RecordingSound sound;
    RecordingTranslate translate;

private:
    testsupport::TempDir m_dir;
    std::vector<std::filesystem::path> m_roots;
};

}  // namespace progressiontest
