#pragma once
// The piggy bank: the pig with its coins, the bank's level and break bonus, what the bank is
// for (or that a full one must be broken within a day), the info button and the break button.
// Breaking is possible from the first target on; it pays the coins as gems (with the bonus)
// through the reward popup, and the bank moves on to its next level.
//
// The level-bonus line is drawn as two texts side by side, "Level 3" and, in yellow,
// "Bonus 10%", centred together.
#include <string_view>

#include "platform/Routine.h"
#include "shell/PopupBaseAnimation.h"

namespace platform {
class Node;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace platform

class UICoinPig;
class UIGem;

class UIPopupCoinBank : public PopupBaseAnimation {
public:
    static constexpr std::string_view ClassName() { return "UIPopupCoinBank"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    platform::Node* m_transRootUIGem = nullptr;
    platform::Node* m_transRootUICoinPig = nullptr;
    platform::ui::Button* m_btnClose = nullptr;
    platform::ui::Button* m_btnInfo = nullptr;
    platform::ui::Text* m_textTitle = nullptr;
    platform::ui::Text* m_textLevelBonus = nullptr;       // "Level 3"
    platform::ui::Text* m_textLevelBonusValue = nullptr;  // "Bonus 10%", yellow
    platform::ui::Text* m_textExplain = nullptr;
    platform::ui::Button* m_btnBuy = nullptr;
    platform::ui::Text* m_textBuy = nullptr;
    UIGem* m_uiGem = nullptr;
    UICoinPig* m_coinPig = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;

    void SetText();
    void OnClickClose();
    void OnClickInfo();
    void OnClickBuy();

protected:
    void OnAndroidBackKey() override;

private:
    platform::Routine PlaceLevelBonus();
    platform::RoutineHandle m_coroutinePlace;
};
