/*
 * Holds a black cover for a moment, then sends a first-time player straight into level 1 and
 * others to the lobby. BuildScene lays out the title, its gauge and the cover; Start launches the
 * Title routine, which picks the route from the isFirstPlay flag in the user save data.
 */
#include "shell/SceneTitle.h"

#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerUser.h"
#include "save/SaveHolders.h"
#include "shell/DGSafeAreaUI.h"
#include "shell/SceneLayout.h"
#include "shell/SceneLobby.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"

using namespace platform;

namespace {
constexpr double kTitleSeconds = 0.2;  // game time before leaving the title
}

void SceneTitle::BuildScene() {
    World::ConstructionScope scope;
    SceneLayout::Parts parts = SceneLayout::MakeScene(SceneName());
    SceneLayout::MakeBackground(parts.canvas, "ui/bg_title");
    Node* safe = ui::MakeStretch("SafeArea", parts.canvas);
    safe->AddBehaviour<DGSafeAreaUI>();
    ui::Image* logo = ui::MakeImage(safe, "Logo", "ui/logo", {640, 250}, {0, -250}, ui::kTop);
    logo->SetPreserveAspect(true);
    logo->SetRaycastTarget(false);

    auto* title = parts.root->AddBehaviour<SceneTitle>();
    title->m_objGauge = ui::MakeRect("m_objGauge", safe, {520, 60}, {0, 220}, ui::kBottom);
    ui::MakeSliced(title->m_objGauge, "Frame", "ui/gauge_frame", 24, {520, 48})->SetRaycastTarget(false);
    title->m_imgGauge = ui::MakeSliced(title->m_objGauge, "m_imgGauge", "ui/gauge_fill", 24, {520, 48});
    title->m_imgGauge->SetType(ui::ImageType::Filled);
    title->m_imgGauge->SetRaycastTarget(false);
    title->m_textPercent = UIStyle::MakeLabel(title->m_objGauge, "m_textPercent", 28, {200, 40}, {0, 44});
    title->m_textVersion = UIStyle::MakeLabel(safe, "m_textVersion", 22, {300, 36});
    // Anchors the label to the bottom right corner, 20 units in from both edges.
    if (auto* rect = ui::RectTransform::Of(title->m_textVersion->node()))
        rect->Place({1, 0}, {-20, 20}, {300, 36});
    title->m_textVersion->SetColor(UIStyle::kDimText);
    title->m_textVersion->SetAlignment(TextAnchor::LowerRight);

    // Added to the canvas last, so it is drawn over the background and everything in the safe
    // area.
    Node* black = ui::MakeStretch("m_objBlack", parts.canvas);
    black->AddBehaviour<ui::Image>()->SetColor(Color::Black());
    title->m_objBlack = black;
}

void SceneTitle::Start() {
    m_coroutineTitle = StartRoutine(Title());
}

Routine SceneTitle::Title() {
    if (m_objBlack) m_objBlack->SetActive(true);
    if (m_objGauge) m_objGauge->SetActive(false);

    SaveLocalUserData& local = Save::UserData().localUserData;
    // Copied before the flag is cleared: local refers to the save data itself, and the choice
    // after the wait still needs the old value.
    const bool isFirstPlay = local.isFirstPlay;
    if (isFirstPlay) {
        // The lobby starts the music and checks the date when it is enabled. A first play skips
        // the lobby, so both are done here.
        SceneLayout::PlaySelectedMusic();
        Controller::User::CheckNewDate();
        local.isFirstPlay = false;
    }
    co_await WaitSeconds(kTitleSeconds);

    if (isFirstPlay) {
        // The level is set and prepared before the scene change, because the game scene builds its
        // field for the level InitData prepared.
        Controller::Ingame::SetLevel(1);
        Controller::Ingame::InitData();
        // The game scene stands with the round; its module registered it at start-up.
        UIManager::Instance().SetSceneByName("SceneGame", false);
    } else {
        UIManager::Instance().SetScene<SceneLobby>(true);
    }
}
