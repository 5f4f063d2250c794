/*
 * Lays children out in a row or column by rewriting their anchors, pivot, position and size.
 * PreferredLength and ArrangeChildren walk the same set of children through ForEachPlaced, active
 * ones with a RectTransform, so the measured block matches the placed one.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/Node.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {
namespace {
template <class F>
void ForEachPlaced(const Node* n, F&& f) {
    for (int i = 0; i < n->childCount(); ++i) {
        Node* c = n->GetChild(i);
        if (!c->activeSelf()) continue;
        if (RectTransform* rt = RectTransform::Of(c)) f(rt);
    }
}
}  // namespace

float LayoutGroup::PreferredLength() const {
    const bool vertical = m_axis == LayoutAxis::Vertical;
    float total = vertical ? m_padding.top + m_padding.bottom : m_padding.left + m_padding.right;
    int count = 0;
    ForEachPlaced(node(), [&](RectTransform* rt) {
        total += vertical ? rt->size().y : rt->size().x;
        ++count;
    });
    // Spacing lies only between children: three of length 50 with spacing 10 and padding 5 at both
    // ends make 150 + 20 + 10 = 180.
    if (count > 1) total += m_spacing * static_cast<float>(count - 1);
    return total;
}

void LayoutGroup::ArrangeChildren() {
    RectTransform* self = RectTransform::Of(node());
    if (!self) return;
    const bool vertical = m_axis == LayoutAxis::Vertical;
    const Vec2 size = self->size();
    float at = vertical ? m_padding.top : m_padding.left;
    // In a node 300 long that block of 180 starts at 5 + 60 = 65. A block longer than the node
    // gives a negative shift and overhangs both ends.
    if (m_alignment == LayoutAlignment::Center)
        at += ((vertical ? size.y : size.x) - PreferredLength()) * 0.5f;
    ForEachPlaced(node(), [&](RectTransform* rt) {
        Vec2 own = rt->size();
        if (vertical) {
            // With left padding 20 and right padding 10 the child is 30 narrower than the node and
            // its centre moves 5 to the right.
            if (m_stretchAcross)
                rt->Set({0, 1}, {1, 1}, {0.5f, 1}, {(m_padding.left - m_padding.right) * 0.5f, -at},
                        {-(m_padding.left + m_padding.right), own.y});
            else
                rt->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {(m_padding.left - m_padding.right) * 0.5f, -at},
                        own);
            at += own.y + m_spacing;
        } else {
            if (m_stretchAcross)
                rt->Set({0, 0}, {0, 1}, {0, 0.5f}, {at, (m_padding.bottom - m_padding.top) * 0.5f},
                        {own.x, -(m_padding.bottom + m_padding.top)});
            else
                rt->Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {at, (m_padding.bottom - m_padding.top) * 0.5f},
                        own);
            at += own.x + m_spacing;
        }
    });
}

}  // namespace platform::ui
