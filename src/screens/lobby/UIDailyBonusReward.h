#pragma once
// One day of the daily bonus calendar: collected days carry a check, today stands out and
// twinkles, the days ahead wait; days not yet collected show their reward (a gem pile that grows
// with the day, or the start item) and its count. The last day of the calendar is a wide one.
#include <string_view>
#include <vector>

#include "platform/Behaviour.h"
#include "tables/RuntimeRecords.h"

namespace platform {
class Node;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform

class UIDailyBonusReward : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplateName = "UIDailyBonusReward";
    static platform::Node* BuildTemplate(platform::Node* parent);

    float m_shortWidth = 160;
    float m_shortTodayWidth = 200;
    float m_longWidth = 540;
    float m_longTodayWidth = 580;
    platform::Node* m_objNotToday = nullptr;
    platform::ui::RectTransform* m_rectNotTodayPad = nullptr;
    platform::ui::Text* m_textDay = nullptr;
    platform::Node* m_objComplete = nullptr;
    platform::ui::RectTransform* m_rectCompletePad = nullptr;
    platform::Node* m_objToday = nullptr;
    platform::ui::RectTransform* m_rectTodayPad = nullptr;
    platform::ui::Image* m_imgItemIcon = nullptr;
    platform::ui::Text* m_textToday = nullptr;
    platform::ui::Text* m_textRewardCount = nullptr;
    std::vector<platform::ui::Image*> m_arrayGems;  // gem piles of growing size
    platform::Node* m_objStars = nullptr;
    DailyBonusRewardData m_rewardData;

    // Shows the day against the day to collect (nextReward); isLast lays it out wide.
    void SetData(const DailyBonusRewardData& rewardData, int nextReward, bool isLast);
    void SetText();

private:
    int m_nextReward = 0;
    bool m_isLast = false;
};
