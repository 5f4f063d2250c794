#pragma once
// Behaviours that place the children of their node (layout groups, list views) implement this;
// the layout pass asks them before it lays out the children themselves.
namespace platform::ui {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void ArrangeChildren() = 0;
};

}  // namespace platform::ui
