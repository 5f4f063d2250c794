/*
 * Runs the game inside the test process and gives tests the means to drive it frame by frame.
 * SetUp fixes the surroundings and then calls Fresh(), which clears the world and the global state
 * before it installs a new backend and the screens. A test then builds a scene and advances it
 * with Frame, RunUntil or RunUntilScene. The game keeps its state in process-wide singletons, so
 * TearDown clears them again to keep one test from leaking into the next. To start on another
 * folder, call UseDataFolder first and Fresh() after it.
 */
#pragma once
// The whole game in the test's process, as the app starts it: the game's resources, a temporary
// data folder, the headless backend at 540 x 960, the calendar clock pinned, a locale outside
// Korea, and every screen registered (app::RegisterScreens). Fresh() is a process start with the
// data folder kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/StartScene.h"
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
#include "save/DeviceLanguage.h"
#include "save/Save.h"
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

namespace apptest {

class InProcessGame : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("LC_ALL")) m_oldLocale = old;
        setenv("LC_ALL", "en_US.UTF-8", 1);
        services::Clock::SetFixedNow(*DateTime::FromCivil(2026, 3, 10, 12, 0, 0, 0, DateTimeKind::Local));
        UseDataFolder(m_dir.Path());
        Fresh();
    }
    // The world goes first, while the state its nodes may use still exists. The preferences are
    // deleted before the folder override is lifted, so the deletion is made with the test's own
    // folder in place.
    void TearDown() override {
        ResetWorld();
        ResetState();
        Save::SetDeviceLanguageProvider(nullptr);
        services::Clock::UseDeviceClock();
        platform::PrefStore::DeleteAll();
        platform::DataFolder::SetOverride({});
        if (m_oldLocale)
            setenv("LC_ALL", m_oldLocale->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }

    // The reload must follow the override, or the store would keep the preferences of the previous
    // folder.
    static void UseDataFolder(const std::filesystem::path& folder) {
        platform::DataFolder::SetOverride(folder);
        platform::PrefStore::Reload();
    }
    // Everything back to a process start, the data folder kept.
    void Fresh() {
        // Also ends the life of the old backend, so a reference taken from backend() before this
        // call dangles afterwards. The pinned clock and the language provider are left as they
        // are.
        ResetWorld();
        ResetState();
        platform::PrefStore::Reload();
        m_backend = std::make_unique<platform::HeadlessBackend>(540, 960);
        platform::World::Get().SetBackend(m_backend.get());
        app::RegisterScreens();
    }

    // Frames of dt seconds (a longer frame plays the real-time animations in fewer frames).
    static void Frame(float dt = 1 / 60.f) { platform::World::Get().RunFrame(dt); }
    // Tests the condition before each frame and once more after the last, so a condition met by
    // the final frame still counts. With maxFrames 0 it only tests and runs nothing.
    static bool RunUntil(const std::function<bool()>& done, int maxFrames, float dt = 1 / 60.f) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame(dt);
        }
        return done();
    }
    // The loaded scene's root name, "" between scenes.
    static std::string Scene() {
        // Persistent roots outlive a scene change and destroyed ones may still be listed, so both
        // are passed over. The first remaining root with a scene behaviour gives the name.
        for (const auto& root : platform::World::Get().roots())
            if (!root->IsDestroyed() && !root->IsPersistent() &&
                (root->GetBehaviour<SceneBase>() || root->GetBehaviour<SceneIntro>()))
                return root->name();
        return "";
    }
    // Also waits for the fade to end, since the scene's root can exist while the screen is still
    // fading. The default 600 frames are 10 seconds of game time at 1/60.
    static bool RunUntilScene(const std::string& name, int maxFrames = 600, float dt = 1 / 60.f) {
        return RunUntil(
            [&] {
                return Scene() == name &&
                       UIManager::Instance().sceneFadeState() == UIManager::FADE_STATE::NONE;
            },
            maxFrames, dt);
    }

    platform::HeadlessBackend& backend() { return *m_backend; }
    // The fixture's own temporary folder, even after UseDataFolder has pointed the game elsewhere.
    const std::filesystem::path& dataFolder() const { return m_dir.Path(); }

private:
    void ResetWorld() {
        // The world holds a plain pointer to the backend, so it is reset and detached before the
        // backend is destroyed. On the first call there is no backend yet and the reset does
        // nothing.
        platform::World::Reset();
        platform::World::Get().SetBackend(nullptr);
        m_backend.reset();
        platform::Input::Reset();
        platform::ui::EventSystem::Reset();
        platform::Screen::Reset();
        platform::Time::SetTimeScale(1);
    }
    static void ResetState() {
        RoundScreens::Set(nullptr);
        GameServiceManager::SetImplementation(nullptr);
        AnalyticsManager::SetImplementation(nullptr);
        NativeManager::SetImplementation(nullptr);
        Table::Reset();
        Save::Reset();
        Data::Reset();
        Data::ResetIngame();
        Controller::Reset();
        TranslateManager::Reset();
    }

    testsupport::TempDir m_dir;
    std::unique_ptr<platform::HeadlessBackend> m_backend;
    // Empty when LC_ALL was not set at all, which TearDown restores with unsetenv rather than an
    // empty value.
    std::optional<std::string> m_oldLocale;
};

}  // namespace apptest
