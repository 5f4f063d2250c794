#pragma once
// The analytics facade. The game reports through AnalyticsManager::Instance(). Init() installs the
// implementation that forwards every event to the three backends, in this order: the engine's
// standard events, the game-analytics progression and resource events, and the app-analytics
// named events (which are sent only once CheckDependencies has found the service ready). Until
// then (and in tests that install nothing) every event is dropped: analytics never changes what
// the game does. The backends write to the local analytics log (services/AnalyticsLog.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tables/ItemTypes.h"

class IAnalytics;

class AnalyticsManager {
public:
    // The popups whose opening and advert buttons are reported.
    enum class POPUP_TYPE : int32_t { Free = 0 };

    // The installed implementation, or a silent one.
    static IAnalytics& Instance();
    // Installs the implementation; nullptr restores the silent one.
    static void SetImplementation(std::unique_ptr<IAnalytics> implementation);

    // Installs the three backends and starts the first two (start-up).
    static void Init();
    // The start-up check of the app-analytics service's dependencies, answered on the main loop:
    // when they are available the event backend is initialised (InitEventBackend); otherwise an
    // error naming the failing status is logged and no named event is ever sent.
    static void CheckDependencies();
    // Enables the event backend's data collection: named events are sent from now on.
    static void InitEventBackend();
};

// Every event of the game. The defaults do nothing, so an implementation overrides what it sends.
// Keys and values are already formatted by the caller ("item_3", "piggybank_110", ...).
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void Init() {}
    virtual void EnterShop() {}
    virtual void UseGem(const std::string& /*key*/) {}
    virtual void GetGem(const std::string& /*key*/, const std::string& /*gem*/) {}
    virtual void UseTutorialItem(int32_t /*level*/, int32_t /*itemIndex*/) {}
    virtual void ShowRewardAds(const std::string& /*key*/, const std::string& /*gem*/) {}
    virtual void ShowInterstitialAds() {}
    virtual void LevelStart(int32_t /*level*/) {}
    virtual void LevelComplete(int32_t /*level*/) {}
    virtual void LevelFail(int32_t /*level*/) {}
    // A classic round began; it ended at `turn` with `score`.
    virtual void ClassicStart() {}
    virtual void ClassicEnd(int32_t /*turn*/, int32_t /*score*/) {}
    virtual void GetItem(ITEM_TYPE /*type*/, int32_t /*count*/) {}
    virtual void UseItem(ITEM_TYPE /*type*/, int32_t /*count*/) {}
    virtual void EquipStartItem(int32_t /*level*/, START_ITEM_TYPE /*type*/) {}
    virtual void UseStartItem(int32_t /*level*/, const std::vector<START_ITEM_TYPE>& /*listStartItem*/) {}
    virtual void ClickHelp(int32_t /*level*/) {}
    virtual void ClickIngameShop(int32_t /*level*/) {}
    virtual void OpenPopup(AnalyticsManager::POPUP_TYPE /*type*/, int32_t /*level*/) {}
    virtual void ClickBuyPopup(AnalyticsManager::POPUP_TYPE /*type*/, int32_t /*level*/) {}
    virtual void BuyCompletePopup(AnalyticsManager::POPUP_TYPE /*type*/, int32_t /*level*/) {}
    virtual void ClickFreeGemInShop() {}

    // Gems collected from bricks in the current round, reported together when the round ends as
    // GetGem("stage_{level}_{gems}") for the level of the round's LevelStart.
    virtual void AddStageGem(int32_t /*gem*/) {}
    virtual void SendStageGem() {}
};
