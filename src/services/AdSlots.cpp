/*
 * Each slot loads one advert at a time through LocalAdNetwork and turns the network's answers into
 * state changes for its listeners and calls to the owner's callbacks. A load goes through
 * RequestAd, which stores the advert in m_ad before the slot's own handler reports LOAD_SUCCESS.
 * Showing a full-screen slot needs that state; it moves to PLAYING and, once closed, straight back
 * to LOADING. Handlers given to the network capture the slot by raw pointer, so they test a weak
 * copy of m_alive before touching it.
 */
#include "services/AdSlots.h"

#include "platform/Log.h"
#include "services/LocalAdNetwork.h"

namespace services {

AdSlotCore::AdSlotCore(AdFormat format, std::string name, std::string unitId, bool isEnableLog)
    : m_format(format), m_name(std::move(name)), m_id(std::move(unitId)), m_isEnableLog(isEnableLog) {}

void AdSlotCore::RequestAd(std::function<void()> onLoaded, std::function<void(const std::string&)> onFailed) {
    // Cleared at once, so m_ad is null during the load and after a failed one.
    m_ad.reset();
    // Only the answer to the latest request counts; an older one still under way is ignored.
    const uint64_t request = ++m_request;
    // Held weakly: a strong copy inside the handler would keep the token alive and hide that the
    // slot is gone.
    std::weak_ptr<char> alive = m_alive;
    LocalAdNetwork::Get().Load(
        m_format, m_id,
        [this, alive, request, onLoaded = std::move(onLoaded), onFailed = std::move(onFailed)](
            std::shared_ptr<LocalAd> ad, const std::string& error) {
            // The token is tested first because m_request is read through this, which dangles once
            // the slot is destroyed. With two loads in a row the serials are 1 and 2; answer 1
            // then finds m_request at 2 and runs neither callback.
            if (alive.expired() || request != m_request) return;
            if (!ad) return onFailed(error);
            // Stored before onLoaded, because the banner's handler passes m_ad on to ShowBanner.
            m_ad = std::move(ad);
            onLoaded();
        });
}

void AdSlotCore::Log(const std::string& what) const {
    if (m_isEnableLog) platform::Log::Info("Ads " + m_name + ": " + what);
}

// ---- banner

BannerSlot::BannerSlot(BANNER_TYPE type, std::string unitId, bool isEnableLog)
    : AdSlotCore(AdFormat::Banner, "Banner " + std::string(EnumName(type)), std::move(unitId), isEnableLog),
      m_type(type) {}

void BannerSlot::SetState(BANNER_STATE state) {
    // Set before notifying, so a listener that calls GetState sees the new state.
    m_state = state;
    m_onChangeState.Notify(state);
}

void BannerSlot::LoadBanner() {
    // Without this test a repeated call would make RequestAd throw away a loaded banner. NONE and
    // LOAD_FAIL go on to load.
    if (m_state == BANNER_STATE::LOADING || m_state == BANNER_STATE::LOAD_SUCCESS) return;
    SetState(BANNER_STATE::LOADING);
    RequestAd(
        [this] {
            Log("loaded");
            SetState(BANNER_STATE::LOAD_SUCCESS);
            // Read when the answer arrives, so a Hide made during the load still keeps the banner
            // off the screen.
            if (m_wantShown) LocalAdNetwork::Get().ShowBanner(m_ad);
        },
        [this](const std::string& error) {
            Log("load failed: " + error);
            SetState(BANNER_STATE::LOAD_FAIL);
        });
}

void BannerSlot::Show() {
    m_wantShown = true;
    if (m_state == BANNER_STATE::LOAD_SUCCESS) LocalAdNetwork::Get().ShowBanner(m_ad);
}

void BannerSlot::Hide() {
    m_wantShown = false;
    if (LocalAdNetwork* network = LocalAdNetwork::Existing()) network->HideBanner();
}

// Asks the network what is on screen; m_wantShown only records the wish.
bool BannerSlot::IsShown() const {
    const LocalAdNetwork* network = LocalAdNetwork::Existing();
    return network && network->IsBannerShown();
}

// ---- interstitial

InterstitialSlot::InterstitialSlot(INTERSTITIAL_TYPE type, std::string unitId, bool isEnableLog,
                                   std::function<void()> onOpen, std::function<void()> onClose)
    : AdSlotCore(AdFormat::Interstitial, "Interstitial " + std::string(EnumName(type)), std::move(unitId),
                 isEnableLog),
      m_type(type),
      m_onOpen(std::move(onOpen)),
      m_onClose(std::move(onClose)) {}

void InterstitialSlot::SetState(INTERSTITIAL_STATE state) {
    m_state = state;
    m_onChangeState.Notify(state);
}

// Accepted in any state, unlike LoadBanner, because the close handler calls it while the slot is
// still PLAYING.
void InterstitialSlot::LoadInterstitial() {
    SetState(INTERSTITIAL_STATE::LOADING);
    RequestAd(
        [this] {
            Log("loaded");
            SetState(INTERSTITIAL_STATE::LOAD_SUCCESS);
        },
        [this](const std::string& error) {
            Log("load failed: " + error);
            SetState(INTERSTITIAL_STATE::LOAD_FAIL);
        });
}

void InterstitialSlot::Show() {
    if (m_state != INTERSTITIAL_STATE::LOAD_SUCCESS || !m_ad) return;
    // Set before the network is called, so a second Show is turned away until this advert has
    // ended and the next one has loaded.
    SetState(INTERSTITIAL_STATE::PLAYING);
    std::weak_ptr<char> alive = m_alive;
    // Reloads before m_onClose, so the owner's callback finds the slot no longer PLAYING.
    auto closed = [this, alive] {
        if (alive.expired()) return;
        Log("closed");
        LoadInterstitial();
        if (m_onClose) m_onClose();
    };
    AdShowHandlers handlers;
    handlers.onOpened = [this, alive] {
        if (alive.expired()) return;
        Log("opened");
        if (m_onOpen) m_onOpen();
    };
    handlers.onClosed = closed;
    handlers.onFailedToOpen = [this, alive, closed](const std::string& error) {
        if (alive.expired()) return;
        Log("failed to open: " + error);
        // A failed opening ends like a close: m_onClose runs although m_onOpen never did, so an
        // owner waiting for the end is released.
        closed();
    };
    LocalAdNetwork::Get().Show(m_ad, std::move(handlers));
}

// ---- rewarded

RewardSlot::RewardSlot(REWARD_AD_TYPE type, std::string unitId, bool isEnableLog,
                       std::function<void()> onOpen, std::function<void()> onClose,
                       std::function<void()> onComplete)
    : AdSlotCore(AdFormat::Rewarded, "Reward " + std::string(EnumName(type)), std::move(unitId), isEnableLog),
      m_type(type),
      m_onOpen(std::move(onOpen)),
      m_onClose(std::move(onClose)),
      m_onComplete(std::move(onComplete)) {}

void RewardSlot::SetState(REWARD_AD_STATE state) {
    m_state = state;
    m_onChangeState.Notify(state);
}

void RewardSlot::LoadReward() {
    SetState(REWARD_AD_STATE::LOADING);
    RequestAd(
        [this] {
            Log("loaded");
            SetState(REWARD_AD_STATE::LOAD_SUCCESS);
        },
        [this](const std::string& error) {
            Log("load failed: " + error);
            SetState(REWARD_AD_STATE::LOAD_FAIL);
        });
}

// Common end of a showing, after a close or a failed opening. It does not test m_alive itself; the
// handlers do that before calling it.
void RewardSlot::Closed() {
    // The next advert is asked for before anyone hears of the close.
    LoadReward();
    if (m_onClose) m_onClose();
}

void RewardSlot::Show() {
    if (m_state != REWARD_AD_STATE::LOAD_SUCCESS || !m_ad) return;
    SetState(REWARD_AD_STATE::PLAYING);
    std::weak_ptr<char> alive = m_alive;
    AdShowHandlers handlers;
    handlers.onOpened = [this, alive] {
        if (alive.expired()) return;
        Log("opened");
        if (m_onOpen) m_onOpen();
    };
    // Independent of the close: the slot stays PLAYING and nothing is reloaded here. A showing
    // that ends without this call runs m_onClose but not m_onComplete.
    handlers.onRewardEarned = [this, alive] {
        if (alive.expired()) return;
        Log("reward earned");
        if (m_onComplete) m_onComplete();
    };
    handlers.onClosed = [this, alive] {
        if (alive.expired()) return;
        Log("closed");
        Closed();
    };
    handlers.onFailedToOpen = [this, alive](const std::string& error) {
        if (alive.expired()) return;
        Log("failed to open: " + error);
        Closed();
    };
    LocalAdNetwork::Get().Show(m_ad, std::move(handlers));
}

}  // namespace services
