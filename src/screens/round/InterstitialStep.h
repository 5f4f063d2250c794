#pragma once
// The interstitial opportunity at the end of a level (result popup, pause popup's restart and
// lobby): when the normal interstitial is loaded, and the level-end count says so, it is shown
// and the step ends when it closes; otherwise the step ends at once. Showing reports
// ShowInterstitialAds when the advert opens.
#include <functional>

namespace InterstitialStep {

struct Options {
    // Ask Controller::Level::IsEnableLevelInterAds (it counts one more level end).
    bool consultInterval = true;
    // Report ShowInterstitialAds once more before showing (the way to the lobby).
    bool reportBeforeShow = false;
};

void Run(Options options, std::function<void()> onDone);

}  // namespace InterstitialStep
