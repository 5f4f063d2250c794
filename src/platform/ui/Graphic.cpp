/*
 * Gathers what a node's ancestors impose on an interface drawing and applies it both to hit tests
 * and to draw items. Canvas, group and mask are looked up again on each call, so nothing here has
 * to be refreshed when the node moves to another parent. Raycast and MakeUiItem use the same clip,
 * which keeps touches in step with what is visible.
 */
#include "platform/ui/Graphic.h"

#include "platform/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

Graphic::Graphic() {
    SetScreenSpace(true);
}

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(node());
}

Canvas* Graphic::canvas() const {
    return Canvas::NearestOf(node());
}

float Graphic::canvasScale() const {
    Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.f;
}

bool Graphic::Raycast(Vec2 screen) const {
    if (!m_raycastTarget || !isActiveAndEnabled()) return false;
    RectTransform* rt = rectTransform();
    if (!rt || !rt->ContainsScreenPoint(screen)) return false;
    if (!CanvasGroup::Of(node()).blocksRaycasts) return false;
    if (auto clip = RectMask::ClipOf(node()); clip && !clip->Contains(screen)) return false;
    return true;
}

Color Graphic::DrawColor() const {
    Color c = color();
    // Group alpha scales only the alpha channel: an own alpha of 0.8, a tint of 0.5 and a group of
    // 0.5 give 0.2.
    c = {c.r * m_tint.r, c.g * m_tint.g, c.b * m_tint.b, c.a * m_tint.a * CanvasGroup::Of(node()).alpha};
    return c;
}

DrawItem Graphic::MakeUiItem(DrawKind kind) const {
    DrawItem item = MakeItem(kind);
    if (Canvas* c = canvas()) item.sortingOrder = c->sortingOrder();
    item.color = DrawColor();
    if (auto clip = RectMask::ClipOf(node())) {
        item.clipped = true;
        item.clipRect = *clip;
    }
    return item;
}

}  // namespace platform::ui
