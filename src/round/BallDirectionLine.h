#pragma once
// The aiming line while the player aims: dots from the launch point along the aim direction up
// to the first wall or the floor, found by a circle cast of the ball's size against layers "wall"
// and "end" (bricks are passed through). The volley shows it by activating its node at the launch
// point (SetActiveDirectionLine) and points it with SetDirectionPosition; the path is recomputed
// once per frame at most, and only after a change.
//
// The full guide (the bounce and its stub, the arrow and bounce marker, the tutorial hand) keeps
// these calls; only the drawing behind them grows.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/MathTypes.h"

namespace platform {
class Node;
class SpriteRenderer;
}  // namespace platform

class BallDirectionLine : public platform::Behaviour {
public:
    static constexpr float kGap = 0.5f;          // spacing of the dots
    static constexpr float kDotSize = 0.12f;     // world units
    static constexpr float kDistance = 14.f;     // longest path
    static constexpr float kStartOffset = 0.3f;  // the first dot keeps clear of the ball

    // The layers the cast sees and how many bounces the path may show.
    void ChangeDistance();
    // The ball table's radius (hundredths of a world unit), scaled like the field (11 / mapX).
    void SetRadius(float radius);
    // Points the line; isGuide marks the tutorial hand's aim (one straight cast).
    void SetDirectionPosition(platform::Vec2 direction, bool isGuide);

    platform::Vec2 direction() const { return m_direction; }
    float radius() const { return m_radius; }
    // The path drawn now (world points), for tests.
    const std::vector<platform::Vec3>& points() const { return m_points; }
    int VisibleDotCount() const;

    void OnEnable() override { m_isChange = true; }
    void Update() override;

private:
    void Recompute();
    void Draw();
    platform::SpriteRenderer* TakeDot(size_t index);

    platform::Vec2 m_direction{0, 1};
    float m_radius = 0.11f;
    uint32_t m_maskLayers = 0;
    int m_curveCount = 1;
    bool m_isChange = true;
    bool m_isGuide = false;
    std::vector<platform::Vec3> m_points;
    std::vector<platform::SpriteRenderer*> m_dots;  // pooled, children of this node
};
