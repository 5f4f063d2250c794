/*
 * Sizes the node's rectangle to a square worked out from the screen's aspect when enabled, on a
 * resize while enabled and when the fit changes.
 */
#include "shell/UIBackground.h"

#include <algorithm>

#include "platform/Node.h"
#include "platform/Screen.h"
#include "platform/ui/RectTransform.h"

float UIBackground::GetMaskSize(float aspect) {
    if (aspect <= 0) return kReferenceHeight * kOverscan;
    // The rate never falls below 1: aspect 2 gives 1.125, so a side of 1.125 x 1280 x 1.1 = 1584.
    const float rate = aspect > kBaseAspect ? aspect / kBaseAspect : kBaseAspect / aspect;
    return rate * kReferenceHeight * kOverscan;
}

float UIBackground::GetMaskSize(float aspect, Fit fit) {
    return GetMaskSize(fit == Fit::Column && aspect > 0 ? std::max(aspect, kBaseAspect) : aspect);
}

void UIBackground::SetFit(Fit fit) {
    m_fit = fit;
    // While disabled only the value is stored; OnEnable applies it.
    if (isActiveAndEnabled()) Apply();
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
        const float side = GetMaskSize(platform::Screen::aspect(), m_fit);
        rect->SetSize({side, side});
    }
}
