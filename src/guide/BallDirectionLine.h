#pragma once
// The aim guide's path while the player aims: from the launch point along the aim direction to
// the first wall or the floor, and after a wall a short stub along the bounce. The path comes from
// circle casts of the ball's size against layers "wall" and "end" only, so it passes through
// bricks and buff tiles; the floor always ends it. GuideLineDontMove draws it.
//
// The volley shows the line by activating its node at the launch point and points it with
// SetDirectionPosition; the tutorial hand points it in guide mode (one straight cast of 8 units).
// The path is recomputed at most once per frame tick, and only after a change of direction,
// radius, guide flag or of the line's own position (a new launch point).
#include <array>

#include "guide/GuidePointData.h"
#include "platform/Behaviour.h"
#include "platform/MathTypes.h"

class GuideLineDontMove;

class BallDirectionLine : public platform::Behaviour {
public:
    static constexpr int kMaxPoints = 5;  // further points are dropped

    // The cast sees the walls and the floor, and the path shows one bounce.
    void ChangeDistance();
    // The ball table's radius (hundredths of a world unit), scaled like the field (11 / mapX).
    void SetRadius(float radius);
    // Points the line; isGuide marks the tutorial hand's aim.
    void SetDirectionPosition(platform::Vec2 direction, bool isGuide);
    // A world rectangle near the launch point the drawing starts clear of (the ball count's
    // label): on a flat aim the first dots would run through it. Empty (min > max): none.
    void SetClearArea(platform::Vec2 min, platform::Vec2 max);

    platform::Vec2 direction() const { return m_direction; }
    float radius() const { return m_radius; }
    bool isGuide() const { return m_isGuide; }
    // The path drawn now: m_arrayIndex filled slots of world points.
    const std::array<GuidePointData, kMaxPoints>& points() const { return m_arrayPoints; }
    int pointCount() const { return m_arrayIndex; }
    // Dots of the drawing in use (first segment and later ones).
    int VisibleDotCount() const;

    void OnEnable() override { m_isChange = true; }
    void Update() override;

    GuideLineDontMove* m_guideLineDontMove = nullptr;

private:
    void Recompute();
    void AddPoint(platform::Vec2 point);
    void Cast(platform::Vec2 origin, platform::Vec2 direction, float distance, int curve);

    std::array<GuidePointData, kMaxPoints> m_arrayPoints{};
    int m_arrayIndex = 0;
    platform::Vec2 m_direction{0, 1};
    float m_radius = 0.11f;   // world units
    float m_distance = 14.f;  // length of the first cast
    uint32_t m_maskLayers = 0;
    int m_curveCount = 1;
    bool m_isChange = true;
    bool m_isGuide = false;
    platform::Vec3 m_lastOrigin{};                      // where the path was last cast from
    platform::Vec2 m_clearMin{1, 1}, m_clearMax{0, 0};  // SetClearArea; empty by default
};
