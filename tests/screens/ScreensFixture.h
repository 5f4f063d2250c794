#pragma once
// Round screens played headless through their own buttons (screens/FreshGameFixture.h): the real
// tables, translations and sprites, a few small level maps of tests/fixtures/screens (they replace
// the real maps of those levels), and the game scene as the app builds it (field, HUD and the
// round's screens). Buttons are pressed by node path, as the
// scripted driver does; a press fails when the button is missing, hidden or not interactable.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/HeadlessBackend.h"
#include "platform/Input.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerInit.h"
#include "round/GameBallManager.h"
#include "round/GameManager.h"
#include "round/RoundScreens.h"
#include "round/SceneGame.h"
#include "save/DateTime.h"
#include "save/DeviceLanguage.h"
#include "save/Save.h"
#include "save/SaveHolders.h"
#include "screens/FreshGameFixture.h"
#include "screens/round/RoundLinks.h"
#include "screens/round/RoundScreenTemplates.h"
#include "services/AnalyticsManager.h"
#include "services/Clock.h"
#include "shell/PopupBaseAnimation.h"
#include "shell/PopupByName.h"
#include "shell/SceneBase.h"
#include "shell/SoundManager.h"
#include "shell/TranslateManager.h"
#include "shell/UIManager.h"
#include "support/TestSupport.h"
#include "tables/Data.h"
#include "tables/IngameData.h"
#include "tables/SoundTypes.h"
#include "tables/Table.h"

namespace screenstest {

using namespace platform;

// The analytics events the screens report, as "Name arg arg".
struct RecordingAnalytics : IAnalytics {
    std::vector<std::string>* lines;
    explicit RecordingAnalytics(std::vector<std::string>* out) : lines(out) {}
    void UseGem(const std::string& key) override { lines->push_back("UseGem " + key); }
    void LevelFail(int32_t level) override { lines->push_back("LevelFail " + std::to_string(level)); }
    void ClickHelp(int32_t level) override { lines->push_back("ClickHelp " + std::to_string(level)); }
    void ShowRewardAds(const std::string& key, const std::string& level) override {
        lines->push_back("ShowRewardAds " + key + " " + level);
    }
};

class ScreensTest : public FreshGameTest {
protected:
    void SetUp() override {
        FreshGameTest::SetUp();
        m_roots = Resources::Roots();
        std::vector<std::filesystem::path> roots{testsupport::Fixture("screens")};
        roots.insert(roots.end(), m_roots.begin(), m_roots.end());
        Resources::SetRoots(roots);
        AnalyticsManager::SetImplementation(std::make_unique<RecordingAnalytics>(&events));
        Random::Seed(20260310);
        LoadGame();
        TranslateManager::Instance().Init();
        TranslateManager::Instance().SetLanguageData(LANGUAGE_TYPE::EN);
        SoundManager::Instance().Init();
        RoundScreenTemplates::Register();
        // The one-time ball-skin hint belongs to the lobby's screens; these tests do without it.
        Data::User().userData.saveLocalData->isShowBallSkinPopup = true;
    }

    void TearDown() override {
        FreshGameTest::TearDown();
        Resources::SetRoots(m_roots);
    }

    // Runs frames until the condition holds; false when `seconds` of frames passed first.
    static bool RunUntil(const std::function<bool()>& done, double seconds) {
        const int limit = static_cast<int>(seconds / kFrame) + 1;
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    static bool RunUntilState(GAME_STATE state, double seconds) {
        return RunUntil([state] { return Data::Ingame().m_state == state; }, seconds);
    }

    // --- popups and scenes --------------------------------------------------------------------
    static PopupBase* Open(const std::string& className) { return PopupByName::FindOpen(className); }
    // Open and done with its opening animation (its buttons act).
    static bool FullyOpen(const std::string& className) {
        auto* popup = dynamic_cast<PopupBaseAnimation*>(Open(className));
        return popup && popup->popupState == POPUP_ANIMATION_STATE::OPEN_COMPLETE;
    }
    static bool RunUntilOpen(const std::string& className, double seconds = 3) {
        return RunUntil([&] { return FullyOpen(className); }, seconds);
    }
    static bool RunUntilClosed(const std::string& className, double seconds = 3) {
        return RunUntil([&] { return Open(className) == nullptr; }, seconds);
    }
    static std::vector<std::string> OpenNames() {
        std::vector<std::string> names;
        for (const auto& entry : UIManager::Instance().openPopups())
            if (PopupBase* popup = entry.popupBase.get()) names.push_back(popup->node()->name());
        return names;
    }
    // The loaded scene's root name ("SceneGame", "SceneLobby"), "" between scenes.
    static std::string Scene() {
        for (const auto& root : World::Get().roots())
            if (!root->IsDestroyed() && !root->IsPersistent() && root->GetBehaviour<SceneBase>())
                return root->name();
        return "";
    }
    static bool RunUntilScene(const std::string& name, double seconds = 5) {
        return RunUntil(
            [&] {
                return Scene() == name &&
                       UIManager::Instance().sceneFadeState() == UIManager::FADE_STATE::NONE;
            },
            seconds);
    }

public:
    // --- pressing buttons by path -------------------------------------------------------------
    // A path starts with a popup class ("UIPopupReady/Body/m_btnPlay") or a scene root
    // ("SceneGame/UIIngame/UIIngameTop/m_btnPause").
    static Node* Find(const std::string& path) {
        const size_t slash = path.find('/');
        const std::string head = path.substr(0, slash);
        const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
        for (const auto& entry : UIManager::Instance().cachedPopups())
            if (PopupBase* popup = entry.popupBase.get(); popup && popup->node()->name() == head)
                return rest.empty() ? popup->node() : popup->node()->Find(rest);
        for (const auto& root : World::Get().roots())
            if (!root->IsDestroyed() && root->name() == head)
                return rest.empty() ? root.get() : root->Find(rest);
        return nullptr;
    }
    // Empty when pressed; else why it could not be.
    static std::string TryPress(const std::string& path) {
        Node* node = Find(path);
        if (!node) return "no node at " + path;
        if (!node->activeInHierarchy()) return path + " is hidden";
        auto* button = node->GetBehaviour<ui::Button>();
        if (!button) return path + " is not a button";
        if (!button->IsInteractable()) return path + " is not interactable";
        ui::PointerEventData data;
        if (auto* rect = ui::RectTransform::Of(node)) data.position = rect->ScreenBounds().Center();
        data.pressPosition = data.position;
        data.eligibleForClick = true;
        data.hit = node;
        data.pointerPress = node;
        button->OnPointerClick(data);
        return {};
    }
    static void Press(const std::string& path) {
        const std::string failed = TryPress(path);
        ASSERT_TRUE(failed.empty()) << failed;
    }

protected:
    // --- the round ----------------------------------------------------------------------------
    GameManager* Manager() const {
        Node* root = World::Get().FindRoot("SceneGame");
        return root ? root->GetBehaviourInChildren<GameManager>() : nullptr;
    }
    GameBallManager* Balls() const {
        Node* root = World::Get().FindRoot("SceneGame");
        return root ? root->GetBehaviourInChildren<GameBallManager>() : nullptr;
    }
    // Aims straight up from the launch point and releases (world points through the camera).
    void ShootUp() {
        GameBallManager* balls = Balls();
        ASSERT_NE(balls, nullptr);
        const Vec3 start = balls->GetStartBallPosi();
        GameManager* manager = Manager();
        manager->OnPointDown(start + Vec3{0, 1, 0});
        manager->OnPointUp(start + Vec3{0, 5, 0});
    }
    // Opens the ready popup for the level as the lobby's play button does.
    static void OpenReady(int level) {
        Controller::Ingame::SetLevel(level);
        ASSERT_NE(PopupByName::Open("UIPopupReady"), nullptr);
        ASSERT_TRUE(RunUntilOpen("UIPopupReady"));
    }
    // Ready popup, play, and the game scene until the round waits for the first aim.
    void EnterLevel(int level) {
        OpenReady(level);
        Press("UIPopupReady/Body/m_btnPlay");
        ASSERT_TRUE(RunUntilScene("SceneGame"));
        ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    }

    // How often the sound effect was played (the headless audio device records every play).
    int Sounds(SOUND_EFFECT_TYPE type) const { return backend().audio().CountPlays(SoundClipPath(type)); }

    static SaveLevel& LevelSave(int level) { return *Data::Level().GetLevelData(level)->saveData; }

    std::vector<std::string> events;
    std::vector<GAME_STATE> states;

private:
    std::vector<std::filesystem::path> m_roots;
};

}  // namespace screenstest
