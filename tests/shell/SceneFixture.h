#pragma once
// The game's start-up run in-process: a fresh install in a temporary data folder, a headless
// 540 x 960 screen, the real tables, services, translations and sounds, and the intro scene as
// the app builds it. Tests run frames and look at the scene that is loaded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/DataFolder.h"
#include "platform/HeadlessBackend.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/PrefStore.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/EventSystem.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerInit.h"
#include "round/RoundScreens.h"
#include "save/Save.h"
#include "screens/lobby/LobbyMenuScreens.h"
#include "screens/lobby/ShopRewardScreens.h"
#include "screens/round/RoundScreenTemplates.h"
#include "services/AnalyticsManager.h"
#include "services/Clock.h"
#include "services/GameServiceManager.h"
#include "services/NativeManager.h"
#include "shell/SceneBase.h"
#include "shell/SceneIntro.h"
#include "shell/TranslateManager.h"
#include "shell/UIManager.h"
#include "support/TestSupport.h"
#include "tables/Data.h"
#include "tables/IngameData.h"
#include "tables/Table.h"

namespace scenetest {

using namespace platform;

class SceneTest : public ::testing::Test {
protected:
    // The locale the services read the country from; "ko_KR.UTF-8" makes a Korean player.
    virtual const char* Locale() const { return "en_US.UTF-8"; }

    void SetUp() override {
        if (const char* old = std::getenv("LC_ALL")) m_oldLocale = old;
        setenv("LC_ALL", Locale(), 1);
        DataFolder::SetOverride(m_dir.Path());
        PrefStore::Reload();
        services::Clock::SetFixedNow(*DateTime::FromCivil(2026, 3, 10, 12, 0, 0, 0, DateTimeKind::Local));
        Fresh();
    }

    void TearDown() override {
        World::Reset();
        World::Get().SetBackend(nullptr);
        m_backend.reset();
        ResetServices();
        Input::Reset();
        ui::EventSystem::Reset();
        Screen::Reset();
        Time::SetTimeScale(1);
        services::Clock::UseDeviceClock();
        if (m_oldLocale)
            setenv("LC_ALL", m_oldLocale->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }

    // Everything back to a process start, the data folder kept (a relaunch).
    void Fresh() {
        World::Reset();
        World::Get().SetBackend(nullptr);
        m_backend.reset();
        ResetServices();
        Screen::Reset();
        Input::Reset();
        ui::EventSystem::Reset();
        Time::SetTimeScale(1);
        Table::Reset();
        Save::Reset();
        Data::Reset();
        Data::ResetIngame();
        Controller::Reset();
        TranslateManager::Reset();
        PrefStore::Reload();
        m_backend = std::make_unique<HeadlessBackend>(540, 960);
        World::Get().SetBackend(m_backend.get());
        // As the app does before the intro: every screen's popup by its class name.
        RoundScreenTemplates::Register();
        ShopRewardScreens::Register();
        LobbyMenuScreens::Register();
    }

    static void ResetServices() {
        RoundScreens::Set(nullptr);
        GameServiceManager::SetImplementation(nullptr);
        AnalyticsManager::SetImplementation(nullptr);
        NativeManager::SetImplementation(nullptr);
    }

    void Frame() { World::Get().RunFrame(1 / 60.f); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Runs frames until the condition holds; false after maxFrames.
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // The name of the loaded scene's root ("SceneIntro", "SceneLobby"...), "" between scenes.
    static std::string Scene() {
        for (const auto& root : World::Get().roots()) {
            if (root->IsDestroyed() || root->IsPersistent()) continue;
            if (root->GetBehaviour<SceneBase>() || root->GetBehaviour<SceneIntro>()) return root->name();
        }
        return "";
    }
    bool RunUntilScene(const std::string& name, int maxFrames) {
        return RunUntil([&] { return Scene() == name; }, maxFrames);
    }
    static UIManager::FADE_STATE Fade() { return UIManager::Instance().sceneFadeState(); }
    // Starts the app as main does and runs it into the given scene (fading in completely).
    void LaunchInto(const std::string& scene) {
        SceneIntro::Build();
        ASSERT_TRUE(RunUntilScene(scene, 600)) << "stuck in " << Scene();
        ASSERT_TRUE(RunUntil([] { return Fade() == UIManager::FADE_STATE::NONE; }, 120));
    }
    Node* SceneNode(const std::string& path) {
        for (const auto& root : World::Get().roots())
            if (!root->IsDestroyed() && !root->IsPersistent())
                if (Node* n = root->Find(path)) return n;
        return nullptr;
    }

    testsupport::TempDir m_dir;
    std::unique_ptr<HeadlessBackend> m_backend;
    std::optional<std::string> m_oldLocale;
};

}  // namespace scenetest
