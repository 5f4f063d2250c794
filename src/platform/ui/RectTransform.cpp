/*
 * Computes a node's rectangle from its parent's and writes the resulting local position to the
 * node. The setters change the stored anchors, pivot, position or size and end in Apply, which
 * places this node and then lays out everything active below it, since children depend on their
 * parent's rectangle. Sizes are worked out on demand by going up the parents; only the position is
 * stored in the node. Code that moves the node directly is tolerated: AdoptDirectMove folds the
 * difference from m_applied into the anchored position.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/Node.h"
#include "platform/ui/LayoutController.h"

namespace platform::ui {
namespace {
Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

RectTransform* RectTransform::Of(const Node* node) {
    return node ? node->GetBehaviour<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    // Only the direct parent counts; a plain node in between yields a default rectangle rather
    // than the grandparent's.
    const Node* parent = node() ? node()->parent() : nullptr;
    if (RectTransform* p = Of(parent)) return p->rect();
    return {};
}

Rect RectTransform::rect() const {
    // Anchors 0 to 1 in a parent 200 wide with a size delta of -30 give a width of 170. The pivot
    // is the local origin, so a pivot of 0.5 makes it run from -85 to 85.
    Vec2 size = Mul(m_anchorMax - m_anchorMin, ParentRect().size()) + m_sizeDelta;
    Vec2 min = -Mul(m_pivot, size);
    return {min, min + size};
}

void RectTransform::AdoptDirectMove() const {
    // Before the first ApplySelf, m_applied holds no position written by this class, so there is
    // nothing to compare with.
    if (!m_placed || !node()) return;
    Vec2 local = node()->localPosition().xy();
    if (local == m_applied) return;
    // If x = 10 was applied and the node now stands at 15, the anchored position grows by 5.
    m_anchoredPosition += local - m_applied;
    m_applied = local;
}

Vec2 RectTransform::anchoredPosition() const {
    AdoptDirectMove();
    return m_anchoredPosition;
}

void RectTransform::ApplySelf() {
    if (!node()) return;
    AdoptDirectMove();
    Rect parent = ParentRect();
    Vec2 span = m_anchorMax - m_anchorMin;
    // The pivot also picks the point between the anchors: in a parent from -100 to 100, anchors 0
    // to 1 with pivot 0.5 give 0.
    Vec2 anchorPoint = parent.min + Mul(parent.size(), m_anchorMin + Mul(span, m_pivot));
    Vec2 local = anchorPoint + m_anchoredPosition;
    Vec3 current = node()->localPosition();
    if (current.x != local.x || current.y != local.y) node()->SetLocalPosition({local.x, local.y, current.z});
    m_applied = local;
    m_placed = true;
}

void RectTransform::Apply() {
    if (!node()) return;
    ApplySelf();
    ApplyLayout(node());
}

void ApplyLayout(Node* root) {
    if (!root) return;
    // Controllers run before the children are visited, so the loop below descends with the
    // rectangles they have just set.
    for (const auto& b : root->behaviours())
        if (auto* controller = dynamic_cast<ILayoutController*>(b.get()); controller && b->enabled())
            controller->ArrangeChildren();
    for (int i = 0; i < root->childCount(); ++i) {
        Node* child = root->GetChild(i);
        if (!child->activeSelf()) continue;  // laid out when it is shown (OnEnable)
        if (RectTransform* rt = RectTransform::Of(child))
            rt->Apply();
        else
            ApplyLayout(child);
    }
}

void RectTransform::SetAnchorMin(Vec2 v) {
    m_anchorMin = v;
    Apply();
}
void RectTransform::SetAnchorMax(Vec2 v) {
    m_anchorMax = v;
    Apply();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
    Apply();
}
void RectTransform::SetPivot(Vec2 v) {
    m_pivot = v;
    Apply();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    // A pending direct move has to be absorbed before the overwrite; otherwise ApplySelf would add
    // it to the new position.
    AdoptDirectMove();
    m_anchoredPosition = v;
    Apply();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    m_sizeDelta = v;
    Apply();
}

void RectTransform::SetSize(Vec2 size) {
    Vec2 span = Mul(m_anchorMax - m_anchorMin, ParentRect().size());
    SetSizeDelta(size - span);
}
void RectTransform::SetWidth(float width) {
    SetSize({width, size().y});
}
void RectTransform::SetHeight(float height) {
    SetSize({size().x, height});
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    // One point serves as both anchors and pivot, so {0, 1} measures from the parent's top-left
    // corner to this rectangle's own.
    m_anchorMin = m_anchorMax = m_pivot = anchor;
    AdoptDirectMove();
    m_anchoredPosition = position;
    m_sizeDelta = size;
    Apply();
}

void RectTransform::Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta) {
    m_anchorMin = anchorMin;
    m_anchorMax = anchorMax;
    m_pivot = pivot;
    AdoptDirectMove();
    m_anchoredPosition = anchoredPosition;
    m_sizeDelta = sizeDelta;
    Apply();
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    m_anchorMin = {0, 0};
    m_anchorMax = {1, 1};
    m_sizeDelta = {-(left + right), -(bottom + top)};
    AdoptDirectMove();
    // The pivot's offset from its anchor point that leaves the given insets.
    m_anchoredPosition = {left * (1 - m_pivot.x) - right * m_pivot.x,
                          bottom * (1 - m_pivot.y) - top * m_pivot.y};
    Apply();
}

std::array<Vec2, 4> RectTransform::ScreenCorners() const {
    Rect r = rect();
    const Node* n = node();
    auto at = [n](float x, float y) { return n->TransformPoint({x, y, 0}).xy(); };
    // Counter-clockwise from the local bottom-left corner. World coordinates are used as screen
    // coordinates, with no camera conversion.
    return {at(r.min.x, r.min.y), at(r.max.x, r.min.y), at(r.max.x, r.max.y), at(r.min.x, r.max.y)};
}

DrawRect RectTransform::ScreenBounds() const {
    auto c = ScreenCorners();
    DrawRect b{c[0], c[0]};
    for (Vec2 p : c) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    return node()->InverseTransformPoint({screen.x, screen.y, 0}).xy();
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    if (!node()) return false;
    Vec3 scale = node()->lossyScale();
    // The inverse transform would have to divide by this scale.
    if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return false;  // shrunk to nothing
    Vec2 p = ScreenToLocal(screen);
    Rect r = rect();
    // Testing in local space also works for turned rectangles, unlike ScreenBounds; points on the
    // edges count as inside.
    return p.x >= r.min.x && p.x <= r.max.x && p.y >= r.min.y && p.y <= r.max.y;
}

}  // namespace platform::ui
