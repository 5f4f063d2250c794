#pragma once
// The advert slots of the provider adapter: one per advert unit, each keeping the loaded advert
// (if any), its load state and the listeners of that state.
//
// States: NONE -> LOADING (a load was asked for) -> LOAD_SUCCESS or LOAD_FAIL. A full-screen slot
// is PLAYING while its advert is on screen and starts loading the next one as soon as it closes
// (or fails to open). There is no timed retry: a failed slot loads again when its state is asked
// for (AdsSdkAdapter).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ListenerList.h"
#include "services/AdSession.h"
#include "services/AdTypes.h"

namespace services {

class LocalAd;

// What the three slots share: the unit, the loaded advert and the logging.
class AdSlotCore {
public:
    AdSlotCore(AdFormat format, std::string name, std::string unitId, bool isEnableLog);
    virtual ~AdSlotCore() = default;
    AdSlotCore(const AdSlotCore&) = delete;
    AdSlotCore& operator=(const AdSlotCore&) = delete;

    const std::string& unitId() const { return m_id; }

protected:
    // Drops the previous advert and asks for a new one; exactly one of the two answers runs, on
    // a later frame, and never after the slot is gone.
    void RequestAd(std::function<void()> onLoaded, std::function<void(const std::string&)> onFailed);
    void Log(const std::string& what) const;

    AdFormat m_format;
    std::string m_name;  // "Reward NORMAL", for the log
    std::string m_id;
    bool m_isEnableLog;
    std::shared_ptr<LocalAd> m_ad;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);  // callbacks check it: the slot is gone
    uint64_t m_request = 0;                                     // serial of the latest load request
};

class BannerSlot : public AdSlotCore {
public:
    BannerSlot(BANNER_TYPE type, std::string unitId, bool isEnableLog);

    // Loads unless a banner is already loading or loaded.
    void LoadBanner();
    // Shows the loaded banner; one that is still loading appears once it has loaded.
    void Show();
    void Hide();
    BANNER_STATE GetState() const { return m_state; }
    bool IsShown() const;

    platform::ListenerList<BANNER_STATE> m_onChangeState;

private:
    void SetState(BANNER_STATE state);
    BANNER_TYPE m_type;
    BANNER_STATE m_state = BANNER_STATE::NONE;
    bool m_wantShown = false;
};

class InterstitialSlot : public AdSlotCore {
public:
    InterstitialSlot(INTERSTITIAL_TYPE type, std::string unitId, bool isEnableLog,
                     std::function<void()> onOpen, std::function<void()> onClose);

    void LoadInterstitial();
    // Shows the loaded advert; without one nothing happens and no callback runs.
    void Show();
    INTERSTITIAL_STATE GetState() const { return m_state; }

    platform::ListenerList<INTERSTITIAL_STATE> m_onChangeState;

private:
    void SetState(INTERSTITIAL_STATE state);
    INTERSTITIAL_TYPE m_type;
    INTERSTITIAL_STATE m_state = INTERSTITIAL_STATE::NONE;
    std::function<void()> m_onOpen;
    std::function<void()> m_onClose;
};

class RewardSlot : public AdSlotCore {
public:
    RewardSlot(REWARD_AD_TYPE type, std::string unitId, bool isEnableLog, std::function<void()> onOpen,
               std::function<void()> onClose, std::function<void()> onComplete);

    void LoadReward();
    // Shows the loaded advert; without one nothing happens and no callback runs. onComplete runs
    // when the player has earned the reward.
    void Show();
    REWARD_AD_STATE GetState() const { return m_state; }
    REWARD_AD_TYPE type() const { return m_type; }

    platform::ListenerList<REWARD_AD_STATE> m_onChangeState;

private:
    void SetState(REWARD_AD_STATE state);
    void Closed();
    REWARD_AD_TYPE m_type;
    REWARD_AD_STATE m_state = REWARD_AD_STATE::NONE;
    std::function<void()> m_onOpen;
    std::function<void()> m_onClose;
    std::function<void()> m_onComplete;
};

}  // namespace services
