#pragma once
// The popups of other screens that the round's screens open with data: the shop on a tab, the
// daily free reward with a close action, the reward effect. Their module installs the openers
// here (RoundLinks::Get().openShop = ...). Popups opened without data go through PopupByName.
//
// An opener that is not installed logs a warning naming the popup and opens nothing; the daily
// free popup then runs its close action at once, so the way to the lobby never stalls.
#include <cstdint>
#include <functional>
#include <string>

#include "screens/round/ShopType.h"
#include "tables/RewardType.h"

namespace RoundLinks {

// What the reward effect popup is opened with (its SetData arguments).
struct RewardEffect {
    REWARD_TYPE type = REWARD_TYPE::GEM;
    int32_t count = 0;
    std::string analyticsKey;
    bool sendAnalytics = true;
    int32_t index = 0;
    int32_t multiple = 1;
    std::function<void()> actionOK;
};

struct Openers {
    std::function<void(SHOP_TYPE)> openShop;                           // UIPopupShop on a tab
    std::function<void(std::function<void()> onClose)> openDailyFree;  // UIPopupDailyFree
    std::function<void(const RewardEffect&)> openRewardEffect;         // UIPopupRewardEffect
};

Openers& Get();
// Removes every installed opener (tests).
void Reset();

void OpenShop(SHOP_TYPE type);
void OpenDailyFree(std::function<void()> onClose);
void OpenRewardEffect(const RewardEffect& reward);

}  // namespace RoundLinks
