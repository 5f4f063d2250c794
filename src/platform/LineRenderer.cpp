/*
 * Turns the stored points into a single line item for the draw list, or into none when there are
 * fewer than two points, no width or no opacity.
 */
#include "platform/LineRenderer.h"

#include "platform/Node.h"

namespace platform {

void LineRenderer::SetPositionCount(int count) {
    // Shrinking keeps the leading points; a negative count empties the line.
    m_points.resize(count < 0 ? 0 : static_cast<size_t>(count));
}

void LineRenderer::Collect(const RenderView&, std::vector<DrawItem>& out) const {
    if (m_points.size() < 2 || m_width <= 0 || color().a <= 0) return;
    DrawItem item = MakeItem(DrawKind::Line);
    item.points.reserve(m_points.size());
    for (Vec3 p : m_points) item.points.push_back(m_useWorldSpace ? p.xy() : node()->TransformPoint(p).xy());
    item.width = m_width;
    if (m_sprite) {
        item.sprite = m_sprite;
        item.spritePath = m_sprite->path();
    }
    // Taken after the points and width are filled in, since the bounds come from the item itself.
    DrawRect b = item.Bounds();
    item.center = b.Center();
    item.size = b.Size();
    out.push_back(std::move(item));
}

}  // namespace platform
