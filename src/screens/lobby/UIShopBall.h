#pragma once
// One ball skin in the shop's ball tab: its picture, its extra balls and size, and whether it is
// the ball in use; a newly owned ball carries a "New" mark until the tab closes or a ball is
// chosen. Every ball is owned, so a tap chooses it.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/MathTypes.h"

namespace platform {
class Node;
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

struct BallData;

class UIShopBall : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplateName = "UIShopBall";
    static platform::Node* BuildTemplate(platform::Node* parent);

    static constexpr float kIconScale = 0.8f;  // of the picture's own size
    static constexpr platform::Vec2 kCellSize{200, 270};

    platform::ui::Button* m_btnClick = nullptr;
    platform::ui::Image* m_imgPad = nullptr;
    platform::Node* m_objLight = nullptr;
    platform::ui::Image* m_imgIcon = nullptr;
    platform::ui::Text* m_textAddBall = nullptr;
    platform::ui::Text* m_textSize = nullptr;
    std::vector<platform::Node*> m_arrayObjSize;  // size pips
    platform::Node* m_objSelect = nullptr;
    platform::ui::Text* m_textSelect = nullptr;
    platform::Node* m_objEnable = nullptr;
    platform::ui::Text* m_textEnable = nullptr;
    platform::ui::Image* m_imgNamePad = nullptr;
    platform::Node* m_objSelectIcon = nullptr;
    platform::ui::Image* m_imgSelectIcon = nullptr;
    platform::Node* m_objNewOpenAlert = nullptr;
    platform::ui::Text* m_textNewOpenAlert = nullptr;
    std::shared_ptr<const platform::Sprite> m_spriteNotLockBtnPad;
    std::shared_ptr<const platform::Sprite> m_spritePad;
    std::shared_ptr<const platform::Sprite> m_spriteSelectPad;
    BallData* m_ballData = nullptr;
    std::function<void(BallData*)> m_actionClick;

    void SetData(BallData* ballData, std::function<void(BallData*)> actionClick);
    void Refresh();
    void RefreshAlert();
    void SetText();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();
};
