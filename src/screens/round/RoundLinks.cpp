/*
 * Keeps one process-wide set of popup openers and forwards each request to the matching one. Each
 * slot is tested before the call, because calling an empty std::function throws; an empty slot
 * ends in a logged warning instead.
 */
#include "screens/round/RoundLinks.h"

#include "platform/Log.h"
#include "platform/ProcessState.h"

namespace RoundLinks {
namespace {

Openers g_openers;

void Missing(std::string_view popup) {
    platform::Log::Warning("No screen installed for " + std::string(popup) + "; nothing opened");
}

}  // namespace

Openers& Get() {
    return g_openers;
}

void Reset() {
    // Assigning a fresh Openers empties all slots at once, so later requests take the warning
    // path.
    g_openers = {};
}

void OpenShop(SHOP_TYPE type) {
    if (g_openers.openShop)
        g_openers.openShop(type);
    else
        Missing("UIPopupShop");
}

void OpenDailyFree(std::function<void()> onClose) {
    if (g_openers.openDailyFree) {
        g_openers.openDailyFree(std::move(onClose));
        return;
    }
    Missing("UIPopupDailyFree");
    // The early return above means onClose has not been moved from here.
    if (onClose) onClose();
}

void OpenRewardEffect(const RewardEffect& reward) {
    if (g_openers.openRewardEffect)
        g_openers.openRewardEffect(reward);
    else
        Missing("UIPopupRewardEffect");
}

}  // namespace RoundLinks

namespace {
// Emptied with the rest of the process-wide state.
[[maybe_unused]] const bool kResetRegistered = platform::ProcessState::Register(
    platform::ProcessState::Stage::Facades, "RoundLinks", &RoundLinks::Reset);
}  // namespace
