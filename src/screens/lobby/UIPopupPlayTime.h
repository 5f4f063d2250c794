#pragma once
// The play-time rewards: the day's milestones along a gauge filled up to the furthest one
// reached. A reached milestone is collected by tapping it (the reward popup shows its gems, with
// an advert offer to double them); the popup closes when no other milestone is left to collect.
#include <string_view>
#include <vector>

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
class UIPlayTimeReward;
struct PlayTimeData;

class UIPopupPlayTime : public PopupBaseAnimation {
public:
    static constexpr std::string_view ClassName() { return "UIPopupPlayTime"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    // Gauge width with milestone `reached` the furthest reached (-1: none) of `count`.
    static float GaugeWidth(int reached, int count, float maxWidth);

    float m_maxTimeBonusGaugeValue = 552;
    platform::Node* m_transRootUIGem = nullptr;
    platform::ui::Text* m_textTitle = nullptr;
    platform::ui::RectTransform* m_rectTimeBonusGauge = nullptr;
    platform::Node* m_transRootPlayBonus = nullptr;
    platform::ui::Button* m_btnOK = nullptr;
    platform::ui::Text* m_textOK = nullptr;
    UIGem* m_uiGem = nullptr;
    std::vector<UIPlayTimeReward*> m_arrayPlaytimeRewards;

    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;

    void Refresh();
    void SetText();
    void OnClickPlayTime(PlayTimeData* playTimeData);
    void OnClickOK();

protected:
    void OnAndroidBackKey() override;

private:
    platform::Routine PlaceClock();
    platform::ui::RectTransform* m_rectClock = nullptr;  // the title's decoration
    platform::RoutineHandle m_coroutineClock;
};
