/*
 * Converts between screen pixels and world units and picks the camera to draw with. Cameras join a
 * shared list on construction and leave it on destruction, and main() searches that list on each
 * call, so switching a camera off takes effect at once. The two point conversions share one scale,
 * pixelsPerUnit, and undo each other.
 */
#include "platform/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/Node.h"
#include "platform/Screen.h"

namespace platform {
namespace {
// Every live camera in creation order.
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> list;
    return list;
}
}  // namespace

Camera::Camera() {
    Cameras().push_back(this);
}
Camera::~Camera() {
    std::erase(Cameras(), this);
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Cameras()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->node()->CompareTag("MainCamera")) return c;
        // Only a fallback: the search goes on, because a tagged camera may come later in the list.
        if (!first) first = c;
    }
    return first;
}

void Camera::SetOrthographicSize(float halfHeight) {
    // Keeps the half-height above zero, since pixelsPerUnit divides by it.
    m_orthographicSize = std::max(halfHeight, 1e-4f);
}

float Camera::pixelsPerUnit() const {
    // A screen 1000 pixels high with half-height 5 gives 1000 / 10 = 100 pixels per unit.
    return static_cast<float>(Screen::height()) / (2.f * m_orthographicSize);
}

Vec2 Camera::viewSize() const {
    float h = 2.f * m_orthographicSize;
    return {h * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()), h};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec3 eye = node() ? node()->position() : Vec3{};
    float ppu = pixelsPerUnit();
    float x = eye.x + (screen.x - 0.5f * static_cast<float>(Screen::width())) / ppu;
    float y = eye.y + (screen.y - 0.5f * static_cast<float>(Screen::height())) / ppu;
    return {x, y, eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 eye = node() ? node()->position() : Vec3{};
    float ppu = pixelsPerUnit();
    float x = 0.5f * static_cast<float>(Screen::width()) + (world.x - eye.x) * ppu;
    float y = 0.5f * static_cast<float>(Screen::height()) + (world.y - eye.y) * ppu;
    return {x, y, world.z - eye.z};
}

}  // namespace platform
