#pragma once
// One start item button of the ready popup (and of the start-item guide): the item's icon and
// count, a plus when the player has none, the lock with its opening level (a bomb map locks all),
// and the selected look (a pad pulsing through m_arrayActiveColor on real time, and a check).
// A tap plays the button sound and calls the listener with the item's record.
#include <functional>
#include <string_view>
#include <vector>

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
struct StartItemData;

class UIReadyItem : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplateName = "UIReadyItem";
    static platform::Node* BuildTemplate(platform::Node* parent);

    float m_changeColorTime = 0.5f;  // seconds from one colour of the pulse to the next
    platform::ui::Button* m_btnClick = nullptr;
    platform::Node* m_objDefaultPad = nullptr;
    platform::ui::Image* m_imgActivePad = nullptr;
    platform::ui::Image* m_imgIcon = nullptr;
    platform::ui::Text* m_textCount = nullptr;
    platform::Node* m_objCheck = nullptr;
    platform::Node* m_objLock = nullptr;
    platform::ui::Text* m_textOpenLevel = nullptr;
    platform::Node* m_objPlus = nullptr;
    StartItemData* m_itemData = nullptr;
    std::function<void(StartItemData&)> m_actionClick;
    std::vector<platform::Color> m_arrayActiveColor{{1, 1, 1, 1}, {0.7f, 0.3f, 0.7f, 1}, {1, 1, 1, 1}};

    // The pulse colour at a time (seconds): the colours in turn, m_changeColorTime apart.
    platform::Color PulseColor(double time) const;

    void SetData(StartItemData* itemData, std::function<void(StartItemData&)> actionClick);
    void Refresh();
    bool IsSelected() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
