/*
 * Builds the round's scene and routes the round's screen requests to the popup manager by class
 * name. BuildScene installs that adapter before it creates the field and the interface; OnEnable
 * settles the banner, starts the music, installs the adapter again and hands over the scene's
 * handlers. OnDisable takes the adapter away.
 */
#include "shell/SceneGame.h"

#include "platform/Node.h"
#include "platform/Screen.h"
#include "platform/World.h"
#include "round/GameField.h"
#include "round/RoundScreens.h"
#include "round/RoundTemplates.h"
#include "screens/round/UIIngame.h"
#include "services/AdManager.h"
#include "shell/PopupByName.h"
#include "shell/SceneLayout.h"

namespace {

// The round's screens, opened through the popup manager by class name (their classes belong
// to the round screens' module).
class PopupRoundScreens : public IRoundScreens {
public:
    bool OpenPopup(const std::string& className, PopupBackdrop backdrop) override {
        return PopupByName::Open(className, backdrop.backAlpha, backdrop.isBackRaycastTarget, backdrop.isBackSort) !=
               nullptr;
    }
    bool IsOpen(const std::string& className) override { return PopupByName::FindOpen(className) != nullptr; }
    void ClosePopup(const std::string& className) override {
        // Tested first because PopupByName::Close logs "No Popup" for a popup that is not open;
        // here that case stays silent.
        if (IsOpen(className)) PopupByName::Close(className);
    }
};

PopupRoundScreens& Screens() {
    static PopupRoundScreens screens;
    return screens;
}

}  // namespace

void SceneGame::BuildScene() {
    platform::World::ConstructionScope scope;
    RoundTemplates::PrepareGameScene();
    // Reachable before the round manager wakes: its opening sequence shows a screen.
    RoundScreens::Set(&Screens());
    platform::Node* root = platform::Node::Create(SceneName());
    GameField::Parts field = GameField::BuildGameField(root);
    UIIngame::Build(field, root);
    root->AddBehaviour<SceneGame>();
}

void SceneGame::OnEnable() {
    // A 720 x 1280 screen gives 1.78 and hides the banner; 1080 x 2400 gives 2.22 and shows it.
    if (IsShowBanner(platform::Screen::aspect()))
        AdManager::Instance().ShowBanner(BANNER_TYPE::NORMAL);
    else
        AdManager::Instance().HideBanner(BANNER_TYPE::NORMAL);
    SceneLayout::PlaySelectedMusic();
    RoundScreens::Set(&Screens());
    SceneBase::OnEnable();
}

void SceneGame::OnDisable() {
    // Cleared only while it is still this adapter, so one installed by someone else in the
    // meantime stays in place.
    if (&RoundScreens::Get() == &Screens()) RoundScreens::Set(nullptr);
}

void SceneGame::AndroidBackKey() { PopupByName::Open("UIPopupPause"); }
