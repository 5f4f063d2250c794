#pragma once
// The three collider shapes. Sizes are in the node's local units (the node's world scale
// applies); a circle under a non-uniform scale takes the larger axis.
#include <vector>

#include "platform/Collider.h"

namespace platform {

class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : m_radius(radius) {}
    float radius() const { return m_radius; }
    void SetRadius(float radius);
    LocalShape GetLocalShape() const override;

private:
    float m_radius;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}) : m_size(size) {}
    Vec2 size() const { return m_size; }  // full width and height
    void SetSize(Vec2 size);
    LocalShape GetLocalShape() const override;

private:
    Vec2 m_size;
};

// A closed outline of 3 or more points. Convex outlines of up to 8 points make one shape; others
// (concave or longer) are split into convex pieces. Self-intersecting outlines are refused with a
// log line naming the node.
class PolygonCollider final : public Collider {
public:
    PolygonCollider() = default;
    explicit PolygonCollider(std::vector<Vec2> points) : m_points(std::move(points)) {}
    const std::vector<Vec2>& points() const { return m_points; }
    void SetPoints(std::vector<Vec2> points);
    LocalShape GetLocalShape() const override;

private:
    std::vector<Vec2> m_points;
};

}  // namespace platform
