#pragma once
// Whole rounds played headless: the small tables and maps of tests/fixtures/round, an empty save
// in a temporary data folder, the game scene built by the field builder on a 540 x 960 screen,
// and scripted touches given in world coordinates. The round's screens are recorded, not shown:
// a test answers them by calling what the screen would call.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "field/GameBrickManager.h"
#include "platform/Camera.h"
#include "platform/DataFolder.h"
#include "platform/HeadlessBackend.h"
#include "platform/Input.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PrefStore.h"
#include "platform/ProcessState.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/EventSystem.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerInit.h"
#include "round/GameBallManager.h"
#include "round/GameField.h"
#include "round/GameManager.h"
#include "round/RoundScreens.h"
#include "round/RoundTemplates.h"
#include "save/DateTime.h"
#include "save/DeviceLanguage.h"
#include "save/Save.h"
#include "save/SaveHolders.h"
#include "services/AnalyticsManager.h"
#include "services/Clock.h"
#include "shell/SoundFacade.h"
#include "support/TestSupport.h"
#include "tables/Data.h"
#include "tables/IngameData.h"
#include "tables/Table.h"

namespace roundtest {

using platform::Vec2;
using platform::Vec3;

// Which screens the round opened and closed, in order ("open UIPopupContinue", ...). The effect
// popups that close themselves (the start effect, the exclamation) are over at once unless a test
// holds them open; the others stay open until the test closes them.
struct RecordingScreens : IRoundScreens {
    std::vector<std::string> log;
    std::vector<std::string> open;
    std::vector<std::string> held;
    bool OpenPopup(const std::string& name, PopupBackdrop) override {
        log.push_back("open " + name);
        const bool closesItself = (name == "UIPopupStartEffect" || name == "UIPopupExclamation") &&
                                  std::find(held.begin(), held.end(), name) == held.end();
        if (!IsOpen(name) && !closesItself) open.push_back(name);
        return true;
    }
    bool IsOpen(const std::string& name) override {
        return std::find(open.begin(), open.end(), name) != open.end();
    }
    void ClosePopup(const std::string& name) override {
        auto it = std::find(open.begin(), open.end(), name);
        if (it == open.end()) return;
        log.push_back("close " + name);
        open.erase(it);
    }
    bool Opened(const std::string& name) const {
        return std::find(log.begin(), log.end(), "open " + name) != log.end();
    }
    // A track's announcement ("open UIPopupOpenMusic 2") stays open until CloseOpenMusic.
    std::function<void()> onCloseMusic;
    bool OpenOpenMusic(MusicData* music, PopupBackdrop backdrop, std::function<void()> onClose) override {
        OpenPopup("UIPopupOpenMusic", backdrop);
        log.back() += " " + std::to_string(music->index);
        onCloseMusic = std::move(onClose);
        return true;
    }
    void CloseOpenMusic() {
        ClosePopup("UIPopupOpenMusic");
        if (auto next = std::exchange(onCloseMusic, nullptr)) next();
    }
};

struct RecordingAnalytics : IAnalytics {
    std::vector<std::string>* lines;
    explicit RecordingAnalytics(std::vector<std::string>* out) : lines(out) {}
    void LevelStart(int32_t level) override { lines->push_back("LevelStart " + std::to_string(level)); }
    void LevelFail(int32_t level) override { lines->push_back("LevelFail " + std::to_string(level)); }
    void ClassicStart() override { lines->push_back("ClassicStart"); }
    void ClassicEnd(int32_t turn, int32_t) override {
        lines->push_back("ClassicEnd " + std::to_string(turn));
    }
    void AddStageGem(int32_t gem) override { lines->push_back("AddStageGem " + std::to_string(gem)); }
    void UseTutorialItem(int32_t level, int32_t itemIndex) override {
        lines->push_back("UseTutorialItem " + std::to_string(level) + " " + std::to_string(itemIndex));
    }
};

struct RecordingSound : ISoundManager {
    std::vector<SOUND_EFFECT_TYPE> effects;
    std::vector<SOUND_BGM_TYPE> bgm;
    void PlayEffectSound(SOUND_EFFECT_TYPE type) override { effects.push_back(type); }
    void PlayBGM(SOUND_BGM_TYPE type) override { bgm.push_back(type); }
    int Count(SOUND_EFFECT_TYPE type) const {
        return static_cast<int>(std::count(effects.begin(), effects.end(), type));
    }
};

class RoundTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        platform::ProcessState::ResetAll();
        m_roots = platform::Resources::Roots();
        std::vector<std::filesystem::path> roots{testsupport::Fixture("round")};
        roots.insert(roots.end(), m_roots.begin(), m_roots.end());
        platform::Resources::SetRoots(roots);
        platform::DataFolder::SetOverride(m_dir.Path());
        platform::PrefStore::Reload();
        Save::SetDeviceLanguageProvider([] { return std::string("EN"); });
        services::Clock::SetFixedNow(*DateTime::FromCivil(2026, 3, 10, 12, 0, 0, 0, DateTimeKind::Local));
        AnalyticsManager::SetImplementation(std::make_unique<RecordingAnalytics>(&events));
        SoundFacade::Set(&sound);
        RoundScreens::Set(&screens);

        Table::LoadData();
        Data::LoadData();
        Controller::Init();

        m_backend = std::make_unique<platform::HeadlessBackend>(540, 960);
        platform::World::Get().SetBackend(m_backend.get());
        platform::Random::Seed(20260310);
        RoundTemplates::PrepareGameScene();
        Controller::Ingame::m_eventChangeGameState.Subscribe(
            this, [this] { states.push_back(Data::Ingame().m_state); });
    }

    void TearDown() override {
        platform::ProcessState::ResetAll();
        platform::World::Get().SetBackend(nullptr);
        m_backend.reset();
        platform::PrefStore::DeleteAll();
        platform::DataFolder::SetOverride({});
        platform::Resources::SetRoots(m_roots);
    }

    // Prepares the level's round and builds the game scene; the round starts (INIT) at once.
    void StartLevel(int level) {
        Controller::Ingame::SetLevel(level);
        ASSERT_TRUE(Controller::Ingame::InitData()) << "level " << level;
        parts = GameField::BuildGameField();
        ASSERT_NE(parts.gameManager, nullptr);
    }

    static void Frame() { platform::World::Get().RunFrame(kFrame); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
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

    Vec2 ScreenOf(Vec3 world) const {
        Vec3 s = parts.camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // One touch: down at `from`, dragged to `to`, released there; a frame after each step.
    void Swipe(Vec3 from, Vec3 to) {
        platform::Input::QueuePointerDown(ScreenOf(from));
        Frame();
        platform::Input::QueuePointerMove(ScreenOf(to));
        Frame();
        platform::Input::QueuePointerUp(ScreenOf(to));
        Frame();
    }
    // Aims at a world point from the launch point and releases there.
    void ShootAt(Vec3 target) { Swipe(parts.ballManager->GetStartBallPosi() + Vec3{0, 1, 0}, target); }
    // Straight up from wherever the launch point is now.
    void ShootUp() { ShootAt(parts.ballManager->GetStartBallPosi() + Vec3{0, 5, 0}); }

    static int CountState(const std::vector<GAME_STATE>& list, GAME_STATE s) {
        return static_cast<int>(std::count(list.begin(), list.end(), s));
    }
    static std::shared_ptr<BaseBrickData> BrickAt(int x, int y) {
        const auto& tile = Data::Ingame().m_arrayTiles[static_cast<size_t>(x)][static_cast<size_t>(y)];
        return std::dynamic_pointer_cast<BaseBrickData>(tile);
    }
    static SaveUserData& User() { return *Data::User().userData.saveData; }

    GameField::Parts parts;
    RecordingScreens screens;
    RecordingSound sound;
    std::vector<std::string> events;
    std::vector<GAME_STATE> states;

private:
    testsupport::TempDir m_dir;
    std::vector<std::filesystem::path> m_roots;
    std::unique_ptr<platform::HeadlessBackend> m_backend;
};

}  // namespace roundtest
