#include "screens/round/InterstitialStep.h"

#include <memory>

#include "progression/ControllerLevel.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"

namespace InterstitialStep {

void Run(Options options, std::function<void()> onDone) {
    AdManager& ads = AdManager::Instance();
    // With no interstitial loaded the level-end count is not advanced.
    if (ads.GetInsterstitialState(INTERSTITIAL_TYPE::NORMAL) != INTERSTITIAL_STATE::LOAD_SUCCESS ||
        (options.consultInterval && !Controller::Level::IsEnableLevelInterAds())) {
        if (onDone) onDone();
        return;
    }
    if (options.reportBeforeShow) AnalyticsManager::Instance().ShowInterstitialAds();
    // The close callback is the only way on: make sure it runs once even if the facade calls it
    // twice.
    auto done = std::make_shared<std::function<void()>>(std::move(onDone));
    ads.ShowInterstitial(
        INTERSTITIAL_TYPE::NORMAL, [] { AnalyticsManager::Instance().ShowInterstitialAds(); },
        [done] {
            if (!*done) return;
            auto next = std::move(*done);
            *done = nullptr;
            next();
        });
}

}  // namespace InterstitialStep
