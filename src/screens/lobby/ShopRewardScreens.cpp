/*
 * Connects the shop and reward popups to code that doesn't include them. Register first makes sure
 * of the popup templates, then installs callbacks in UIGem and in the shared RoundLinks openers,
 * through which the gem counter and the round screens reach these popups. It must run before those
 * openers are used.
 */
#include "screens/lobby/ShopRewardScreens.h"

#include "platform/Templates.h"
#include "screens/lobby/UIPopupDailyBonus.h"
#include "screens/lobby/UIPopupDailyFree.h"
#include "screens/lobby/UIPopupGemEffect.h"
#include "screens/lobby/UIPopupGuideChangeBallSkin.h"
#include "screens/lobby/UIPopupItemShop.h"
#include "screens/lobby/UIPopupPlayTime.h"
#include "screens/lobby/UIPopupRewardAdsGem.h"
#include "screens/lobby/UIPopupRewardEffect.h"
#include "screens/lobby/UIPopupShop.h"
#include "screens/round/RoundLinks.h"
#include "shell/UIGem.h"
#include "shell/UIManager.h"

namespace ShopRewardScreens {
namespace {

template <class Popup>
void RegisterPopup() {
    EnsurePopupTemplate<Popup>();
}

}  // namespace

void Register() {
    RegisterPopup<UIPopupShop>();
    RegisterPopup<UIPopupRewardAdsGem>();
    RegisterPopup<UIPopupItemShop>();
    RegisterPopup<UIPopupGuideChangeBallSkin>();
    RegisterPopup<UIPopupRewardEffect>();
    RegisterPopup<UIPopupGemEffect>();
    RegisterPopup<UIPopupDailyBonus>();
    RegisterPopup<UIPopupDailyFree>();
    RegisterPopup<UIPopupPlayTime>();

    UIGem::SetOpenShopAction([] { UIPopupShop::Open(SHOP_TYPE::GEM); });

    // A reference, not a copy: the assignments below must reach the shared openers that the round
    // screens call.
    RoundLinks::Openers& links = RoundLinks::Get();
    links.openShop = [](SHOP_TYPE type) { UIPopupShop::Open(type); };
    links.openDailyFree = [](std::function<void()> onClose) {
        // onClose takes one of two ways: it is run at once when no popup could be opened, or it is
        // handed to the popup as its close event. The null check matters only on the first, where
        // it is called directly.
        auto* popup = UIManager::Instance().OpenPopup<UIPopupDailyFree>();
        if (!popup) {
            // The caller's way on (the lobby after a result) must not stall.
            if (onClose) onClose();
            return;
        }
        popup->SetCloseEvent(std::move(onClose));
    };
    links.openRewardEffect = [](const RoundLinks::RewardEffect& reward) {
        // OpenPopup gives the instance first and the reward is filled in afterwards; without an
        // instance there is nothing to fill.
        if (auto* popup = UIManager::Instance().OpenPopup<UIPopupRewardEffect>())
            popup->SetData(reward.type, reward.count, reward.analyticsKey, reward.sendAnalytics, reward.index,
                           reward.multiple, reward.actionOK);
    };
}

}  // namespace ShopRewardScreens
