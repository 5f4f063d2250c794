#pragma once
// The electric outline of a brick shape (the splash look): a crackling line along every edge of
// the outline. Made from the template "SplashLightningEffect" and parented to the brick.
#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/MathTypes.h"

namespace platform {
class LineRenderer;
}
class SplashLightningEffectItem;

class SplashLightningEffect : public platform::Behaviour {
public:
    std::vector<SplashLightningEffectItem*> m_arrayItems;  // one per outline edge

    // Item i shows the edge from point i to point i + 1 (the last joins the first); items beyond
    // the outline are hidden. Points are the shape outline relative to the brick's anchor; for a
    // big brick (width or height above 1) the right and top points are pushed out by
    // (width - 1) 0.65 and (height - 1) 0.65; then every point is raised 0.32 to the cell centre.
    void SetData(const std::vector<platform::Vec2>& points, int32_t width, int32_t height);

private:
    SplashLightningEffectItem* MakeItem();
};

// One crackling edge: a line of width 0.05 with a point every 0.1 units; every frame while shown
// the inner points jump sideways by up to 0.05.
class SplashLightningEffectItem : public platform::Behaviour {
public:
    platform::LineRenderer* m_lineRenderer = nullptr;
    platform::Vec3 m_direction{};
    platform::Vec3 m_startPosi{};
    platform::Vec3 m_endPosi{};
    std::vector<platform::Vec3> m_arrayLinePosi;

    // floor(length / 0.1) + 1 points, the first at start, the last at end (local coordinates).
    void SetPosition(platform::Vec3 start, platform::Vec3 end);
    void Update() override;
};
