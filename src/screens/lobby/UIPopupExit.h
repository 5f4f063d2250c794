#pragma once
// The question asked by the lobby's back key: quit the game? Yes quits (the app saves on the
// way out), No or the back key closes the question. It shows the gem counter with its shop
// button, and two neon marks framing the title, placed by the title's drawn width.
#include <string_view>

#include "platform/Routine.h"
#include "shell/PopupBaseAnimation.h"

namespace platform {
class Node;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

class UIGem;

class UIPopupExit : public PopupBaseAnimation {
public:
    static constexpr std::string_view ClassName() { return "UIPopupExit"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    // x of the right mark's centre (the left one at -x) for a title of that preferred width in
    // a title box of that width, beside marks of that width.
    static float HeartOffset(float titlePreferredWidth, float titleBoxWidth, float heartWidth);

    platform::Node* m_transRootUIGem = nullptr;
    platform::ui::Text* m_textTitle = nullptr;
    platform::ui::Text* m_textExplain = nullptr;
    platform::ui::Image* m_imgHeartLeft = nullptr;
    platform::ui::Image* m_imgHeartRight = nullptr;
    platform::ui::Button* m_btnYes = nullptr;
    platform::ui::Text* m_textYes = nullptr;
    platform::ui::Button* m_btnNo = nullptr;
    platform::ui::Text* m_textNo = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;

    void SetText();
    void OnClickYes();
    void OnClickNo();

protected:
    void OnAndroidBackKey() override;

private:
    platform::Routine PlaceHearts();
    platform::RoutineHandle m_coroutineHeart;
    UIGem* m_uiGem = nullptr;
};
