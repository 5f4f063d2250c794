#pragma once
// What the advert facade (AdManager) needs from an advert provider. Listeners of a slot's state
// are keyed by an owner, so a screen removes exactly its own.
#include <functional>

#include "services/AdTypes.h"

class IAdsManager {
public:
    using Action = std::function<void()>;
    // Runs an action later on the main loop (the facade runs one per frame tick).
    using WaitForAction = std::function<void(Action)>;
    template <class State>
    using StateListener = std::function<void(State)>;

    virtual ~IAdsManager() = default;

    virtual void Init(WaitForAction waitForAction, Action onInitComplete, Action onOpenInterstitial,
                      Action onCloseInterstitial, Action onOpenReward, Action onCloseReward,
                      Action onCompleteReward) = 0;
    virtual void Release() = 0;

    virtual void ShowBanner(BANNER_TYPE type) = 0;
    virtual void HideBanner(BANNER_TYPE type) = 0;
    virtual BANNER_STATE GetBannerState(BANNER_TYPE type) = 0;

    virtual void ShowInterstitial(INTERSTITIAL_TYPE type) = 0;
    virtual void AddChangeInterstitialState(INTERSTITIAL_TYPE type, const void* owner,
                                            StateListener<INTERSTITIAL_STATE> onChange) = 0;
    virtual void RemoveChangeInterstitialState(INTERSTITIAL_TYPE type, const void* owner) = 0;
    virtual INTERSTITIAL_STATE GetInterstitialState(INTERSTITIAL_TYPE type) = 0;

    virtual void ShowReward(REWARD_AD_TYPE type) = 0;
    virtual void AddChangeRewardState(REWARD_AD_TYPE type, const void* owner,
                                      StateListener<REWARD_AD_STATE> onChange) = 0;
    virtual void RemoveChangeRewardState(REWARD_AD_TYPE type, const void* owner) = 0;
    virtual REWARD_AD_STATE GetRewardState(REWARD_AD_TYPE type) = 0;
};
