/*
 * Builds the lobby and runs its entry steps each time it is enabled. The bottom bar comes from a
 * builder held in a shared static, so SetBottomBar must run before BuildScene for the bar to
 * appear.
 */
#include "shell/SceneLobby.h"

#include "platform/Node.h"
#include "platform/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerUser.h"
#include "save/SaveHolders.h"
#include "services/AdManager.h"
#include "shell/DGSafeAreaUI.h"
#include "shell/PopupByName.h"
#include "shell/SceneLayout.h"
#include "shell/SoundFacade.h"
#include "shell/UIGem.h"

using namespace platform;

namespace {

SceneLobby::BottomBarBuilder& BottomBar() {
    // Created on first use, so a module can install its builder during static initialisation,
    // whatever the order.
    static SceneLobby::BottomBarBuilder build;
    return build;
}

}  // namespace

void SceneLobby::SetBottomBar(BottomBarBuilder build) {
    BottomBar() = std::move(build);
}

void SceneLobby::BuildScene() {
    World::ConstructionScope scope;
    SceneLayout::Parts parts = SceneLayout::MakeScene(SceneName());
    SceneLayout::MakeBackground(parts.canvas, "ui/bg_lobby", true);
    Node* safe = ui::MakeStretch("SafeArea", parts.canvas);
    safe->AddBehaviour<DGSafeAreaUI>();

    ui::Image* logo = ui::MakeImage(safe, "Logo", "ui/logo", {520, 204}, {0, -150}, ui::kTop);
    logo->SetPreserveAspect(true);
    logo->SetRaycastTarget(false);
    Node* gemAnchor = UIGem::MakeColumnAnchor(safe);

    auto* lobby = parts.root->AddBehaviour<SceneLobby>();
    lobby->m_uiGem = UIGem::Attach(gemAnchor, true);
    if (BottomBar()) BottomBar()(safe);
}

void SceneLobby::OnEnable() {
    // The handlers go in first, so a popup opened at the end of this method meets this scene's
    // handlers and not the previous scene's.
    SceneBase::OnEnable();
    AdManager::Instance().ShowBanner(BANNER_TYPE::NORMAL);
    // Runs before enableReward is read below, so the bonus decision uses the state the day check
    // leaves behind.
    Controller::User::CheckNewDate();
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::titleNeonLight);
    SceneLayout::PlaySelectedMusic();
    // The daily bonus screen belongs to the reward screens; the lobby opens it by its class.
    if (Save::DailyBonus().saveDailyBonus.enableReward) PopupByName::Open("UIPopupDailyBonus");
}

void SceneLobby::AndroidBackKey() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    PopupByName::Open("UIPopupExit");
}
