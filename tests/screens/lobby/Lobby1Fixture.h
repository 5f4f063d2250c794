#pragma once
// A fresh game in the lobby for the shop and reward popup tests (screens/FreshGameFixture.h): the
// game's own tables and translation table, the popups registered, and recorders in place of the
// sound manager and analytics. Adverts stay unloaded (the "no advert ready" paths) unless StartAds is called;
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
#include "save/DeviceLanguage.h"
#include "save/Save.h"
#include "screens/FreshGameFixture.h"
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
#include "tables/IngameData.h"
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

using screenstest::At;

class LobbyPopupTest : public screenstest::FreshGameTest {
protected:
    void SetUp() override {
        FreshGameTest::SetUp();
        AnalyticsManager::SetImplementation(std::make_unique<RecordingAnalytics>(&events));
        SoundFacade::Set(&sound);
        LoadGame();
        TranslateManager::Instance().Init();
        TranslateManager::Instance().SetLanguageData(LANGUAGE_TYPE::EN);
        ShopRewardScreens::Register();
        Frame();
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
    std::vector<std::string> events;
    RecordingSound sound;
};

}  // namespace lobby1test
