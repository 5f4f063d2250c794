#pragma once
// The one-time request for a store review, after level 15 has been cleared: "later" closes it,
// OK opens the game's store page and closes it.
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

class UIPopupReview : public PopupBaseAnimation {
public:
    static constexpr std::string_view ClassName() { return "UIPopupReview"; }
    static platform::Node* BuildTemplate(platform::Node* parent);
    static constexpr int32_t kReviewLevel = 15;

    platform::Node* m_transRootGem = nullptr;
    platform::ui::Text* m_textExplain = nullptr;
    platform::ui::Button* m_btnLater = nullptr;
    platform::ui::Text* m_textLater = nullptr;
    platform::ui::Button* m_btnOK = nullptr;
    platform::ui::Text* m_textOK = nullptr;
    UIGem* m_uiGem = nullptr;

    // Opens the prompt when level 15 is cleared and it was never shown; marks it shown. True when
    // it opened.
    static bool CheckOpen();

    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;

protected:
    void OnAndroidBackKey() override;

private:
    void RefreshTexts();
};
