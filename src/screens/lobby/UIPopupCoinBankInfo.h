#pragma once
// What the piggy bank is: how stars fill it, when it can be broken, and that a full bank lasts
// only a day. Shows the gem counter without its shop button.
#include <string_view>

#include "shell/PopupBaseAnimation.h"

namespace platform {
class Node;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace platform

class UIGem;

class UIPopupCoinBankInfo : public PopupBaseAnimation {
public:
    static constexpr std::string_view ClassName() { return "UIPopupCoinBankInfo"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    platform::Node* m_transUIGem = nullptr;
    platform::ui::Button* m_btnClose = nullptr;
    platform::ui::Text* m_textTitle = nullptr;
    platform::ui::Text* m_textExplain = nullptr;
    UIGem* m_uiGem = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;

    void SetText();
    void OnClickClose();

protected:
    void OnAndroidBackKey() override;
};
