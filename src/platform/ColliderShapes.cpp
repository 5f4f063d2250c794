/*
 * Describes circles, boxes and polygons as outlines in the node's local space, with the collider's
 * offset already added. Outlines are built afresh from the stored sizes on each request.
 */
#include "platform/ColliderShapes.h"

namespace platform {

void CircleCollider::SetRadius(float radius) {
    if (m_radius == radius) return;
    m_radius = radius;
    ShapeChanged();
}

LocalShape CircleCollider::GetLocalShape() const {
    LocalShape s;
    s.circle = true;
    s.center = offset();
    s.radius = m_radius;
    return s;
}

void BoxCollider::SetSize(Vec2 size) {
    if (m_size == size) return;
    m_size = size;
    ShapeChanged();
}

LocalShape BoxCollider::GetLocalShape() const {
    // Size (2, 1) with offset (1, 0) gives h = (1, 0.5) and corners from (0, -0.5) to (2, 0.5),
    // counter-clockwise from the bottom left.
    Vec2 h = m_size * 0.5f, o = offset();
    LocalShape s;
    s.points = {
        {o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}};
    return s;
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    // Points are compared in order, so the same outline begun at another corner counts as a
    // change.
    if (m_points == points) return;
    m_points = std::move(points);
    ShapeChanged();
}

LocalShape PolygonCollider::GetLocalShape() const {
    LocalShape s;
    s.points.reserve(m_points.size());
    for (Vec2 p : m_points) s.points.push_back(p + offset());
    return s;
}

}  // namespace platform
