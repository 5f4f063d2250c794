/*
 * Builds the slots from the setting and passes each facade call to the slot of its type. Init
 * creates the slots at once, but their loads start only after the network reports ready, by way of
 * waitForAction if there is one. The lookups give null before Init, after Release and for a type
 * without a slot; calls then do nothing and state queries answer NONE. Those queries also serve as
 * the retry, since asking about a failed slot starts a new load.
 */
#include "services/AdsSdkAdapter.h"

#include "platform/Log.h"
#include "services/LocalAdNetwork.h"

using services::LocalAdNetwork;

AdsSdkAdapter::AdsSdkAdapter(AdsSetting setting) : m_setting(std::move(setting)) {}

AdsSdkAdapter::~AdsSdkAdapter() = default;

// The test switch wins over the configured ids, even over an empty list. Otherwise a position past
// the end gives an empty id: with one entry, index 0 gives its id and index 1 an empty one.
std::string AdsSdkAdapter::UnitOf(const std::vector<AdsIds>& ids, size_t index, const char* testUnit) const {
    if (m_setting.IsTestAds) return testUnit;
    return index < ids.size() ? ids[index].GetID() : std::string();
}

void AdsSdkAdapter::Init(WaitForAction waitForAction, Action onInitComplete, Action onOpenInterstitial,
                         Action onCloseInterstitial, Action onOpenReward, Action onCloseReward,
                         Action onCompleteReward) {
    const bool log = m_setting.IsEnableLog;
    // The banner and interstitial slots are created even when no unit is configured for them; only
    // the rewarded slots depend on the length of their list.
    m_banner = std::make_unique<services::BannerSlot>(
        BANNER_TYPE::NORMAL, UnitOf(m_setting.bannerID, 0, LocalAdNetwork::kTestBannerUnit), log);
    m_interstitial = std::make_unique<services::InterstitialSlot>(
        INTERSTITIAL_TYPE::NORMAL, UnitOf(m_setting.interstitialID, 0, LocalAdNetwork::kTestInterstitialUnit),
        log, std::move(onOpenInterstitial), std::move(onCloseInterstitial));
    // A second Init must replace the slots, not append to them, because a slot's position has to
    // match its type.
    m_rewards.clear();
    // One slot per entry, with test units too: two entries give types 0 and 1 at positions 0 and
    // 1, as Reward expects. The callbacks are copied rather than moved because every slot needs
    // its own.
    for (size_t i = 0; i < m_setting.rewardID.size(); ++i)
        m_rewards.push_back(std::make_unique<services::RewardSlot>(
            static_cast<REWARD_AD_TYPE>(static_cast<int32_t>(i)),
            UnitOf(m_setting.rewardID, i, LocalAdNetwork::kTestRewardUnit), log, onOpenReward, onCloseReward,
            onCompleteReward));
    if (m_rewards.empty())
        platform::Log::Warning("AdsSetting: no rewarded unit is configured; no rewarded advert");

    // The local provider asks for no consent; it is ready on the next frame, and the rest of the
    // start goes through the facade's main-loop list.
    std::weak_ptr<char> alive = m_alive;
    LocalAdNetwork::Get().Initialize(
        [this, alive, waitForAction = std::move(waitForAction), onInitComplete = std::move(onInitComplete)] {
            // Covers both a destroyed adapter and one released while the network was getting
            // ready.
            if (alive.expired()) return;
            // Checks the token again because waitForAction may run it later, after a Release.
            auto start = [this, alive, onInitComplete] {
                if (alive.expired()) return;
                if (m_banner) m_banner->LoadBanner();
                if (m_interstitial) m_interstitial->LoadInterstitial();
                for (auto& slot : m_rewards) slot->LoadReward();
                // Called once the loads have been asked for, without waiting for their answers.
                if (onInitComplete) onInitComplete();
            };
            if (waitForAction)
                waitForAction(start);
            else
                start();
        });
}

void AdsSdkAdapter::Release() {
    // Destroying the slot does not take its banner off the screen, so it is hidden first.
    if (m_banner) m_banner->Hide();
    m_banner.reset();
    m_interstitial.reset();
    m_rewards.clear();
    // The old token dies here, which disarms start-up callbacks still pending from Init, while the
    // fresh one lets the adapter be initialised again.
    m_alive = std::make_shared<char>(0);
}

services::BannerSlot* AdsSdkAdapter::Banner(BANNER_TYPE type) const {
    return type == BANNER_TYPE::NORMAL ? m_banner.get() : nullptr;
}

services::InterstitialSlot* AdsSdkAdapter::Interstitial(INTERSTITIAL_TYPE type) const {
    return type == INTERSTITIAL_TYPE::NORMAL ? m_interstitial.get() : nullptr;
}

services::RewardSlot* AdsSdkAdapter::Reward(REWARD_AD_TYPE type) const {
    const auto index = static_cast<int32_t>(type);
    // Negative values are refused before the cast to size_t, which would turn them into huge
    // positions. With one slot, type 0 finds it and type 1 gives null.
    if (index < 0 || static_cast<size_t>(index) >= m_rewards.size()) return nullptr;
    return m_rewards[static_cast<size_t>(index)].get();
}

void AdsSdkAdapter::ShowBanner(BANNER_TYPE type) {
    if (auto* slot = Banner(type)) slot->Show();
}

void AdsSdkAdapter::HideBanner(BANNER_TYPE type) {
    if (auto* slot = Banner(type)) slot->Hide();
}

BANNER_STATE AdsSdkAdapter::GetBannerState(BANNER_TYPE type) {
    auto* slot = Banner(type);
    if (!slot) return BANNER_STATE::NONE;
    // LoadBanner sets LOADING before it returns, so the state is read again below. Banner
    // listeners are notified inside this query.
    if (slot->GetState() == BANNER_STATE::LOAD_FAIL) slot->LoadBanner();
    return slot->GetState();
}

void AdsSdkAdapter::ShowInterstitial(INTERSTITIAL_TYPE type) {
    if (auto* slot = Interstitial(type)) slot->Show();
}

void AdsSdkAdapter::AddChangeInterstitialState(INTERSTITIAL_TYPE type, const void* owner,
                                               StateListener<INTERSTITIAL_STATE> onChange) {
    // The subscription lives in the slot, so it is lost on Release or a new Init, and one made
    // before Init goes nowhere.
    if (auto* slot = Interstitial(type)) slot->m_onChangeState.Subscribe(owner, std::move(onChange));
}

void AdsSdkAdapter::RemoveChangeInterstitialState(INTERSTITIAL_TYPE type, const void* owner) {
    if (auto* slot = Interstitial(type)) slot->m_onChangeState.Unsubscribe(owner);
}

INTERSTITIAL_STATE AdsSdkAdapter::GetInterstitialState(INTERSTITIAL_TYPE type) {
    auto* slot = Interstitial(type);
    if (!slot) return INTERSTITIAL_STATE::NONE;
    if (slot->GetState() == INTERSTITIAL_STATE::LOAD_FAIL) slot->LoadInterstitial();
    return slot->GetState();
}

void AdsSdkAdapter::ShowReward(REWARD_AD_TYPE type) {
    if (auto* slot = Reward(type)) slot->Show();
}

void AdsSdkAdapter::AddChangeRewardState(REWARD_AD_TYPE type, const void* owner,
                                         StateListener<REWARD_AD_STATE> onChange) {
    if (auto* slot = Reward(type)) slot->m_onChangeState.Subscribe(owner, std::move(onChange));
}

void AdsSdkAdapter::RemoveChangeRewardState(REWARD_AD_TYPE type, const void* owner) {
    if (auto* slot = Reward(type)) slot->m_onChangeState.Unsubscribe(owner);
}

REWARD_AD_STATE AdsSdkAdapter::GetRewardState(REWARD_AD_TYPE type) {
    auto* slot = Reward(type);
    if (!slot) return REWARD_AD_STATE::NONE;
    // Listeners hear of LOADING inside this call, so a listener may be running before the caller
    // has its answer.
    if (slot->GetState() == REWARD_AD_STATE::LOAD_FAIL) slot->LoadReward();
    return slot->GetState();
}
