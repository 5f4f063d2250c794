#pragma once
// A fresh game in the lobby for the menu popup tests (level list, music, help, settings, piggy
// bank, pass; screens/FreshGameFixture.h): the game's own tables and translation table, the local
// game service with its cloud folder in a second temporary folder, the popups registered, and
// recorders in place of the sound manager and analytics.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/HeadlessBackend.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PrefStore.h"
#include "platform/Screen.h"
#include "platform/Sprite.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerInit.h"
#include "save/DeviceLanguage.h"
#include "save/Save.h"
#include "screens/FreshGameFixture.h"
#include "screens/lobby/LobbyMenuScreens.h"
#include "screens/lobby/ShopRewardScreens.h"
#include "screens/round/RoundLinks.h"
#include "screens/round/RoundScreenTemplates.h"
#include "services/AnalyticsManager.h"
#include "services/Clock.h"
#include "services/GameServiceManager.h"
#include "services/ServiceOptions.h"
#include "shell/PopupBaseAnimation.h"
#include "shell/SoundFacade.h"
#include "shell/TranslateManager.h"
#include "shell/UIManager.h"
#include "support/TestSupport.h"
#include "tables/Data.h"
#include "tables/IngameData.h"
#include "tables/Table.h"

namespace lobby2test {

using namespace platform;

struct RecordingAnalytics : IAnalytics {
    std::vector<std::string>* lines;
    explicit RecordingAnalytics(std::vector<std::string>* out) : lines(out) {}
    void UseGem(const std::string& key) override { lines->push_back("UseGem " + key); }
    void GetGem(const std::string& key, const std::string& gem) override {
        lines->push_back("GetGem " + key + " " + gem);
    }
};

// What the sound manager was asked, with whether an effect could be heard (effects not muted).
struct RecordingSound : ISoundManager {
    struct Effect {
        SOUND_EFFECT_TYPE type;
        bool heard;
    };
    std::vector<Effect> effects;
    std::vector<SOUND_BGM_TYPE> tracks;
    bool bgmMuted = false;
    bool sfxMuted = false;
    void PlayBGM(SOUND_BGM_TYPE type) override { tracks.push_back(type); }
    void MuteBGM(bool isMute) override { bgmMuted = isMute; }
    void SetMuteSFX(bool isMute) override { sfxMuted = isMute; }
    void PlayEffectSound(SOUND_EFFECT_TYPE type) override { effects.push_back({type, !sfxMuted}); }
    int Count(SOUND_EFFECT_TYPE type) const {
        int n = 0;
        for (const Effect& e : effects) n += e.type == type;
        return n;
    }
};

using screenstest::At;

class LobbyMenuTest : public screenstest::FreshGameTest {
protected:
    void SetUp() override {
        FreshGameTest::SetUp();
        services::Options::SetCommandLine({.cloudDir = m_cloud.Path()});
        AnalyticsManager::SetImplementation(std::make_unique<RecordingAnalytics>(&events));
        SoundFacade::Set(&sound);
        TranslateManager::Instance().Init();
        Install(dataFolder());
        ShopRewardScreens::Register();
        RoundScreenTemplates::Register();
        LobbyMenuScreens::Register();
        Frame();
    }

    // An installation in its own data folder: the game's tables, a new save built on them, the
    // start-up bookkeeping, the local game service (signed out) and the saved language.
    static void Install(const std::filesystem::path& data) {
        DataFolder::SetOverride(data);
        PrefStore::Reload();
        Table::Reset();
        Save::Reset();
        Data::Reset();
        Data::ResetIngame();
        Controller::Reset();
        LoadGame();
        GameServiceManager::Init();
        TranslateManager::Instance().SetLanguageData(Data::Setting().settingData.saveData->language);
    }

    template <class T>
    static T* OpenAndWait() {
        T* popup = UIManager::Instance().OpenPopup<T>();
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        if constexpr (std::is_base_of_v<PopupBaseAnimation, T>) WaitOpen(popup);
        Frames(2);  // lists fill one frame after the opening
        return popup;
    }

    // Levels 1 .. last cleared with the given stars, the next one open, the rest locked.
    static void CompleteLevelsUpTo(int last, int stars = 3) {
        for (LevelData& level : Data::Level().levelDatas) {
            level.saveData->state = level.level <= last       ? LOCK_STATE::COMPLETE
                                    : level.level == last + 1 ? LOCK_STATE::OPEN
                                                              : LOCK_STATE::CLOSE;
            level.saveData->star = level.level <= last ? stars : 0;
        }
    }

    static std::string T(std::string_view key) { return TranslateManager::Instance().GetTranslateText(key); }
    const std::filesystem::path& otherDataFolder() const { return m_otherData.Path(); }

    std::vector<std::string> events;
    RecordingSound sound;

private:
    testsupport::TempDir m_otherData;
    testsupport::TempDir m_cloud;
};

}  // namespace lobby2test
