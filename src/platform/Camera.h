#pragma once
// The orthographic camera: a behaviour on a node, looking down -z at the x-y plane. Its node's
// world position is the centre of the view; rotation is not supported (a 2D game never turns the
// camera). The camera only exposes its half-height (orthographicSize); fitting it to the screen's
// shape is the game's rule.
//
// Screen points are pixels with the origin at the bottom-left (see Screen.h). Their z is the
// distance in front of the camera: ScreenToWorldPoint({x, y, 0}) lies in the camera's own plane.
#include "platform/Behaviour.h"
#include "platform/MathTypes.h"

namespace platform {

class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    // The camera that draws the world: the first enabled camera on a node tagged "MainCamera",
    // else the first enabled camera (creation order); nullptr when there is none.
    static Camera* main();

    float orthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float halfHeight);
    Color backgroundColor() const { return m_background; }
    void SetBackgroundColor(Color c) { m_background = c; }

    // Screen pixels per world unit at the current screen size.
    float pixelsPerUnit() const;
    // Visible width and height in world units.
    Vec2 viewSize() const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;

private:
    float m_orthographicSize = 5.f;
    Color m_background = Color::Black();
};

}  // namespace platform
