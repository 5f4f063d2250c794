#pragma once
// The advert facade's provider: one slot per advert unit of the AdsSetting, over the local
// advert provider (LocalAdNetwork). Initialisation finishes on the main loop: once the provider
// is ready, the loading of every slot and the init-complete callback are handed to the facade's
// waitForAction, which runs them one per frame tick.
#include <memory>
#include <vector>

#include "services/AdSlots.h"
#include "services/AdsSetting.h"
#include "services/IAdsManager.h"

class AdsSdkAdapter : public IAdsManager {
public:
    explicit AdsSdkAdapter(AdsSetting setting);
    ~AdsSdkAdapter() override;

    void Init(WaitForAction waitForAction, Action onInitComplete, Action onOpenInterstitial,
              Action onCloseInterstitial, Action onOpenReward, Action onCloseReward,
              Action onCompleteReward) override;
    void Release() override;

    void ShowBanner(BANNER_TYPE type) override;
    void HideBanner(BANNER_TYPE type) override;
    // Asked while LOAD_FAIL, the banner is requested again.
    BANNER_STATE GetBannerState(BANNER_TYPE type) override;

    void ShowInterstitial(INTERSTITIAL_TYPE type) override;
    void AddChangeInterstitialState(INTERSTITIAL_TYPE type, const void* owner,
                                    StateListener<INTERSTITIAL_STATE> onChange) override;
    void RemoveChangeInterstitialState(INTERSTITIAL_TYPE type, const void* owner) override;
    // Asked while LOAD_FAIL, a new load starts and the answer is the new state (LOADING).
    INTERSTITIAL_STATE GetInterstitialState(INTERSTITIAL_TYPE type) override;

    void ShowReward(REWARD_AD_TYPE type) override;
    void AddChangeRewardState(REWARD_AD_TYPE type, const void* owner,
                              StateListener<REWARD_AD_STATE> onChange) override;
    void RemoveChangeRewardState(REWARD_AD_TYPE type, const void* owner) override;
    // Asked while LOAD_FAIL, a new load starts and the answer is the new state (LOADING); NONE
    // for a type without a configured unit.
    REWARD_AD_STATE GetRewardState(REWARD_AD_TYPE type) override;

private:
    std::string UnitOf(const std::vector<AdsIds>& ids, size_t index, const char* testUnit) const;
    services::RewardSlot* Reward(REWARD_AD_TYPE type) const;
    services::InterstitialSlot* Interstitial(INTERSTITIAL_TYPE type) const;
    services::BannerSlot* Banner(BANNER_TYPE type) const;

    AdsSetting m_setting;
    std::unique_ptr<services::BannerSlot> m_banner;
    std::unique_ptr<services::InterstitialSlot> m_interstitial;
    std::vector<std::unique_ptr<services::RewardSlot>> m_rewards;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};
