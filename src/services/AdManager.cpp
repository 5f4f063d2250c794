/*
 * Turns the advert provider's events into a pause of the game and callbacks for the caller. Init
 * gives the provider one function per event, and the show methods store the caller's callbacks in
 * members before asking for an advert. The open and close handlers change the pause at once but
 * queue the callback for a later frame. Two queues are at work: listTest holds the provider's
 * continuations, run singly by Update, and m_queueCallbacks holds the game's callbacks, drained
 * together by a routine. Until Init has run there is no provider, and state queries answer NONE.
 */
#include "services/AdManager.h"

#include "platform/Lifetime.h"
#include "platform/Node.h"
#include "platform/ProcessState.h"
#include "platform/Time.h"
#include "services/AdsSdkAdapter.h"

namespace {

constexpr const char* kNodeName = "AdManager";

// Kept outside the facade object, so the pause function can be set before the facade exists and
// outlives its replacement.
std::function<void(bool)>& PauseGame() {
    static std::function<void(bool)> pauseGame;
    return pauseGame;
}

void SetGamePaused(bool isPause) {
    // Calling an empty std::function throws, so an unset pause has to be skipped.
    if (PauseGame()) PauseGame()(isPause);
}

platform::Ref<AdManager>& Current() {
    static platform::Ref<AdManager> current;
    return current;
}

}  // namespace

AdManager& AdManager::Instance() {
    auto& current = Current();
    // A facade whose node was destroyed is replaced too. The replacement has no provider, so Init
    // must run on it again.
    if (!current || current->node()->IsDestroyed()) {
        platform::Node* node = platform::Node::Create(kNodeName);
        node->DontDestroyOnLoad();
        current = node->AddBehaviour<AdManager>();
    }
    return *current;
}

void AdManager::SetPauseGame(std::function<void(bool isPause)> pauseGame) {
    PauseGame() = std::move(pauseGame);
}

void AdManager::Init() {
    Init(AdsSetting::Load());
}

void AdManager::Init(const AdsSetting& setting) {
    // On a repeated Init the previous provider is released before its successor is built, then
    // destroyed by the assignment below.
    if (m_adsManager) m_adsManager->Release();
    m_setting = setting;
    m_adsManager = std::make_unique<AdsSdkAdapter>(setting);
    // The five event functions share one type and are matched by position alone, so swapping two
    // would still compile and misroute events.
    m_adsManager->Init([this](Action action) { listTest.push_back(std::move(action)); },
                       // The provider's start needs nothing more from the facade.
                       Action{}, [this] { OnOpenInterstitial(); }, [this] { OnCloseInterstitial(); },
                       [this] { OnOpenReward(); }, [this] { OnCloseReward(); },
                       [this] { OnCompleteReward(); });
}

void AdManager::Update() {
    if (listTest.empty()) return;
    // Taken off the list before it runs, because an action may append another and reallocate the
    // vector. Three waiting actions take three frames.
    Action action = std::move(listTest.front());
    listTest.erase(listTest.begin());
    if (action) action();
}

void AdManager::OnDestroy() {
    // Only the end of the run (or a world reset) destroys the facade: the provider's views go
    // with their own scene object, so nothing is released here that would touch the scene.
    m_adsManager.reset();
}

void AdManager::EnqueueCallback(const Action& callback) {
    if (!callback) return;
    // Stored as a copy, so a later ShowReward that replaces the member does not alter a callback
    // already queued.
    m_queueCallbacks.push_back(callback);
    StartRoutine(RunQueuedCallbacks());
}

platform::Routine AdManager::RunQueuedCallbacks() {
    co_await platform::NextFrame();
    // Everything queued so far, in order; a later routine finds the queue already drained.
    while (!m_queueCallbacks.empty()) {
        // Popped before the call, so a callback may queue another; this same loop then runs that
        // one as well.
        Action callback = std::move(m_queueCallbacks.front());
        m_queueCallbacks.pop_front();
        callback();
    }
}

void AdManager::OnOpenReward() {
    m_isRewardOpen = true;
    SetGamePaused(true);
    EnqueueCallback(m_actionRewardOpen);
}

void AdManager::OnCompleteReward() {
    // The flag and the pause stay as they are, since the advert remains open until its close
    // event.
    EnqueueCallback(m_actionRewardComplete);
}

void AdManager::OnCloseReward() {
    // A showing that failed to open never silenced the game.
    const bool wasOpen = m_isRewardOpen;
    m_isRewardOpen = false;
    // With both kinds open, the first close keeps the pause because the other flag is still set,
    // and the second lifts it.
    if (wasOpen && !m_isInterstitialOpen) SetGamePaused(false);
    EnqueueCallback(m_actionRewardClose);
}

void AdManager::OnOpenInterstitial() {
    m_isInterstitialOpen = true;
    SetGamePaused(true);
    EnqueueCallback(m_actionInterstitialOpen);
}

void AdManager::OnCloseInterstitial() {
    const bool wasOpen = m_isInterstitialOpen;
    m_isInterstitialOpen = false;
    if (wasOpen && !m_isRewardOpen) SetGamePaused(false);
    EnqueueCallback(m_actionInterstitialClose);
}

void AdManager::ShowReward(REWARD_AD_TYPE type, Action onOpen, Action onClose, Action onRewarded) {
    m_actionRewardOpen = std::move(onOpen);
    m_actionRewardClose = std::move(onClose);
    m_actionRewardComplete = std::move(onRewarded);
    if (m_adsManager) m_adsManager->ShowReward(type);
}

REWARD_AD_STATE AdManager::GetRewardState(REWARD_AD_TYPE type) {
    return m_adsManager ? m_adsManager->GetRewardState(type) : REWARD_AD_STATE::NONE;
}

void AdManager::AddEventChangeRewardState(const void* owner,
                                          std::function<void(REWARD_AD_STATE)> onChangeState,
                                          REWARD_AD_TYPE type) {
    // Before Init there is nothing to hold the listener and it is dropped, so listeners have to be
    // added after Init.
    if (m_adsManager) m_adsManager->AddChangeRewardState(type, owner, std::move(onChangeState));
}

void AdManager::RemoveEventChangeRewardState(const void* owner, REWARD_AD_TYPE type) {
    if (m_adsManager) m_adsManager->RemoveChangeRewardState(type, owner);
}

void AdManager::ShowBanner(BANNER_TYPE type) {
    if (m_setting.IsShowBanner && m_adsManager) m_adsManager->ShowBanner(type);
}

void AdManager::HideBanner(BANNER_TYPE type) {
    if (m_adsManager) m_adsManager->HideBanner(type);
}

BANNER_STATE AdManager::GetBannerState(BANNER_TYPE type) {
    return m_adsManager ? m_adsManager->GetBannerState(type) : BANNER_STATE::NONE;
}

void AdManager::ShowInterstitial(INTERSTITIAL_TYPE type, Action onOpen, Action onClose) {
    // The switch is tested first, so while it is off the provider is not asked for its state, a
    // question that can itself start a load.
    if (m_setting.IsShowInterstitial && m_adsManager &&
        m_adsManager->GetInterstitialState(type) == INTERSTITIAL_STATE::LOAD_SUCCESS) {
        // Moved only in this branch; the path below still needs both parameters filled.
        m_actionInterstitialOpen = std::move(onOpen);
        m_actionInterstitialClose = std::move(onClose);
        m_adsManager->ShowInterstitial(type);
        return;
    }
    // Nothing is shown: the caller's flow goes on at once.
    if (onOpen) onOpen();
    if (onClose) onClose();
}

INTERSTITIAL_STATE AdManager::GetInsterstitialState(INTERSTITIAL_TYPE type) {
    return m_adsManager ? m_adsManager->GetInterstitialState(type) : INTERSTITIAL_STATE::NONE;
}

void AdManager::SetPauseTime() {
    m_pauseStartTime = static_cast<float>(platform::Time::realtimeSinceStartup());
}

namespace {
// Emptied with the rest of the process-wide state.
[[maybe_unused]] const bool kResetRegistered = platform::ProcessState::Register(
    platform::ProcessState::Stage::Facades, "AdManager pause", [] { AdManager::SetPauseGame({}); });
}  // namespace
