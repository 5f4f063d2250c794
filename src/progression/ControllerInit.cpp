#include "progression/ControllerInit.h"

#include "progression/ControllerAchievement.h"
#include "progression/ControllerClassic.h"
#include "progression/ControllerCoinPig.h"
#include "progression/ControllerDailyBonus.h"
#include "progression/ControllerDailyFree.h"
#include "progression/ControllerItem.h"
#include "progression/ControllerLevel.h"
#include "progression/ControllerMusic.h"
#include "progression/ControllerPass.h"
#include "progression/ControllerPlayTime.h"
#include "progression/ControllerReward.h"
#include "progression/ControllerSetting.h"
#include "progression/ControllerShop.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerUser.h"
#include "services/AdManager.h"

namespace Controller {

void Init() {
    AdManager::SetPauseGame(&User::SystemPause);
    Item::CheckOpenItem();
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
    User::m_eventChangeGem.Clear();
    Level::m_eventChangeEnableSplashAds.Clear();
    Item::m_eventChangeItemCount.Clear();
    Shop::m_eventChangeBall.Clear();
    Shop::m_eventChangeShopAdsRewardCount.Clear();
    Shop::m_eventChangeNewBallAlert.Clear();
    DailyBonus::m_eventChangeDailyBonus.Clear();
    DailyFree::m_eventChangeDailyFree.Clear();
    PlayTime::m_eventChangePlayTime.Clear();
    CoinPig::m_eventChangeCoinPig.Clear();
    Pass::m_eventChangePass.Clear();
    Reward::m_eventChangeRewardClearCount.Clear();
    Music::m_eventChangeMusic.Clear();
    Achievement::m_eventChangeAchievement.Clear();
    Setting::m_eventChangeLanguage.Clear();
    Setting::m_eventChangeBGM.Clear();
    Setting::m_eventChangeSFX.Clear();
    Setting::m_eventChangePush.Clear();
    Ingame::Reset();
    Classic::Reset();
}

}  // namespace Controller
