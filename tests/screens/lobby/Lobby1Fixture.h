#pragma once
// A fresh game in the lobby for the shop and reward popup tests: the game's own tables and
// translation table, a new save in a temporary data folder, the calendar clock pinned, the
// headless screen, the popups registered, and recorders in place of the sound manager and
// analytics. Adverts stay unloaded (the "no advert ready" paths) unless StartAds is called;
// the local provider then fills at once and its adverts reward after a fifth of a second.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/HeadlessBackend.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/PrefStore.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/ControllerInit.h"
#include "tables/IngameData.h"
#include "save/DeviceLanguage.h"
#include "save/Save.h"
#include "screens/lobby/ShopRewardScreens.h"
#include "screens/round/RoundLinks.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/Clock.h"
#include "services/LocalAdNetwork.h"
#include "services/ServiceOptions.h"
#include "shell/PopupBaseAnimation.h"
#include "shell/SoundFacade.h"
#include "shell/TranslateManager.h"
#include "shell/UIManager.h"
#include "support/TestSupport.h"
#include "tables/Data.h"
#include "tables/Table.h"

namespace lobby1test {

using namespace platform;

// Every named event as one line ("EnterShop", "GetGem dailyreward_20 20", ...).
struct RecordingAnalytics : IAnalytics {
    std::vector<std::string>* lines;
    explicit RecordingAnalytics(std::vector<std::string>* out) : lines(out) {}
    void EnterShop() override { lines->push_back("EnterShop"); }
    void UseGem(const std::string& key) override { lines->push_back("UseGem " + key); }
    void GetGem(const std::string& key, const std::string& gem) override {
        lines->push_back("GetGem " + key + " " + gem);
    }
    void ShowRewardAds(const std::string& key, const std::string& gem) override {
        lines->push_back("ShowRewardAds " + key + " " + gem);
    }
    void OpenPopup(AnalyticsManager::POPUP_TYPE, int32_t level) override {
        lines->push_back("OpenPopup " + std::to_string(level));
    }
    void ClickBuyPopup(AnalyticsManager::POPUP_TYPE, int32_t level) override {
        lines->push_back("ClickBuyPopup " + std::to_string(level));
    }
    void BuyCompletePopup(AnalyticsManager::POPUP_TYPE, int32_t level) override {
        lines->push_back("BuyCompletePopup " + std::to_string(level));
    }
    void ClickFreeGemInShop() override { lines->push_back("ClickFreeGemInShop"); }
};

struct RecordingSound : ISoundManager {
    std::vector<SOUND_EFFECT_TYPE> effects;
    void PlayEffectSound(SOUND_EFFECT_TYPE type) override { effects.push_back(type); }
    int Count(SOUND_EFFECT_TYPE type) const {
        int n = 0;
        for (SOUND_EFFECT_TYPE e : effects) n += e == type;
        return n;
    }
};

// 2026-03-10 (a Tuesday) at the given time of day, local.
inline DateTime At(int day, int hour, int minute = 0, int second = 0) {
    return *DateTime::FromCivil(2026, 3, day, hour, minute, second, 0, DateTimeKind::Local);
}

class LobbyPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Screen::Reset();
        Input::Reset();
        ui::EventSystem::Reset();
        Time::SetTimeScale(1);
        m_backend = std::make_unique<HeadlessBackend>(540, 960);
        World::Get().SetBackend(m_backend.get());
        DataFolder::SetOverride(m_data.Path());
        PrefStore::Reload();
        services::Options::SetCommandLine({});
        Save::SetDeviceLanguageProvider([] { return std::string("EN"); });
        services::Clock::SetFixedNow(At(10, 12));
        AnalyticsManager::SetImplementation(std::make_unique<RecordingAnalytics>(&events));
        SoundFacade::Set(&sound);

        Table::Reset();
        Table::LoadData();
        Save::Reset();
        Data::Reset();
        Data::LoadData();
        Data::ResetIngame();
        Controller::Reset();
        Controller::Init();
        TranslateManager::Reset();
        TranslateManager::Instance().Init();
        TranslateManager::Instance().SetLanguageData(LANGUAGE_TYPE::EN);
        RoundLinks::Reset();
        ShopRewardScreens::Register();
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
        SoundFacade::Set(nullptr);
        services::Options::SetCommandLine({});
        services::Clock::UseDeviceClock();
        Save::SetDeviceLanguageProvider(nullptr);
        PrefStore::DeleteAll();
        DataFolder::SetOverride({});
    }

    static void Frame(float dt = 1 / 60.f) { World::Get().RunFrame(dt); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames of real time (game time follows the time scale).
    static void RunSeconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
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
    static T* Open() {
        return UIManager::Instance().GetOpenPopup<T>();
    }
    // Runs until no popup of that class is open.
    template <class T>
    static bool WaitClosed(int maxFrames = 600) {
        return RunUntil([] { return UIManager::Instance().GetOpenPopup<T>() == nullptr; }, maxFrames);
    }

    // Starts the advert facade on the local provider and waits until the rewarded slot is loaded.
    static void StartAds() {
        services::LocalAdNetwork::Get().Configure({0.05, 0.2, 0.1});
        AdManager::Instance().Init(AdsSetting::Load());
        ASSERT_TRUE(RunUntil([] {
            return AdManager::Instance().GetRewardState(REWARD_AD_TYPE::NORMAL) ==
                   REWARD_AD_STATE::LOAD_SUCCESS;
        }));
    }
    // Watches the advert on screen: to its reward unless early, then closes it.
    static void WatchAdvert(bool early = false) {
        auto& network = services::LocalAdNetwork::Get();
        ASSERT_TRUE(RunUntil([&] { return network.session() && network.session()->opened(); }));
        if (!early) ASSERT_TRUE(RunUntil([&] { return network.session()->rewardEarned(); }));
        network.session()->RequestClose();
        ASSERT_TRUE(RunUntil([&] { return !network.IsShowingFullScreen(); }));
        Frames(2);  // the callbacks arrive one frame later
    }

    // The text of the key in the current language; a key the table lacks fails the test, so a
    // comparison never passes on two "No Key_" texts.
    static std::string Tr(std::string_view key) {
        std::string text = TranslateManager::Instance().GetTranslateText(key);
        EXPECT_FALSE(text.starts_with("No Key_")) << "the translation table has no " << key;
        return text;
    }
    static SaveUserData& User() { return *Data::User().userData.saveData; }
    static SaveLocalUserData& Local() { return *Data::User().userData.saveLocalData; }
    static bool Shown(const Node* node) { return node && node->activeInHierarchy(); }

    std::vector<std::string> events;
    RecordingSound sound;

private:
    std::unique_ptr<HeadlessBackend> m_backend;
    testsupport::TempDir m_data;
};

}  // namespace lobby1test
