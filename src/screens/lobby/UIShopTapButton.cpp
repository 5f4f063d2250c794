/*
 * Builds a shop tab button and reports taps with the tab's type. SetData gives it the type and the
 * action, and SetEnable sets its open or closed look. A tap does not change that look: the owner
 * is told which tab was asked for and has to call SetEnable on the buttons itself.
 */
#include "screens/lobby/UIShopTapButton.h"

#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "shell/SoundFacade.h"
#include "shell/UIStyle.h"

using namespace platform;

UIShopTapButton* UIShopTapButton::Build(Node* parent, std::string_view name, std::string_view icon, Vec2 size,
                                        Vec2 position) {
    ui::Button* button = ui::MakeButton(parent, name, {"ui/tab_inactive", "", "", 44}, size, position);
    auto* tab = button->node()->AddBehaviour<UIShopTapButton>();
    tab->m_btnTap = button;
    tab->m_imgPad = button->node()->GetBehaviour<ui::Image>();
    tab->m_spriteEnablePad = Sprite::Load("ui/tab_active");
    tab->m_spriteDisablePad = Sprite::Load("ui/tab_inactive");
    // The icon sits 24 from the left edge. At a width of 300 its centre is -98 and it spans -126
    // to -70; the title then spans -56 to 140, which leaves 10 at the right.
    tab->m_imgIcon = ui::MakeImage(button->node(), "Icon", icon, {56, 56}, {-size.x * 0.5f + 52, 2});
    tab->m_imgIcon->SetRaycastTarget(false);
    // The title takes the rest of the tab right of its icon.
    tab->m_textBtn =
        UIStyle::MakeLabel(button->node(), "m_textBtn", 36, {size.x - 104, size.y - 20}, {42, 2});
    tab->m_textBtn->SetWrap(false);
    tab->m_textBtn->SetBestFit(true, 18);
    return tab;
}

// The type must be stored before SetText, which picks the title by it. The pad is left as it was.
void UIShopTapButton::SetData(SHOP_TYPE type, std::function<void(SHOP_TYPE)> actionClick) {
    m_type = type;
    m_actionClick = std::move(actionClick);
    SetText();
}

// Changes looks only; a closed tab can still be tapped, which is how it gets opened.
void UIShopTapButton::SetEnable(bool isEnable) {
    m_isEnable = isEnable;
    m_imgPad->SetSprite(isEnable ? m_spriteEnablePad : m_spriteDisablePad);
    m_textBtn->SetColor(isEnable ? UIStyle::kText : UIStyle::kDimText);
    m_imgIcon->SetColor(isEnable ? Color::White() : Color{1, 1, 1, 0.55f});
}

void UIShopTapButton::SetText() {
    switch (m_type) {
        case SHOP_TYPE::GEM:
            UIStyle::SetKeyText(m_textBtn, "Normal42");
            break;
        case SHOP_TYPE::BALL:
            UIStyle::SetKeyText(m_textBtn, "Normal75");
            break;
        // A button that has not been given a type keeps its text.
        case SHOP_TYPE::NONE:
            break;
    }
}

// Taps are heard only between OnEnable and OnDisable, which uses the same key to remove the
// handler.
void UIShopTapButton::OnEnable() {
    m_btnTap->onClick.Subscribe(this, [this] { OnClick(); });
}

void UIShopTapButton::OnDisable() {
    m_btnTap->onClick.Unsubscribe(this);
}

void UIShopTapButton::OnClick() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    if (m_actionClick) m_actionClick(m_type);
}
