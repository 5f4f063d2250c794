#pragma once
// The analytics backend of the app-analytics service: named custom events ("shop_enter",
// "stage_clear_35", "useitem_1_12", ...). Every event name is written to the platform log first
// (isTestLog); it is sent only once the service is ready (InitService, after the start-up
// dependency check), and an error while sending is dropped.
#include <string>

#include "services/AnalyticsManager.h"

class EventAnalyticsBackend : public IAnalytics {
public:
    static constexpr const char* kName = "event";

    bool m_isInit = false;
    bool isTestLog = true;

    void Init() override {}  // the service starts only after the dependency check
    // Turns the service's data collection on: events are sent from now on.
    void InitService() { m_isInit = true; }

    void EnterShop() override;
    void UseGem(const std::string& key) override;
    void GetGem(const std::string& key, const std::string& gem) override;
    void UseTutorialItem(int32_t level, int32_t itemIndex) override;
    void ShowRewardAds(const std::string& key, const std::string& gem) override;
    void ShowInterstitialAds() override;
    void LevelStart(int32_t level) override;
    void LevelComplete(int32_t level) override;
    void UseItem(ITEM_TYPE type, int32_t count) override;
    void EquipStartItem(int32_t level, START_ITEM_TYPE type) override;
    void UseStartItem(int32_t level, const std::vector<START_ITEM_TYPE>& listStartItem) override;
    void ClickHelp(int32_t level) override;
    void ClickIngameShop(int32_t level) override;
    void OpenPopup(AnalyticsManager::POPUP_TYPE type, int32_t level) override;
    void ClickBuyPopup(AnalyticsManager::POPUP_TYPE type, int32_t level) override;
    void BuyCompletePopup(AnalyticsManager::POPUP_TYPE type, int32_t level) override;
    void ClickFreeGemInShop() override;

private:
    void Send(const std::string& eventName);
    int32_t m_level = 0;  // the level of the round in progress (its LevelStart)
};
