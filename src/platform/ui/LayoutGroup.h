#pragma once
// Places the active children of its node one after another: top to bottom (vertical) or left to
// right (horizontal), with spacing and padding, each child keeping its own length along the axis.
// Across the axis a child is stretched to the node's width (height) less the padding, or centred
// at its own size. The block of children starts at the padding, or is centred along the axis.
#include "platform/Behaviour.h"
#include "platform/ui/LayoutController.h"

namespace platform::ui {

enum class LayoutAxis { Vertical, Horizontal };
enum class LayoutAlignment { Start, Center };

struct LayoutPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Behaviour, public ILayoutController {
public:
    explicit LayoutGroup(LayoutAxis axis = LayoutAxis::Vertical) : m_axis(axis) {}

    void SetAxis(LayoutAxis axis) { m_axis = axis; }
    void SetSpacing(float spacing) { m_spacing = spacing; }
    void SetPadding(LayoutPadding padding) { m_padding = padding; }
    void SetStretchAcross(bool stretch) { m_stretchAcross = stretch; }
    void SetAlignment(LayoutAlignment alignment) { m_alignment = alignment; }

    // Length of the placed children with spacing and padding along the axis.
    float PreferredLength() const;

    void ArrangeChildren() override;

private:
    LayoutAxis m_axis;
    float m_spacing = 0;
    LayoutPadding m_padding;
    bool m_stretchAcross = true;
    LayoutAlignment m_alignment = LayoutAlignment::Start;
};

}  // namespace platform::ui
