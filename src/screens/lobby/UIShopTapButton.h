#pragma once
// One tab button of the shop: its pad shows whether its tab is the open one; a tap plays the
// button sound and tells the shop which tab was asked for.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/Behaviour.h"
#include "platform/MathTypes.h"
#include "screens/round/ShopType.h"

namespace platform {
class Node;
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

class UIShopTapButton : public platform::Behaviour {
public:
    // A tab button with its icon under parent.
    static UIShopTapButton* Build(platform::Node* parent, std::string_view name, std::string_view icon,
                                  platform::Vec2 size, platform::Vec2 position);

    platform::ui::Button* m_btnTap = nullptr;
    platform::ui::Image* m_imgPad = nullptr;
    std::shared_ptr<const platform::Sprite> m_spriteEnablePad;
    std::shared_ptr<const platform::Sprite> m_spriteDisablePad;
    platform::ui::Text* m_textBtn = nullptr;
    SHOP_TYPE m_type = SHOP_TYPE::NONE;
    bool m_isEnable = false;  // this tab is open
    std::function<void(SHOP_TYPE)> m_actionClick;

    void SetData(SHOP_TYPE type, std::function<void(SHOP_TYPE)> actionClick);
    void SetEnable(bool isEnable);
    void SetText();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();
    platform::ui::Image* m_imgIcon = nullptr;
};
