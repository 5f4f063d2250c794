#include "platform/SpriteRenderer.h"

#include <cmath>

#include "platform/Node.h"

namespace platform {

Vec2 SpriteRenderer::size() const {
    if (m_size) return *m_size;
    if (!m_sprite) return {};
    // On the screen layer a sprite's own size is its pixel size.
    if (screenSpace()) return {static_cast<float>(m_sprite->width()), static_cast<float>(m_sprite->height())};
    return m_sprite->size();
}

void SpriteRenderer::Collect(const RenderView&, std::vector<DrawItem>& out) const {
    if (!m_sprite || color().a <= 0) return;
    const Node* n = node();
    Vec3 scale = n->lossyScale();
    Vec2 s = size();
    Vec2 scaled{s.x * scale.x, s.y * scale.y};
    if (scaled.x == 0 || scaled.y == 0) return;

    DrawItem item = MakeItem(DrawKind::Sprite);
    item.sprite = m_sprite;
    item.spritePath = m_sprite->path();
    item.rotation = n->rotationZ();
    // A negative scale mirrors the picture; the rectangle itself keeps a positive size.
    item.flipX = m_flipX != (scaled.x < 0);
    item.flipY = m_flipY != (scaled.y < 0);
    item.size = {std::fabs(scaled.x), std::fabs(scaled.y)};
    // The pivot sits on the node; the centre is offset from it along the turned axes.
    Vec2 pivot = m_sprite->pivot();
    if (item.flipX) pivot.x = 1 - pivot.x;
    if (item.flipY) pivot.y = 1 - pivot.y;
    Vec2 offset{(0.5f - pivot.x) * item.size.x, (0.5f - pivot.y) * item.size.y};
    float c = std::cos(item.rotation * kDeg2Rad), sn = std::sin(item.rotation * kDeg2Rad);
    Vec2 at = n->position().xy();
    item.center = {at.x + offset.x * c - offset.y * sn, at.y + offset.x * sn + offset.y * c};

    if (m_drawMode == SpriteDrawMode::Sliced && !m_sprite->border().Empty()) {
        item.sliced = true;
        // Borders keep the sprite's own size in world units (pixels on the screen layer),
        // scaled with the node like everything else.
        float unit = screenSpace() ? 1.f : 1.f / m_sprite->pixelsPerUnit();
        const SpriteBorder& b = m_sprite->border();
        float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
        item.sliceBorder = {b.left * unit * sx, b.bottom * unit * sy, b.right * unit * sx, b.top * unit * sy};
    }
    out.push_back(std::move(item));
}

}  // namespace platform
