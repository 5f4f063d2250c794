#pragma once
// Clips the drawing and the hit testing of everything below its node to its rectangle (the
// viewport of a scroll view). Nested masks clip to the intersection. The clip is the
// rectangle's screen bounds, so masks are meant for unturned rectangles.
#include <optional>

#include "platform/Behaviour.h"
#include "platform/RenderItem.h"

namespace platform {
class Node;
}

namespace platform::ui {

class RectMask : public Behaviour {
public:
    // The clip of a node's drawing: the intersection of the screen rectangles of the enabled
    // masks on the node and its ancestors; nullopt when no mask applies.
    static std::optional<DrawRect> ClipOf(const Node* node);
};

}  // namespace platform::ui
