/*
 * Runs the controllers' checks one after another on the loaded tables and save data, and empties
 * the listener lists on request. The functions keep no state of their own. The controllers work on
 * Data directly, so Init needs the data to be built first.
 */
#include "progression/ControllerInit.h"

#include "platform/ProcessState.h"
#include "progression/ControllerAchievement.h"
#include "progression/ControllerClassic.h"
#include "progression/ControllerCoinPig.h"
#include "progression/ControllerDailyBonus.h"
#include "progression/ControllerDailyFree.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerItem.h"
#include "progression/ControllerLevel.h"
#include "progression/ControllerMusic.h"
#include "progression/ControllerPass.h"
#include "progression/ControllerPlayTime.h"
#include "progression/ControllerReward.h"
#include "progression/ControllerSetting.h"
#include "progression/ControllerShop.h"
#include "progression/ControllerUser.h"
#include "services/AdManager.h"

namespace Controller {

void Init() {
    AdManager::SetPauseGame(&User::SystemPause);
    Item::CheckOpenItem();
    // Pending item and start item amounts are zeroed once they are added, so running this pass
    // again grants nothing twice.
    Item::CheckPrevItem();
    Item::CheckPrevStartItem();
    User::CheckPrevGem();
    Shop::CheckAdsRewardTime();
    Shop::CheckPopupAdsRewardTime();
    Shop::CheckOpenBall();
    Shop::CheckGetAndSelect();
    CoinPig::SetCoinPigInfo();
    CoinPig::CheckDeleteTime();
    Achievement::CheckAchievementGameService();
    Classic::CheckAchievementGameService();
}

void Reset() {
    platform::ProcessState::ResetStage(platform::ProcessState::Stage::Listeners);
    Classic::Reset();
}

}  // namespace Controller
