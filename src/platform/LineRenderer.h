#pragma once
// Draws a polyline of constant width through its points: the aim guide, lightning bolts. Points
// are world positions, or positions local to the node when useWorldSpace is off. Corners are
// mitred (limited, so a sharp turn never spikes). An optional sprite is stretched along the
// whole length.
#include <memory>
#include <vector>

#include "platform/Renderer.h"
#include "platform/Sprite.h"

namespace platform {

class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(m_points.size()); }
    void SetPositionCount(int count);
    Vec3 GetPosition(int index) const { return m_points.at(static_cast<size_t>(index)); }
    void SetPosition(int index, Vec3 p) { m_points.at(static_cast<size_t>(index)) = p; }
    void SetPositions(std::vector<Vec3> points) { m_points = std::move(points); }
    const std::vector<Vec3>& positions() const { return m_points; }

    float width() const { return m_width; }
    void SetWidth(float w) { m_width = w < 0 ? 0 : w; }
    bool useWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool world) { m_useWorldSpace = world; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }

    void Collect(const RenderView& view, std::vector<DrawItem>& out) const override;

private:
    std::vector<Vec3> m_points;
    float m_width = 0.1f;
    bool m_useWorldSpace = true;
    std::shared_ptr<const Sprite> m_sprite;
};

}  // namespace platform
