#pragma once
// The base of the screens' fixtures (the round's screens, the lobby's shop and reward popups, its
// menu popups): a fresh game on a 540 x 960 headless screen, with an empty save in a temporary
// data folder, the device language English and the calendar clock pinned to 10 March 2026, 12:00.
// Each fixture installs its recorders, loads the game (LoadGame) and registers the screens it
// needs; TearDown leaves the process-wide state fresh for the next test. Buttons are tapped as a
// player's finger does.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/DataFolder.h"
#include "platform/HeadlessBackend.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/PrefStore.h"
#include "platform/ProcessState.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progression/ControllerInit.h"
#include "save/DateTime.h"
#include "save/DeviceLanguage.h"
#include "save/SaveHolders.h"
#include "services/Clock.h"
#include "shell/PopupBaseAnimation.h"
#include "shell/UIManager.h"
#include "support/TestSupport.h"
#include "tables/Data.h"
#include "tables/Table.h"

namespace screenstest {

// 2026-03-10 (a Tuesday) at the given time of day, local; other days of March 2026 by number.
inline DateTime At(int day, int hour, int minute = 0, int second = 0) {
    return *DateTime::FromCivil(2026, 3, day, hour, minute, second, 0, DateTimeKind::Local);
}

class FreshGameTest : public ::testing::Test {
public:
    static constexpr float kFrame = 1.f / 60.f;

protected:
    void SetUp() override {
        platform::ProcessState::ResetAll();
        m_backend = std::make_unique<platform::HeadlessBackend>(540, 960);
        platform::World::Get().SetBackend(m_backend.get());
        platform::DataFolder::SetOverride(m_data.Path());
        platform::PrefStore::Reload();
        Save::SetDeviceLanguageProvider([] { return std::string("EN"); });
        services::Clock::SetFixedNow(At(10, 12));
    }

    void TearDown() override {
        platform::ProcessState::ResetAll();
        platform::World::Get().SetBackend(nullptr);
        m_backend.reset();
        platform::PrefStore::DeleteAll();
        platform::DataFolder::SetOverride({});
    }

    // As the start-up loads the game: the tables, a new save on them, the bookkeeping pass.
    static void LoadGame() {
        Table::LoadData();
        Data::LoadData();
        Controller::Init();
    }

    static void Frame(float dt = kFrame) { platform::World::Get().RunFrame(dt); }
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
    static void Tap(platform::ui::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->node()->activeInHierarchy()) << button->node()->name() << " is not shown";
        const platform::Vec2 point = platform::ui::RectTransform::Of(button->node())->ScreenBounds().Center();
        platform::Input::QueuePointerDown(point);
        Frame();
        platform::Input::QueuePointerUp(point);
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

    static SaveUserData& User() { return *Data::User().userData.saveData; }
    static SaveLocalUserData& Local() { return *Data::User().userData.saveLocalData; }
    static bool Shown(const platform::Node* node) { return node && node->activeInHierarchy(); }

    platform::HeadlessBackend& backend() const { return *m_backend; }
    const std::filesystem::path& dataFolder() const { return m_data.Path(); }

private:
    testsupport::TempDir m_data;
    std::unique_ptr<platform::HeadlessBackend> m_backend;
};

}  // namespace screenstest
