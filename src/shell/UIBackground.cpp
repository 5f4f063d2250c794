/*
 * Fits the background's square to the screen when the object is enabled and after each resize
 * while it stays enabled.
 */
#include "shell/UIBackground.h"

#include "platform/Node.h"
#include "platform/Screen.h"
#include "platform/ui/RectTransform.h"

float UIBackground::GetMaskSize(float aspect) {
    if (aspect <= 0) return kReferenceHeight * kOverscan;
    // The larger ratio is always taken, so rate stays at 1 or more: aspect 2 gives 1.125, a side
    // of 1584.
    const float rate = aspect > kBaseAspect ? aspect / kBaseAspect : kBaseAspect / aspect;
    return rate * kReferenceHeight * kOverscan;
}

void UIBackground::OnEnable() {
    Apply();
    m_resizeId = platform::Screen::onResize.Subscribe(this, [this] { Apply(); });
}

void UIBackground::OnDisable() {
    platform::Screen::onResize.Unsubscribe(m_resizeId);
}

void UIBackground::Apply() {
    if (auto* rect = platform::ui::RectTransform::Of(node())) {
        const float side = GetMaskSize(platform::Screen::aspect());
        rect->SetSize({side, side});
    }
}
