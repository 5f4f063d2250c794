/*
 * Builds one event name from the arguments of each call and hands it to Send, which appends it to
 * the analytics log once m_isInit is set. No parameters go along, so whatever a report must tell
 * has to be in the name. LevelStart sends nothing: it stores the level that UseItem later puts in
 * its name, so it has to come first in a round.
 */
#include "services/EventAnalyticsBackend.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "platform/Log.h"
#include "services/AnalyticsLog.h"

namespace {

// The digits are a minimum width: 35 with 5 digits gives "00035", while a longer number is written
// in full.
std::string Padded(int32_t value, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*d", digits, value);
    return text;
}

std::string PopupName(AnalyticsManager::POPUP_TYPE type) {
    switch (type) {
        case AnalyticsManager::POPUP_TYPE::Free:
            return "Free";
    }
    // Reached by a value without a case, which is then named by its number.
    return std::to_string(static_cast<int32_t>(type));
}

std::string PopupEvent(AnalyticsManager::POPUP_TYPE type, int32_t level) {
    return "popup_" + Padded(level, 5) + "_" + PopupName(type);
}

}  // namespace

void EventAnalyticsBackend::Send(const std::string& eventName) {
    if (isTestLog) platform::Log::Info("Analytics event: " + eventName);
    // Events that come before the service is ready are dropped, not kept for later.
    if (!m_isInit) return;
    try {
        services::AnalyticsLog::Append(kName, eventName);
    } catch (const std::exception&) {
        // Analytics never affects the game.
    }
}

void EventAnalyticsBackend::EnterShop() {
    Send("shop_enter");
}
void EventAnalyticsBackend::UseGem(const std::string& key) {
    Send("use_gemstone_" + key);
}
void EventAnalyticsBackend::GetGem(const std::string& key, const std::string&) {
    Send("get_gemstone_" + key);
}
void EventAnalyticsBackend::UseTutorialItem(int32_t level, int32_t) {
    Send("tutorial_" + std::to_string(level));
}
void EventAnalyticsBackend::ShowRewardAds(const std::string& key, const std::string&) {
    Send("reward_view_" + key);
}
void EventAnalyticsBackend::ShowInterstitialAds() {
    Send("view_InterstitialAd");
}

void EventAnalyticsBackend::LevelStart(int32_t level) {
    m_level = level;
}

void EventAnalyticsBackend::LevelComplete(int32_t level) {
    // Only every fifth level is reported: 35 sends "stage_clear_35", 36 sends nothing.
    if (level % 5 == 0) Send("stage_clear_" + std::to_string(level));
}

void EventAnalyticsBackend::UseItem(ITEM_TYPE type, int32_t) {
    // Type 1 in level 12 gives "useitem_1_12"; before the first LevelStart the level is 0.
    Send("useitem_" + std::to_string(static_cast<int32_t>(type)) + "_" + std::to_string(m_level));
}

void EventAnalyticsBackend::EquipStartItem(int32_t level, START_ITEM_TYPE type) {
    // Item numbers in the name start at 1, so the enum value 0 is sent as "item_1".
    Send("stage_" + Padded(level, 5) + "_item_" + std::to_string(static_cast<int32_t>(type) + 1));
}

void EventAnalyticsBackend::UseStartItem(int32_t level, const std::vector<START_ITEM_TYPE>& listStartItem) {
    // Order and duplicates in the list do not matter. Level 12 with only ROCKET gives
    // "stagestart_00012_item_OFF_ON_OFF".
    auto flag = [&listStartItem](START_ITEM_TYPE type) {
        return std::find(listStartItem.begin(), listStartItem.end(), type) != listStartItem.end() ? "ON"
                                                                                                  : "OFF";
    };
    Send("stagestart_" + Padded(level, 5) + "_item_" + flag(START_ITEM_TYPE::LASER) + "_" +
         flag(START_ITEM_TYPE::ROCKET) + "_" + flag(START_ITEM_TYPE::SPLASH));
}

void EventAnalyticsBackend::ClickHelp(int32_t level) {
    Send("stage_" + Padded(level, 5) + "_help");
}
void EventAnalyticsBackend::ClickIngameShop(int32_t level) {
    Send("stage_" + Padded(level, 5) + "_shop");
}
void EventAnalyticsBackend::OpenPopup(AnalyticsManager::POPUP_TYPE type, int32_t level) {
    Send(PopupEvent(type, level));
}
void EventAnalyticsBackend::ClickBuyPopup(AnalyticsManager::POPUP_TYPE type, int32_t level) {
    Send(PopupEvent(type, level) + "_OK");
}
void EventAnalyticsBackend::BuyCompletePopup(AnalyticsManager::POPUP_TYPE type, int32_t level) {
    Send(PopupEvent(type, level) + "_BUY");
}
void EventAnalyticsBackend::ClickFreeGemInShop() {
    Send("shop_freegem");
}
