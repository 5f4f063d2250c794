#pragma once
// The notice popup: a message with OK, or a question with Yes and No.
//
//   UIPopupNotice::ShowMessage("Normal99", "Normal196");                  // keys, with OK
//   UIPopupNotice::ShowQuestion("Normal99", "Normal95", onYes, onNo);     // keys, Yes / No
//   auto* notice = UIManager::Instance().OpenPopup<UIPopupNotice>();      // texts of one's own
//   notice->SetData(false, title, contents, onYes, onNo, {}, {}, yesText, noText);
//
// SetData takes texts (already translated); each button shows the given text or, when it is
// empty, the translation of "Normal11" (yes), "Normal12" (no), "Normal09" (OK). A button plays
// the button sound, records the choice and closes the popup; the back key (fully open) records
// CLOSE and closes without a sound. When the close animation has ended, the listener of the
// choice is called, if set.
#include <cstdint>
#include <functional>
#include <string>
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

class UIPopupNotice : public PopupBaseAnimation {
public:
    enum class SELECT_TYPE : int32_t { YES = 0, NO = 1, OK = 2, CLOSE = 3 };

    static constexpr std::string_view ClassName() { return "UIPopupNotice"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    platform::Node* m_transRootUIGem = nullptr;
    platform::ui::Text* m_textTitle = nullptr;
    platform::ui::Text* m_textContents = nullptr;
    platform::ui::Button* m_btnYes = nullptr;
    platform::ui::Text* m_textYes = nullptr;
    platform::ui::Button* m_btnNo = nullptr;
    platform::ui::Text* m_textNo = nullptr;
    platform::ui::Button* m_btnOK = nullptr;
    platform::ui::Text* m_textOK = nullptr;
    SELECT_TYPE m_selectType = SELECT_TYPE::CLOSE;
    std::function<void()> m_actionYes;
    std::function<void()> m_actionNo;
    std::function<void()> m_actionOK;
    std::function<void()> m_actionClose;

    // Opens the notice with the translations of the keys (standard popup parameters).
    static UIPopupNotice* ShowMessage(std::string_view titleKey, std::string_view contentsKey,
                                      std::function<void()> actionOK = {});
    static UIPopupNotice* ShowQuestion(std::string_view titleKey, std::string_view contentsKey,
                                       std::function<void()> actionYes, std::function<void()> actionNo,
                                       std::string_view strYes = {}, std::string_view strNo = {});

    void SetData(bool isOK, std::string_view title, std::string_view contents,
                 std::function<void()> actionYes, std::function<void()> actionNo,
                 std::function<void()> actionOK, std::function<void()> actionClose,
                 std::string_view strYes = {}, std::string_view strNo = {}, std::string_view strOK = {});

    void OnEnable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;
    void OnCompleteCloseAniamtion() override;

protected:
    void OnAndroidBackKey() override;

private:
    void Select(SELECT_TYPE type);
    UIGem* m_uiGem = nullptr;
};
