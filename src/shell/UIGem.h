#pragma once
// The gem counter shown by popups that deal in gems: the count, a gem icon (the target point of
// gem fly-in effects) and a shop button, plus a change mark on every change: the difference as
// plain digits, with a minus when the balance fell ("20", "-35").
//
// A popup attaches one under its gem anchor on its first activation:
//   if (!m_uiGem) m_uiGem = UIGem::Attach(m_transRootUIGem, true);
// While active it follows the gem change list (Controller::User::m_eventChangeGem).
#include <functional>
#include <string_view>

#include "platform/Behaviour.h"

namespace platform {
class Node;
namespace ui {
class Button;
class Text;
class AnimationPlayer;
}  // namespace ui
}  // namespace platform

class UIGem : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplateName = "UIGem";

    platform::ui::Button* m_btnShop = nullptr;
    platform::ui::Text* m_textGemCount = nullptr;
    platform::Node* m_transGemIcon = nullptr;
    platform::Node* m_objChangeGem = nullptr;
    platform::ui::Text* m_textChangeGem = nullptr;
    bool m_isChangeEffect = true;  // shows the change mark
    int m_prevGem = 0;

    static platform::Node* BuildTemplate(platform::Node* parent);
    // Makes a counter from the template "UIGem" under anchor (placed at the anchor, unscaled).
    static UIGem* Attach(platform::Node* anchor, bool isShopActive);
    // The counter's place, "RootUIGem" under parent: the top right of the 720-wide column the
    // screens are laid out in, centred on parent. The lobby and every popup over it put it
    // there, so a popup's counter covers the lobby's exactly at any window shape.
    static platform::Node* MakeColumnAnchor(platform::Node* parent);
    // What the shop button opens (the gem shop, set by the shop's module); until it is set the
    // button plays its sound and logs that there is no shop.
    static void SetOpenShopAction(std::function<void()> openShop);

    void SetShopButton(bool isActive);
    platform::Node* GetGemIconTrans() const { return m_transGemIcon; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChangeGem();
    void OnClickShop();
    platform::ui::AnimationPlayer* m_anim = nullptr;
};
