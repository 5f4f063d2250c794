#pragma once
// Rectangle layout of interface nodes.
//
// A RectTransform on a node describes a rectangle relative to its parent's rectangle: anchors
// (fractions of the parent rectangle, min and max corner), a pivot (fraction of the node's own
// rectangle), the pivot's offset from the anchor point (anchoredPosition) and the size beyond
// the anchors' span (sizeDelta). Its rectangle is size = (anchorMax - anchorMin) * parent size +
// sizeDelta, placed so that the pivot sits at the anchor point plus anchoredPosition.
//
// Layout writes the node's local position (x, y; z is left alone), so the node's transform, its
// scale and rotation keep working as for any node, and parents' scales and turns apply to the
// rectangle. Moving the node directly (a tween, SetLocalPosition) moves the anchored position
// by the same amount: the next layout pass keeps the move.
//
// Units are canvas units (the reference canvas, 720 x 1280 wide and high at the reference
// shape); the canvas root's transform turns them into screen pixels.
#include <array>

#include "platform/Behaviour.h"
#include "platform/MathTypes.h"
#include "platform/RenderItem.h"

namespace platform {
class Node;
}

namespace platform::ui {

// A rectangle in a node's local space: min and max corners relative to its pivot.
struct Rect {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
};

class RectTransform : public Behaviour {
public:
    // The node's RectTransform, or nullptr.
    static RectTransform* Of(const Node* node);

    Vec2 anchorMin() const { return m_anchorMin; }
    Vec2 anchorMax() const { return m_anchorMax; }
    Vec2 pivot() const { return m_pivot; }
    Vec2 anchoredPosition() const;
    Vec2 sizeDelta() const { return m_sizeDelta; }

    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Sets sizeDelta so that the rectangle has this size under the current anchors and parent.
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    // Anchors at one point of the parent (fractions), pivot there too, at an offset, this size.
    void Place(Vec2 anchor, Vec2 position, Vec2 size);
    // Every layout value at once (one layout pass).
    void Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);
    // Fills the parent rectangle less the insets (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // Corners in screen pixels, counter-clockwise from the bottom-left of the rectangle.
    std::array<Vec2, 4> ScreenCorners() const;
    // The axis-aligned screen bounds of the corners.
    DrawRect ScreenBounds() const;
    bool ContainsScreenPoint(Vec2 screen) const;
    // A screen point in this rectangle's local space (relative to the pivot).
    Vec2 ScreenToLocal(Vec2 screen) const;

    // Places this node from its parent's rectangle, then its children (layout groups arrange
    // theirs first). The canvas calls it each frame for its whole tree; setters call it for the
    // changed subtree, so a rectangle read right after a change is already current.
    void Apply();

    void OnEnable() override { Apply(); }

private:
    Rect ParentRect() const;
    void AdoptDirectMove() const;
    void ApplySelf();

    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    mutable Vec2 m_anchoredPosition{};
    Vec2 m_sizeDelta{100, 100};
    mutable Vec2 m_applied{};  // the local position the last layout wrote
    mutable bool m_placed = false;
};

// Applies the layout of a subtree whose root may or may not carry a RectTransform.
void ApplyLayout(Node* root);

}  // namespace platform::ui
