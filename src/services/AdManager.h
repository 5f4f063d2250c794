#pragma once
// The advert facade: everything the game does with adverts goes through AdManager::Instance(),
// an app-lifetime scene object ("AdManager") made on first use. It talks to the advert provider
// through IAdsManager (AdsSdkAdapter over the local provider).
//
// Callbacks: the provider's open / reward / close events reach the game one frame tick after they
// happened, in the order they happened (m_queueCallbacks). While a full-screen advert is open the
// game is silenced through the pause set with SetPauseGame. A rewarded advert's reward comes only through
// onRewarded: closing it early gives onClose alone. ShowReward replaces the callbacks of an
// earlier call, so of two calls before the first advert opens only the second's callbacks run.
//
// The game shows only rewarded adverts: ShowBanner shows nothing and ShowInterstitial runs its
// callbacks at once, unless the AdsSetting switches IsShowBanner / IsShowInterstitial are on.
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "services/AdTypes.h"
#include "services/AdsSetting.h"
#include "services/IAdsManager.h"

class AdManager : public platform::Behaviour {
public:
    using Action = std::function<void()>;

    static AdManager& Instance();

    // What silences the game while a full-screen advert is open (the meta-game's system pause, set
    // at start-up by Controller::Init); unset, an advert opens over a game that goes on.
    static void SetPauseGame(std::function<void(bool isPause)> pauseGame);

    // Loads the AdsSetting resource and starts the provider; the slots load once it is ready.
    void Init();
    void Init(const AdsSetting& setting);

    // Shows the rewarded advert of the slot if one is loaded; otherwise nothing runs at all.
    // Callers check GetRewardState(type) == LOAD_SUCCESS first.
    void ShowReward(REWARD_AD_TYPE type, Action onOpen, Action onClose, Action onRewarded);
    REWARD_AD_STATE GetRewardState(REWARD_AD_TYPE type);
    void AddEventChangeRewardState(const void* owner, std::function<void(REWARD_AD_STATE)> onChangeState,
                                   REWARD_AD_TYPE type);
    void RemoveEventChangeRewardState(const void* owner, REWARD_AD_TYPE type);

    void ShowBanner(BANNER_TYPE type);
    void HideBanner(BANNER_TYPE type);
    BANNER_STATE GetBannerState(BANNER_TYPE type);

    void ShowInterstitial(INTERSTITIAL_TYPE type, Action onOpen, Action onClose);
    INTERSTITIAL_STATE GetInsterstitialState(INTERSTITIAL_TYPE type);

    // Called when the app goes to the background; only recorded.
    void SetPauseTime();
    float pauseStartTime() const { return m_pauseStartTime; }

    // A full-screen advert is on screen (from its open event to its close event): input meant for
    // the game underneath should be ignored meanwhile.
    bool IsFullScreenAdOpen() const { return m_isRewardOpen || m_isInterstitialOpen; }

    void Update() override;
    void OnDestroy() override;

private:
    void EnqueueCallback(const Action& callback);
    platform::Routine RunQueuedCallbacks();
    void OnOpenReward();
    void OnCloseReward();
    void OnCompleteReward();
    void OnOpenInterstitial();
    void OnCloseInterstitial();

    std::deque<Action> m_queueCallbacks;
    Action m_actionRewardOpen;
    Action m_actionRewardClose;
    Action m_actionRewardComplete;
    Action m_actionInterstitialOpen;
    Action m_actionInterstitialClose;
    std::unique_ptr<IAdsManager> m_adsManager;
    AdsSetting m_setting;
    float m_pauseStartTime = 0;
    bool m_isRewardOpen = false;  // from the open event to the close event
    bool m_isInterstitialOpen = false;
    std::vector<Action> listTest;  // provider continuations, one run per frame tick
};
