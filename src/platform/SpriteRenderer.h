#pragma once
// Draws a sprite at its node: the sprite's pivot on the node's world position, turned with the
// node's rotation and scaled by its scale. The size is the sprite's own (pixels / pixelsPerUnit)
// unless one is set in world units; a sliced renderer keeps the sprite's borders at their own
// size and stretches the middle.
#include <memory>
#include <optional>
#include <string_view>

#include "platform/Renderer.h"
#include "platform/Sprite.h"

namespace platform {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<const Sprite> sprite) : m_sprite(std::move(sprite)) {}

    const std::shared_ptr<const Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }
    // Loads by resource path (Sprite::Load); a missing picture leaves the renderer empty.
    void SetSprite(std::string_view path) { m_sprite = Sprite::Load(path); }

    // Size in world units (or pixels on the screen layer) before the node's scale.
    void SetSize(Vec2 size) { m_size = size; }
    void SetNativeSize() { m_size.reset(); }
    Vec2 size() const;
    SpriteDrawMode drawMode() const { return m_drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { m_drawMode = mode; }
    bool flipX() const { return m_flipX; }
    bool flipY() const { return m_flipY; }
    void SetFlipX(bool f) { m_flipX = f; }
    void SetFlipY(bool f) { m_flipY = f; }

    void Collect(const RenderView& view, std::vector<DrawItem>& out) const override;

private:
    std::shared_ptr<const Sprite> m_sprite;
    std::optional<Vec2> m_size;
    SpriteDrawMode m_drawMode = SpriteDrawMode::Simple;
    bool m_flipX = false, m_flipY = false;
};

}  // namespace platform
