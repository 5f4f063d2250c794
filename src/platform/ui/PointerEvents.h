#pragma once
// Pointer events of the interface, and the handler interfaces behaviours implement to get them.
//
// The event system finds a handler by walking up from the node that was hit to the first active,
// enabled behaviour implementing the interface, so a button's label or icon passes its touches
// to the button, and a drag on a list cell reaches the scroll view above it.
#include <cstdint>

#include "platform/Lifetime.h"
#include "platform/MathTypes.h"

namespace platform {
class Node;
}

namespace platform::ui {

struct PointerEventData {
    int64_t pointerId = 0;
    Vec2 position;       // screen pixels, origin bottom-left
    Vec2 pressPosition;  // where the pointer went down
    Vec2 delta;          // since the previous event of this press
    Vec3 worldPosition;  // through the main camera at depth 0 (the input's conversion)
    bool dragging = false;
    bool eligibleForClick = false;
    Ref<Node> hit;           // what the pointer is over now (the topmost raycast target)
    Ref<Node> pointerPress;  // the node of the handler that took the press
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
// A press and release on the same handler, with no drag taken over by another handler between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
// Sent to the pressed handler when the pointer leaves or re-enters it during the press.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
// Sent on press to the handler that may be dragged (a scroll view stops its inertia).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace platform::ui
