#pragma once
// A fresh world for the service tests: the headless backend (so scripted taps reach the
// overlays), an empty data folder with its preference store, the game's resources, a fresh save
// and runtime state, the calendar clock pinned, a recording sound manager, and every service
// facade back to its silent default afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clipboard.h"
#include "platform/DataFolder.h"
#include "platform/HeadlessBackend.h"
#include "platform/Input.h"
#include "platform/OpenUrl.h"
#include "platform/PrefStore.h"
#include "platform/ProcessState.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "progression/ControllerInit.h"
#include "save/DeviceLanguage.h"
#include "save/Save.h"
#include "services/AnalyticsManager.h"
#include "services/Clock.h"
#include "services/GameServiceManager.h"
#include "services/NativeManager.h"
#include "services/ServiceOptions.h"
#include "services/ShareManager.h"
#include "shell/SoundFacade.h"
#include "support/TestSupport.h"
#include "tables/Data.h"
#include "tables/IngameData.h"
#include "tables/Table.h"

namespace servicestest {

// Mute switches as the sound manager last got them, and the frame each change came in.
struct RecordingSound : ISoundManager {
    bool bgmMuted = false;
    bool sfxMuted = false;
    std::vector<std::pair<int64_t, bool>> bgmChanges;  // (frame, muted)
    void MuteBGM(bool isMute) override {
        bgmMuted = isMute;
        bgmChanges.emplace_back(platform::Time::frameCount(), isMute);
    }
    void SetMuteSFX(bool isMute) override { sfxMuted = isMute; }
};

inline DateTime At(int day, int hour, int minute = 0) {
    return *DateTime::FromCivil(2026, 3, day, hour, minute, 0, 0, DateTimeKind::Local);
}

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ProcessState::ResetAll();
        m_backend = std::make_unique<platform::HeadlessBackend>(540, 960);
        platform::World::Get().SetBackend(m_backend.get());
        UseDataFolder(m_data.Path());
        services::Options::SetCommandLine({});
        services::Clock::SetFixedNow(At(10, 12));
        SoundFacade::Set(&sound);
        platform::Clipboard::ClearRecorded();
        platform::OpenUrl::ClearRecorded();
    }

    void TearDown() override {
        platform::ProcessState::ResetAll();
        platform::World::Get().SetBackend(nullptr);
        m_backend.reset();
        platform::PrefStore::DeleteAll();
        platform::DataFolder::SetOverride({});
    }

    static void UseDataFolder(const std::filesystem::path& folder) {
        platform::DataFolder::SetOverride(folder);
        platform::PrefStore::Reload();
    }

    // The game's own tables and a new save built on them, as at a first start.
    static void LoadGameState() {
        Table::Reset();
        Table::LoadData();
        Save::Reset();
        Data::Reset();
        Data::LoadData();
        Data::ResetIngame();
        Controller::Reset();
    }

    static void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) platform::World::Get().RunFrame(1 / 60.f);
    }
    static void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60 + 0.5)); }
    // Runs frames until the condition holds (at most the given number); false when it never did.
    static bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            platform::World::Get().RunFrame(1 / 60.f);
        }
        return condition();
    }
    // A tap: pointer down and up at a screen point, handled in the next frame.
    static void Tap(platform::Vec2 screen) {
        platform::Input::QueuePointerDown(screen);
        platform::Input::QueuePointerUp(screen);
        RunFrames(1);
    }

    platform::HeadlessBackend& backend() { return *m_backend; }
    const std::filesystem::path& dataFolder() const { return m_data.Path(); }

    RecordingSound sound;

private:
    testsupport::TempDir m_data;
    std::unique_ptr<platform::HeadlessBackend> m_backend;
};

}  // namespace servicestest
