#include "screens/lobby/UIPopupGuideChangeBallSkin.h"

#include "platform/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerSetting.h"
#include "shell/UIStyle.h"

using namespace platform;

namespace {
// The round's top bar: the ball shop button stands 208 right of the centre with its bottom edge
// 108 below the top; the score and the star gauge end 165 right of the centre.
constexpr float kButtonX = 208;
constexpr float kButtonBottom = -108;
constexpr float kColumnLeft = 172;
constexpr float kPointer = 44;
// The bubble's top centre: the pad starts under the pointer's base, its left edge at the column.
constexpr Vec2 kBubblePosition{kColumnLeft + UIPopupGuideChangeBallSkin::kPadSize.x * 0.5f,
                               kButtonBottom - kPointer + 6};
}  // namespace

Node* UIPopupGuideChangeBallSkin::BuildTemplate(Node* parent) {
    Node* root = ui::MakeStretch(ClassName(), parent);
    auto* popup = root->AddBehaviour<UIPopupGuideChangeBallSkin>();
    Node* bubble = ui::MakeRect("Bubble", root, {10, 10}, kBubblePosition, ui::kTop);
    ui::Image* pointer =
        ui::MakeImage(bubble, "Pointer", "guide/arrow", {kPointer, kPointer},
                      {kButtonX - kBubblePosition.x, kButtonBottom - kPointer * 0.5f - kBubblePosition.y});
    pointer->SetColor(UIStyle::kCyan);
    pointer->SetRaycastTarget(false);
    ui::Image* pad =
        ui::MakeSliced(bubble, "m_rectPad", "ui/popup_title", 56, kPadSize, {0, -kPadSize.y * 0.5f});
    pad->SetRaycastTarget(false);
    popup->m_rectPad = pad->rectTransform();
    popup->m_textExplain = UIStyle::MakeLabel(pad->node(), "m_textExplain", 28, kTextSize);
    popup->m_textExplain->SetWrap(true);
    popup->m_textExplain->SetLineSpacing(0.9f);
    popup->m_textExplain->SetBestFit(true, 14);
    return root;
}

void UIPopupGuideChangeBallSkin::OnEnable() {
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { SetText(); });
    SetText();
}

void UIPopupGuideChangeBallSkin::OnDisable() {
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
}

void UIPopupGuideChangeBallSkin::SetText() {
    UIStyle::SetKeyText(m_textExplain, "Normal303");
}
