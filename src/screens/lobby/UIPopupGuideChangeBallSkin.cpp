#include "screens/lobby/UIPopupGuideChangeBallSkin.h"

#include "platform/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerSetting.h"
#include "screens/lobby/LobbyLayout.h"
#include "shell/UIStyle.h"

using namespace platform;

namespace {
// Under the round's ball shop button (top bar, 208 right of the centre).
constexpr Vec2 kBubblePosition{130, -128};
constexpr float kPointerX = 78;  // from the bubble's centre to below the button
constexpr float kPadHeight = 84;
}  // namespace

Node* UIPopupGuideChangeBallSkin::BuildTemplate(Node* parent) {
    Node* root = ui::MakeStretch(ClassName(), parent);
    auto* popup = root->AddBehaviour<UIPopupGuideChangeBallSkin>();
    Node* bubble = ui::MakeRect("Bubble", root, {10, 10}, kBubblePosition, ui::kTop);
    ui::Image* pointer = ui::MakeImage(bubble, "Pointer", "guide/arrow", {44, 44}, {kPointerX, 26});
    pointer->SetColor(UIStyle::kCyan);
    pointer->SetRaycastTarget(false);
    ui::Image* pad =
        ui::MakeSliced(bubble, "m_rectPad", "ui/popup_title", 56, {360, kPadHeight}, {0, -kPadHeight * 0.5f});
    pad->SetRaycastTarget(false);
    popup->m_rectPad = pad->rectTransform();
    popup->m_textExplain = UIStyle::MakeLabel(pad->node(), "m_textExplain", 30, {420, 60});
    popup->m_textExplain->SetWrap(false);
    popup->m_textExplain->SetBestFit(true, 16);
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
    StopRoutine(m_coroutineFit);
    if (isActiveAndEnabled()) m_coroutineFit = StartRoutine(FitPad());
}

Routine UIPopupGuideChangeBallSkin::FitPad() {
    co_await NextFrame();
    auto* text = m_textExplain->rectTransform();
    if (!text) co_return;
    const float width = LobbyLayout::ShownWidth(*m_textExplain) + kPadMargin;
    m_rectPad->SetSize({width, m_rectPad->size().y});
}
