#pragma once
// The daily bonus calendar, opened by the lobby while today's bonus can be collected: collected
// days, today and the days ahead, in rows of three with the last day wide and centred. Receive
// (or the back key) shows today's reward in the reward popup, which closes this one, and books
// the bonus; a bonus already booked today is not granted again.
#include <string_view>
#include <vector>

#include "platform/MathTypes.h"
#include "platform/Routine.h"
#include "shell/PopupBaseAnimation.h"

namespace platform {
class Node;
namespace ui {
class Button;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform

class UIGem;
class UIDailyBonusReward;

class UIPopupDailyBonus : public PopupBaseAnimation {
public:
    static constexpr std::string_view ClassName() { return "UIPopupDailyBonus"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    // Place of day i in the calendar of `days` days (rows of three, the last day centred).
    static platform::Vec2 DayPosition(int index, int days);

    platform::Node* m_transRootGem = nullptr;
    platform::ui::Text* m_textTitle = nullptr;
    platform::ui::RectTransform* m_rectTitlePresent = nullptr;
    platform::ui::RectTransform* m_transPresentLight = nullptr;
    platform::Node* m_transRootReward = nullptr;
    platform::ui::Button* m_btnReceive = nullptr;
    platform::ui::Text* m_textReceive = nullptr;
    UIGem* m_uiGem = nullptr;
    std::vector<UIDailyBonusReward*> m_arrayDailyReward;

    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;

    void SetText();
    void OnClickReceive();

protected:
    void OnAndroidBackKey() override;

private:
    void Receive();
    platform::Routine PlaceTitlePresent();
    platform::RoutineHandle m_coroutineTitle;
};
