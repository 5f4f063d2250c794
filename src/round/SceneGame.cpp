/*
 * Assembles the game scene around a HUD builder and a set of round screens installed beforehand.
 * The installed screens are handed to RoundScreens when the scene is built and again when it is
 * enabled, and withdrawn when it is disabled.
 */
#include "round/SceneGame.h"

#include "platform/Node.h"
#include "platform/Screen.h"
#include "platform/World.h"
#include "round/GameField.h"
#include "round/RoundScreens.h"
#include "round/RoundTemplates.h"
#include "services/AdManager.h"
#include "shell/PopupByName.h"
#include "shell/SceneLayout.h"

namespace {

// A function-local static is constructed on first use, so SetHud works even when called during
// another file's static initialisation.
SceneGame::HudBuilder& Hud() {
    static SceneGame::HudBuilder build;
    return build;
}

IRoundScreens*& Screens() {
    static IRoundScreens* screens = nullptr;
    return screens;
}

}  // namespace

void SceneGame::SetHud(HudBuilder build) {
    Hud() = std::move(build);
}

void SceneGame::SetRoundScreens(IRoundScreens* screens) {
    Screens() = screens;
}

void SceneGame::BuildScene() {
    platform::World::ConstructionScope scope;
    RoundTemplates::PrepareGameScene();
    // In place before the field is built: the round's opening sequence shows a screen as soon as
    // the round manager wakes.
    RoundScreens::Set(Screens());
    platform::Node* root = platform::Node::Create(SceneName());
    GameField::Parts field = GameField::BuildGameField(root);
    // Runs after the field is built because the builder receives the field's parts.
    if (Hud()) Hud()(field, root);
    root->AddBehaviour<SceneGame>();
}

void SceneGame::OnEnable() {
    if (IsShowBanner(platform::Screen::aspect()))
        AdManager::Instance().ShowBanner(BANNER_TYPE::NORMAL);
    else
        AdManager::Instance().HideBanner(BANNER_TYPE::NORMAL);
    SceneLayout::PlaySelectedMusic();
    RoundScreens::Set(Screens());
    SceneBase::OnEnable();
}

void SceneGame::OnDisable() {
    // The comparison leaves RoundScreens alone when a different set has taken over since this
    // scene was enabled.
    if (Screens() && &RoundScreens::Get() == Screens()) RoundScreens::Set(nullptr);
}

void SceneGame::AndroidBackKey() {
    PopupByName::Open("UIPopupPause");
}
