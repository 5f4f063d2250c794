#pragma once
// The announcement of a ball skin that became available: the ball, its extra balls ("Balls +2")
// and where to choose it. OK and the back key close it; the close action runs after the close
// animation.
#include <functional>
#include <string_view>

#include "shell/PopupBaseAnimation.h"

namespace platform {
class Node;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

struct BallData;

class UIPopupOpenBall : public PopupBaseAnimation {
public:
    static constexpr std::string_view ClassName() { return "UIPopupOpenBall"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    platform::ui::Image* m_imgIcon = nullptr;
    platform::ui::Text* m_textTitle = nullptr;
    platform::ui::Text* m_textAddBall = nullptr;
    platform::ui::Text* m_textExplain = nullptr;
    platform::ui::Button* m_btnOK = nullptr;
    platform::ui::Text* m_textOK = nullptr;
    BallData* m_ballData = nullptr;
    std::function<void()> m_actionClose;

    void SetData(int ballIndex, std::function<void()> actionClose);
    void SetText();

    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;
    void OnCompleteCloseAniamtion() override;

    void OnClickOK();

protected:
    void OnAndroidBackKey() override;
};
