/*
 * Turns pointer events into down, drag and up callbacks in world coordinates. UITouchArea forwards
 * presses and releases, while Update produces the drags by polling the pointer. All paths share
 * m_isTouching, which admits one touch at a time and is cleared whenever the component is enabled
 * or disabled.
 */
#include "round/TouchManager.h"

#include "platform/Camera.h"
#include "platform/Input.h"

void TouchManager::SetEvent(Action actionDown, Action actionDrag, Action actionUp) {
    m_actionDown = std::move(actionDown);
    m_actionDrag = std::move(actionDrag);
    m_actionUp = std::move(actionUp);
}

void TouchManager::OnEnable() {
    m_cam = platform::Camera::main();
    m_isTouching = false;
}

void TouchManager::OnDisable() {
    m_isTouching = false;
}

platform::Vec3 TouchManager::ScreenToWorld(platform::Vec2 screen) const {
    // Falls back to the current main camera when none was cached on enabling; with no camera at
    // all the screen coordinates pass through unchanged at depth 0.
    platform::Camera* cam = m_cam ? m_cam : platform::Camera::main();
    if (!cam) return {screen.x, screen.y, 0};
    return cam->ScreenToWorldPoint({screen.x, screen.y, 0});
}

void TouchManager::OnPointDown(const platform::ui::PointerEventData* eventData) {
    if (m_isTouching) return;  // a second finger
    if (eventData && m_actionDown) m_actionDown(ScreenToWorld(eventData->position));
    // Set after the callback, so isTouching() is still false while the down action runs.
    m_isTouching = true;
}

void TouchManager::OnPointUp(const platform::ui::PointerEventData* eventData) {
    if (!m_isTouching) return;
    // Cleared before the callback, so the up action already sees the touch as ended.
    m_isTouching = false;
    if (eventData && m_actionUp) m_actionUp(ScreenToWorld(eventData->position));
}

void TouchManager::DisableTouching() {
    m_isTouching = false;
}

void TouchManager::Update() {
    // One drag per frame while the finger is down, whether it moved or not.
    if (!m_isTouching || !m_actionDrag) return;
    // Reads the pointer's current position, since no event arrives for a finger that rests.
    m_actionDrag(ScreenToWorld(platform::Input::pointerPosition()));
}

void UITouchArea::OnPointerDown(platform::ui::PointerEventData& data) {
    if (m_touchManager) m_touchManager->OnPointDown(&data);
}

void UITouchArea::OnPointerUp(platform::ui::PointerEventData& data) {
    if (m_touchManager) m_touchManager->OnPointUp(&data);
}
