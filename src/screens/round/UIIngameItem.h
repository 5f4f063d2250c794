#pragma once
// One in-round item button of the bottom bar: the item's icon with its count, or the free mark
// (free this level, free without limit, or out of stock), or the lock with the level that opens
// it. A bomb map locks every item. A tap calls the listener with the item's record (the round
// manager decides what happens; the button plays no sound of its own).
#include <functional>
#include <string_view>

#include "platform/Behaviour.h"
#include "platform/MathTypes.h"

namespace platform {
class Node;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform
struct ItemData;
class UIShineEffect;

class UIIngameItem : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplateName = "UIIngameItem";
    static platform::Node* BuildTemplate(platform::Node* parent);

    platform::Color m_useTextColor;   // "#F96627"
    platform::Color m_freeTextColor;  // "#DFF81A"
    platform::ui::Button* m_btnClick = nullptr;
    platform::ui::Image* m_imgIcon = nullptr;
    UIShineEffect* m_effectShiny = nullptr;
    platform::Node* m_objCount = nullptr;
    platform::ui::Text* m_textCount = nullptr;
    platform::Node* m_objLock = nullptr;
    platform::ui::Text* m_textOpenLevel = nullptr;
    platform::Node* m_objFree = nullptr;
    platform::ui::Image* m_imgFreePad = nullptr;
    platform::ui::Text* m_textFree = nullptr;
    platform::ui::Text* m_textInfinite = nullptr;
    std::function<void(ItemData&)> m_actionClick;
    ItemData* m_itemData = nullptr;

    UIIngameItem();
    void SetData(ItemData* itemData, std::function<void(ItemData&)> actionClick);
    void Refresh();
    // Plays the shine when the player holds some of the item.
    void ShowShineWhenStocked();

    void OnEnable() override;
    void OnDisable() override;
};
