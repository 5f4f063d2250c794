/*
 * Ties lobby screens to one rewarded slot of AdManager, kSlot, so that the button's check, the
 * showing and the mark agree on the same advert.
 */
#include "screens/lobby/LobbyAds.h"

#include "platform/Node.h"
#include "services/AdManager.h"
#include "shell/UIPopupNotice.h"

namespace LobbyAds {
namespace {
constexpr REWARD_AD_TYPE kSlot = REWARD_AD_TYPE::NORMAL;
}

bool IsRewardReady() {
    return AdManager::Instance().GetRewardState(kSlot) == REWARD_AD_STATE::LOAD_SUCCESS;
}

void ShowNoAdsNotice() {
    UIPopupNotice::ShowMessage("Normal99", "Normal196");
}

bool ShowReward(std::function<void()> onClose, std::function<void()> onRewarded) {
    if (!IsRewardReady()) {
        // On this path neither callback is run, so a caller must carry on from the false result.
        ShowNoAdsNotice();
        return false;
    }
    AdManager::Instance().ShowReward(kSlot, {}, std::move(onClose), std::move(onRewarded));
    return true;
}

void FollowNoAdsMark(const void* owner, platform::Node* mark) {
    if (!mark) return;
    AdManager& ads = AdManager::Instance();
    mark->SetActive(ads.GetRewardState(kSlot) != REWARD_AD_STATE::LOAD_SUCCESS);
    // The callback keeps the bare mark pointer: call StopFollowing with the same owner before the
    // mark is destroyed. The direct SetActive above covers the time until the first change.
    ads.AddEventChangeRewardState(
        owner, [mark](REWARD_AD_STATE state) { mark->SetActive(state != REWARD_AD_STATE::LOAD_SUCCESS); },
        kSlot);
}

void StopFollowing(const void* owner) {
    AdManager::Instance().RemoveEventChangeRewardState(owner, kSlot);
}

}  // namespace LobbyAds
