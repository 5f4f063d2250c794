/*
 * Runs small widgets that do their work when they are enabled. The speed-up notice starts a timed
 * hide, the mask takes its size from the screen's shape, and the free labels write their text, the
 * infinite kind also placing its icon a frame later. The widgets share no state with each other.
 */
#include "screens/round/UIIngameOverlays.h"

#include <algorithm>

#include "platform/Node.h"
#include "platform/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerSetting.h"
#include "screens/round/RoundUi.h"
#include "shell/UIStyle.h"

using namespace platform;

UIPopupSpeedUp* UIPopupSpeedUp::Build(Node* parent) {
    Node* root = ui::MakeRect("UIPopupSpeedUp", parent, {300, 70}, {0, -270}, ui::kTop);
    auto* speedUp = root->AddBehaviour<UIPopupSpeedUp>();
    ui::Image* pad = ui::MakeSliced(root, "Pad", "ui/popup_title", 56, {300, 70});
    pad->SetRaycastTarget(false);
    ui::Image* icon = ui::MakeImage(root, "Icon", "ui/icon_speed", {48, 48}, {24, 0}, ui::kLeft);
    icon->SetRaycastTarget(false);
    speedUp->m_textSpeedUp = RoundUi::MakeLabel(root, "m_textSpeedUp", 34, {210, 56}, {-20, 0}, ui::kRight);
    speedUp->m_textSpeedUp->SetWrap(false);
    speedUp->m_textSpeedUp->SetBestFit(true, 16);
    speedUp->m_textSpeedUp->SetColor(UIStyle::kYellow);
    // Left inactive, so that activating the node later runs OnEnable and starts the hide timer.
    root->SetActive(false);
    return speedUp;
}

void UIPopupSpeedUp::OnEnable() {
    UIStyle::SetKeyText(m_textSpeedUp, "Normal77");
    // A timer left from an earlier showing would cut this one short.
    StopRoutine(m_coroutineHide);
    m_coroutineHide = StartRoutine(HideLater());
}

Routine UIPopupSpeedUp::HideLater() {
    co_await WaitSeconds(kShowTime);
    node()->SetActive(false);
}

// An aspect of 4/3 gives a factor of 4/3, so the mask becomes about 980 x 1227. An aspect of zero
// or less falls back to the base size, which also keeps it out of the division.
Vec2 UIIngameMask::MaskSize(float aspect) {
    Vec2 size{735, 920};
    if (aspect >= kBaseAspect || aspect <= 0) return size;
    return size * (kBaseAspect / aspect);
}

void UIIngameMask::OnEnable() {
    if (m_rectMask) m_rectMask->SetSize(MaskSize(Screen::aspect()));
}

void UIFreeItem::OnEnable() {
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { Refresh(); });
    Refresh();
}

void UIFreeItem::OnDisable() {
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
}

void UIFreeItem::Refresh() {
    UIStyle::SetKeyText(m_textFree, "Normal20");
}

void UIInfiniteFreeItem::Refresh() {
    // The base call goes first because Place measures the text it sets. Stopping the old routine
    // leaves one placement pending however often the text is refreshed.
    UIFreeItem::Refresh();
    StopRoutine(m_coroutinePlace);
    m_coroutinePlace = StartRoutine(Place());
}

Routine UIInfiniteFreeItem::Place() {
    // The new text gets a frame to be laid out before its width is read. A text 80 wide and an
    // icon 30 wide end up at x = -18 and x = 43.
    co_await NextFrame();
    if (!m_textFree || !m_rectInifiniteIcon) co_return;
    auto* textRect = ui::RectTransform::Of(m_textFree->node());
    const float textWidth = RoundUi::ShownWidth(m_textFree);
    m_rectInifiniteIcon->SetAnchoredPosition({textWidth * 0.5f + 3, 10});
    if (textRect) textRect->SetAnchoredPosition({-(m_rectInifiniteIcon->size().x * 0.5f + 3), 10});
}
