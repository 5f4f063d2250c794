#pragma once
// The player's touch on the game screen as three events in world coordinates: down, drag (once
// per frame while the finger is down, moved or not) and up. One touch at a time: a second
// pointer-down during a touch and a pointer-up without one are ignored.
//
// The touch area (m_uiTouch) is a screen-covering interface element behind the round's HUD; its
// pointer-down and pointer-up reach OnPointDown and OnPointUp (UITouchArea forwards them), so a
// press on a button or under a popup's backdrop never aims.
#include <functional>

#include "platform/Behaviour.h"
#include "platform/MathTypes.h"
#include "platform/ui/PointerEvents.h"

namespace platform {
class Camera;
class Node;
}  // namespace platform

class TouchManager : public platform::Behaviour {
public:
    using Action = std::function<void(platform::Vec3 position)>;

    void SetEvent(Action actionDown, Action actionDrag, Action actionUp);
    // eventData may be null: the touch state still changes, but no event is sent.
    void OnPointDown(const platform::ui::PointerEventData* eventData);
    void OnPointUp(const platform::ui::PointerEventData* eventData);
    // Ends the touch in progress: drags stop and its release is ignored.
    void DisableTouching();

    bool isTouching() const { return m_isTouching; }
    // A screen point (pixels) in the world through the main camera, at depth 0.
    platform::Vec3 ScreenToWorld(platform::Vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    platform::Node* m_uiTouch = nullptr;

private:
    platform::Camera* m_cam = nullptr;
    bool m_isTouching = false;
    Action m_actionDown;
    Action m_actionDrag;
    Action m_actionUp;
};

// The touch area's handler: forwards the interface's pointer-down and pointer-up to the touch
// manager.
class UITouchArea : public platform::Behaviour,
                    public platform::ui::IPointerDownHandler,
                    public platform::ui::IPointerUpHandler {
public:
    TouchManager* m_touchManager = nullptr;
    void OnPointerDown(platform::ui::PointerEventData& data) override;
    void OnPointerUp(platform::ui::PointerEventData& data) override;
};
