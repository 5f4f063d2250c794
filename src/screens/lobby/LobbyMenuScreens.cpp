/*
 * Connects the menu popups and the bottom bar to the shell at start-up. Register has to run before
 * a screen opens one of these popups by name and before the lobby needs its bar.
 */
#include "screens/lobby/LobbyMenuScreens.h"

#include "screens/lobby/UILobbyBottom.h"
#include "screens/lobby/UIPopupCoinBank.h"
#include "screens/lobby/UIPopupCoinBankInfo.h"
#include "screens/lobby/UIPopupExit.h"
#include "screens/lobby/UIPopupHelp.h"
#include "screens/lobby/UIPopupLevelList.h"
#include "screens/lobby/UIPopupMusic.h"
#include "screens/lobby/UIPopupOpenBall.h"
#include "screens/lobby/UIPopupOpenMusic.h"
#include "screens/lobby/UIPopupPremiumPass.h"
#include "screens/lobby/UIPopupSetting.h"
#include "shell/PopupBase.h"
#include "shell/SceneLobby.h"

namespace LobbyMenuScreens {

void Register() {
    EnsurePopupTemplate<UIPopupLevelList>();
    EnsurePopupTemplate<UIPopupMusic>();
    EnsurePopupTemplate<UIPopupHelp>();
    EnsurePopupTemplate<UIPopupOpenMusic>();
    EnsurePopupTemplate<UIPopupOpenBall>();
    EnsurePopupTemplate<UIPopupSetting>();
    EnsurePopupTemplate<UIPopupCoinBank>();
    EnsurePopupTemplate<UIPopupCoinBankInfo>();
    EnsurePopupTemplate<UIPopupPremiumPass>();
    EnsurePopupTemplate<UIPopupExit>();

    // Only the builder is handed over here; the bar itself is made when the builder is called with
    // a parent. It captures nothing, so it can be kept for as long as needed.
    SceneLobby::SetBottomBar([](platform::Node* parent) { UILobbyBottom::Build(parent); });
}

}  // namespace LobbyMenuScreens
