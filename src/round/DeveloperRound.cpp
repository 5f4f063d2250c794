/*
 * Start loads the data, prepares the round and builds the scene. From then on DeveloperScreens
 * answers the round's popup requests: a popup that has a template opens normally, while a missing
 * continue or result popup is handed to DeveloperDriver, whose routines request the next game
 * state or a new scene. A restart goes through PrepareRound and BuildScene again, reusing the
 * level and volley size that Start set.
 */
#include "round/DeveloperRound.h"

#include <string>

#include "platform/Behaviour.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Screen.h"
#include "platform/Templates.h"
#include "platform/World.h"
#include "progression/ConstData.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerInit.h"
#include "progression/ControllerLevel.h"
#include "round/GameField.h"
#include "round/GameManager.h"
#include "round/RoundScreens.h"
#include "round/RoundTemplates.h"
#include "save/Save.h"
#include "shell/PopupByName.h"
#include "shell/SceneIntro.h"
#include "shell/SoundManager.h"
#include "tables/Data.h"
#include "tables/IngameData.h"
#include "tables/Table.h"

namespace DeveloperRound {
namespace {

namespace Ingame = Controller::Ingame;

constexpr double kRestartDelay = 2.0;

int g_volleyBalls = 0;  // 0: the round's own count

void BuildScene();

// The round as the level starts it, with the developer's volley size: the balls beyond the
// round's own count join as add-ball tiles' balls do.
bool PrepareRound() {
    if (!Ingame::InitData()) return false;
    const int32_t own = ConstData::baseBallCount + Ingame::GetAddballCountByClearLevel();
    // With 30 balls of the round's own and 100 asked for, 70 are added; asking for 20 adds
    // nothing, so the volley never shrinks. The round's data must be initialised first, hence the
    // place after InitData.
    if (g_volleyBalls > own) Data::Ingame().addBallWithBuff = g_volleyBalls - own;
    return true;
}

// Answers what the missing popups would: continue a loss at once, restart after the result.
class DeveloperDriver : public platform::Behaviour {
public:
    void Continue() {
        // Both requests share one handle, so a repeated or different request replaces the one
        // still waiting and only the latest takes effect.
        StopRoutine(m_routine);
        m_routine = StartRoutine(ContinueNextFrame());
    }
    void Restart() {
        StopRoutine(m_routine);
        m_routine = StartRoutine(RestartLater());
    }

private:
    static platform::Routine ContinueNextFrame() {
        // Lets the OpenPopup call that led here return before the state changes under its caller.
        co_await platform::NextFrame();
        Ingame::Continue(false);
        GameManager::RequestState(GAME_STATE::RETRY);
    }
    static platform::Routine RestartLater() {
        co_await platform::WaitSeconds(kRestartDelay);
        GameManager::RequestState(GAME_STATE::Release);
        // The callback captures nothing, because the driver belongs to the scene being replaced
        // and may be gone when it runs. It needs only the globals and the level already set.
        platform::World::Get().RequestSceneChange([] {
            if (PrepareRound()) BuildScene();
        });
    }
    platform::RoutineHandle m_routine;
};

class DeveloperScreens final : public IRoundScreens {
public:
    DeveloperDriver* driver = nullptr;

    bool OpenPopup(const std::string& className, PopupBackdrop backdrop) override {
        if (platform::Templates::Has(className))
            return PopupByName::Open(className, backdrop.backAlpha, backdrop.isBackRaycastTarget,
                                     backdrop.isBackSort) != nullptr;
        const auto& data = Data::Ingame();
        if (className == "UIPopupContinue") {
            platform::Log::Info("Level " + std::to_string(data.level) + " lost at score " +
                                std::to_string(data.score) + ": continuing");
            if (driver) driver->Continue();
            return true;
        }
        if (className == "UIPopupResult") {
            // Wins and losses ask for the same popup, so the game state tells them apart; stars
            // are worked out for a win only.
            const bool cleared = data.m_state == GAME_STATE::CLEAR;
            std::string line = "Level " + std::to_string(data.level) + (cleared ? " cleared" : " lost") +
                               " with score " + std::to_string(data.score);
            if (cleared)
                line += ", " +
                        std::to_string(Controller::Level::GetStarCount(data.score, data.secondStarScore,
                                                                       data.maxStarScore)) +
                        " stars";
            platform::Log::Info(line + "; starting again");
            if (driver) driver->Restart();
            return true;
        }
        // Any other popup without a template is reported as not opened.
        return false;
    }
    bool IsOpen(const std::string& className) override {
        return platform::Templates::Has(className) && PopupByName::FindOpen(className) != nullptr;
    }
    void ClosePopup(const std::string& className) override {
        if (IsOpen(className)) PopupByName::Close(className);
    }
};

DeveloperScreens& Screens() {
    // Static because RoundScreens keeps its address across restarts; only the driver inside it
    // changes with each scene.
    static DeveloperScreens screens;
    return screens;
}

void BuildScene() {
    platform::World::ConstructionScope scope;
    platform::Node* root = platform::Node::Create("SceneGame");
    // Replaces the pointer to the previous scene's driver, and does so before the field is built,
    // so a popup requested from then on reaches the new one.
    Screens().driver = root->AddBehaviour<DeveloperDriver>();
    RoundScreens::Set(&Screens());
    GameField::BuildGameField(root);
}

}  // namespace

bool Start(int level, int volleyBalls) {
    // Kept in a global because PrepareRound reads it now and again at every restart.
    g_volleyBalls = volleyBalls;
    platform::Screen::SetTargetFrameRate(60);
    platform::Screen::SetKeepAwake(true);
    Table::LoadData();
    Save::LoadData();
    Data::LoadData();
    // Init works on the loaded tables, save and runtime data, so it follows all three loads.
    Controller::Init();
    // The texts and sound as the start-up sets them, for the round's popups and the player's settings.
    SceneIntro::ApplySavedSettings();
    // Done once: restarts build new scenes from the same templates.
    RoundTemplates::PrepareGameScene();
    Ingame::SetLevel(level);
    // Stops before any scene is built when the round cannot be prepared.
    if (!PrepareRound()) return false;
    BuildScene();
    return true;
}

}  // namespace DeveloperRound
