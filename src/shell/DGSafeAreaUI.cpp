/*
 * Turns the safe area and screen size into anchor fractions and sets them on the node's rectangle.
 * The two calculations are static and take all their input as parameters; Apply alone reads the
 * live screen. Resizes are followed only while the component is enabled.
 */
#include "shell/DGSafeAreaUI.h"

#include <algorithm>

#include "platform/Node.h"
#include "platform/ui/RectTransform.h"

std::optional<DGSafeAreaUI::Anchors> DGSafeAreaUI::AnchorsFor(platform::Screen::SafeArea area,
                                                              int screenWidth, int screenHeight) {
    if (area.y == 0 || screenWidth <= 0 || screenHeight <= 0) return std::nullopt;
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    return Anchors{{area.x / w, area.y / h}, {(area.x + area.width) / w, (area.y + area.height) / h}};
}

DGSafeAreaUI::Anchors DGSafeAreaUI::LayoutAnchorsFor(platform::Screen::SafeArea area, int screenWidth,
                                                     int screenHeight) {
    // Without a bottom inset the start is the whole screen, so side or top insets alone do not
    // shrink the rectangle.
    Anchors anchors = AnchorsFor(area, screenWidth, screenHeight).value_or(Anchors{{0, 0}, {1, 1}});
    if (screenWidth <= 0 || screenHeight <= 0) return anchors;
    // The 9:16 column's width as a fraction of the screen's: at 1280 x 720 it is 405 / 1280, about
    // 0.316, giving anchors from 0.342 to 0.658.
    const float column = static_cast<float>(screenHeight) * platform::Screen::kReferenceWidth /
                         platform::Screen::kReferenceHeight / static_cast<float>(screenWidth);
    if (column < 1) {
        // Taking the tighter of the two limits on each side means the column can narrow the safe
        // area but never widen it.
        anchors.min.x = std::max(anchors.min.x, 0.5f - column / 2);
        anchors.max.x = std::min(anchors.max.x, 0.5f + column / 2);
    }
    return anchors;
}

void DGSafeAreaUI::Start() {
    Apply();
}

void DGSafeAreaUI::OnEnable() {
    m_resizeId = platform::Screen::onResize.Subscribe(this, [this] { Apply(); });
}

void DGSafeAreaUI::OnDisable() {
    platform::Screen::onResize.Unsubscribe(m_resizeId);
}

void DGSafeAreaUI::Apply() {
    const Anchors anchors =
        LayoutAnchorsFor(platform::Screen::safeArea(), platform::Screen::width(), platform::Screen::height());
    if (auto* rect = platform::ui::RectTransform::Of(node())) rect->SetAnchors(anchors.min, anchors.max);
}
