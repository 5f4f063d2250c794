/*
 * Turns the safe area into anchor fractions of the screen and applies them to the node's
 * RectTransform at Start.
 */
#include "shell/DGSafeAreaUI.h"

#include "platform/Node.h"
#include "platform/ui/RectTransform.h"

std::optional<DGSafeAreaUI::Anchors> DGSafeAreaUI::AnchorsFor(platform::Screen::SafeArea area,
                                                              int screenWidth, int screenHeight) {
    if (area.y == 0 || screenWidth <= 0 || screenHeight <= 0) return std::nullopt;
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    // On a 1000 x 2000 screen, an area at (0, 100) sized 1000 x 1800 gives the anchors (0, 0.05)
    // and (1, 0.95).
    return Anchors{{area.x / w, area.y / h}, {(area.x + area.width) / w, (area.y + area.height) / h}};
}

void DGSafeAreaUI::Start() {
    auto anchors =
        AnchorsFor(platform::Screen::safeArea(), platform::Screen::width(), platform::Screen::height());
    if (!anchors) return;
    if (auto* rect = platform::ui::RectTransform::Of(node())) rect->SetAnchors(anchors->min, anchors->max);
}
