#pragma once
// The shop: a gem tab (the day's free gems and the hourly advert gems) and a ball tab (the ball
// skin). Game time stands still while it is open (a round behind it is frozen); its animations
// and countdowns run on real time. Closing it on the gem tab while the gem-reward popup still
// has advert rewards opens that popup, which starts game time again when it closes.
//
//   auto* shop = UIManager::Instance().OpenPopup<UIPopupShop>();
//   shop->SetData(SHOP_TYPE::GEM);
//
// Opened without SetData (by class name, from the lobby's shop button) it shows the gem tab.
#include <array>
#include <string_view>

#include "screens/round/ShopType.h"
#include "shell/PopupBaseAnimation.h"

namespace platform {
class Node;
namespace ui {
class Button;
}
}  // namespace platform

class UIGem;
class UIShopTapButton;

class UIPopupShop : public PopupBaseAnimation {
public:
    static constexpr std::string_view ClassName() { return "UIPopupShop"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    // Tab arrays are indexed by SHOP_TYPE's value (slot 1 stays empty).
    static constexpr size_t kTabSlots = 3;

    // Opens the shop on a tab (standard popup parameters).
    static UIPopupShop* Open(SHOP_TYPE type);

    platform::Node* m_transRootUIGem = nullptr;
    platform::ui::Button* m_btnClose = nullptr;
    std::array<UIShopTapButton*, kTabSlots> m_arrayTapButton{};
    std::array<platform::Node*, kTabSlots> m_arrayShopItems{};
    UIGem* m_uiGem = nullptr;
    SHOP_TYPE m_type = SHOP_TYPE::NONE;

    void SetData(SHOP_TYPE type);

    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;

    void SetText();
    void OnClickTap(SHOP_TYPE type);
    void OnClickClose();

protected:
    void OnAndroidBackKey() override;

private:
    void ShowTab();
};
