#include "screens/lobby/LobbyMenuScreens.h"

#include "screens/lobby/UIPopupCoinBank.h"
#include "screens/lobby/UIPopupCoinBankInfo.h"
#include "screens/lobby/UIPopupHelp.h"
#include "screens/lobby/UIPopupLevelList.h"
#include "screens/lobby/UIPopupMusic.h"
#include "screens/lobby/UIPopupOpenBall.h"
#include "screens/lobby/UIPopupOpenMusic.h"
#include "screens/lobby/UIPopupPremiumPass.h"
#include "screens/lobby/UIPopupSetting.h"
#include "shell/PopupBase.h"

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
}

}  // namespace LobbyMenuScreens
