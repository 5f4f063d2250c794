#pragma once
// A fresh game in the lobby for the menu popup tests (level list, music, help, settings, piggy
// bank, pass): the game's own tables and translation table, a new save in a temporary data
// folder, the local game service with its cloud folder in a second temporary folder, the
// calendar clock pinned, the headless screen, the popups registered, and recorders in place of
// the sound manager and analytics.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/HeadlessBackend.h"
#include "platform/Log.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/PrefStore.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/Sprite.h"
#include "platform/ui/Text.h"
#include "progression/ControllerInit.h"
#include "progression/ControllerIngame.h"
#include "tables/IngameData.h"
#include "save/DeviceLanguage.h"
#include "save/Save.h"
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

// 2026-03-10 (a Tuesday) at the given time of day, local.
inline DateTime At(int day, int hour, int minute = 0, int second = 0) {
    return *DateTime::FromCivil(2026, 3, day, hour, minute, second, 0, DateTimeKind::Local);
}

class LobbyMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Screen::Reset();
        Input::Reset();
        ui::EventSystem::Reset();
        Time::SetTimeScale(1);
        m_backend = std::make_unique<HeadlessBackend>(540, 960);
        World::Get().SetBackend(m_backend.get());
        services::Options::SetCommandLine({.cloudDir = m_cloud.Path()});
        Save::SetDeviceLanguageProvider([] { return std::string("EN"); });
        services::Clock::SetFixedNow(At(10, 12));
        AnalyticsManager::SetImplementation(std::make_unique<RecordingAnalytics>(&events));
        SoundFacade::Set(&sound);
        TranslateManager::Reset();
        TranslateManager::Instance().Init();
        Install(m_data.Path());
        RoundLinks::Reset();
        ShopRewardScreens::Register();
        RoundScreenTemplates::Register();
        LobbyMenuScreens::Register();
        Frame();
    }

    void TearDown() override {
        World::Reset();
        World::Get().SetBackend(nullptr);
        m_backend.reset();
        Input::Reset();
        ui::EventSystem::Reset();
        Screen::Reset();
        Time::SetTimeScale(1);
        RoundLinks::Reset();
        Controller::Reset();
        Data::ResetIngame();
        Save::Reset();
        Data::Reset();
        Table::Reset();
        TranslateManager::Reset();
        AnalyticsManager::SetImplementation(nullptr);
        GameServiceManager::SetImplementation(nullptr);
        SoundFacade::Set(nullptr);
        services::Options::SetCommandLine({});
        services::Clock::UseDeviceClock();
        Save::SetDeviceLanguageProvider(nullptr);
        PrefStore::DeleteAll();
        DataFolder::SetOverride({});
    }

    // An installation in its own data folder: the game's tables, a new save built on them, the
    // start-up bookkeeping, the local game service (signed out) and the saved language.
    static void Install(const std::filesystem::path& data) {
        DataFolder::SetOverride(data);
        PrefStore::Reload();
        Table::Reset();
        Table::LoadData();
        Save::Reset();
        Data::Reset();
        Data::LoadData();
        Data::ResetIngame();
        Controller::Reset();
        Controller::Init();
        GameServiceManager::Init();
        TranslateManager::Instance().SetLanguageData(Data::Setting().settingData.saveData->language);
    }

    static void Frame(float dt = 1 / 60.f) { World::Get().RunFrame(dt); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    static bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }

    // A press and release in the middle of the button, as a player's tap.
    static void Tap(ui::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->node()->activeInHierarchy()) << button->node()->name() << " is not shown";
        const Vec2 point = ui::RectTransform::Of(button->node())->ScreenBounds().Center();
        Input::QueuePointerDown(point);
        Frame();
        Input::QueuePointerUp(point);
        Frame();
    }
    // Runs until the popup's open animation has ended (its buttons are wired then).
    static void WaitOpen(PopupBaseAnimation* popup) {
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(RunUntil([popup] { return popup->popupState == POPUP_ANIMATION_STATE::OPEN_COMPLETE; }));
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
    template <class T>
    static T* Open() {
        return UIManager::Instance().GetOpenPopup<T>();
    }
    template <class T>
    static bool WaitClosed(int maxFrames = 600) {
        return RunUntil([] { return UIManager::Instance().GetOpenPopup<T>() == nullptr; }, maxFrames);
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
    static SaveUserData& User() { return *Data::User().userData.saveData; }
    static SaveLocalUserData& Local() { return *Data::User().userData.saveLocalData; }
    static bool Shown(const Node* node) { return node && node->activeInHierarchy(); }

    const std::filesystem::path& dataFolder() const { return m_data.Path(); }
    const std::filesystem::path& otherDataFolder() const { return m_otherData.Path(); }

    std::vector<std::string> events;
    RecordingSound sound;

private:
    testsupport::TempDir m_data;
    testsupport::TempDir m_otherData;
    testsupport::TempDir m_cloud;
    std::unique_ptr<HeadlessBackend> m_backend;
};

}  // namespace lobby2test
