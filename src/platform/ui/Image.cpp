/*
 * Turns a sprite and the node's rectangle into at most one draw item for each Collect call.
 * Collect starts from MakeUiItem for order, colour and clip, fits and scales the rectangle, then
 * adds the slice or fill fields the type needs. Sizes in sprite pixels become canvas units through
 * the root canvas's density, which NativeSize and the sliced border share.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {
namespace {
float SpriteDensity(const Graphic& g) {
    Canvas* c = Canvas::RootOf(g.node());
    return c ? c->spritePixelsPerUnit() : Canvas::kSpritePixelsPerUnit;
}
}  // namespace

SpriteBorder Image::border() const {
    if (!m_border.Empty()) return m_border;
    return m_sprite ? m_sprite->border() : SpriteBorder{};
}

Vec2 Image::NativeSize() const {
    if (!m_sprite) return {};
    float density = SpriteDensity(*this);
    return {static_cast<float>(m_sprite->width()) / density,
            static_cast<float>(m_sprite->height()) / density};
}

void Image::SetNativeSize() {
    if (RectTransform* rt = rectTransform(); rt && m_sprite) rt->SetSize(NativeSize());
}

void Image::Collect(const RenderView&, std::vector<DrawItem>& out) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    DrawItem item = MakeUiItem(DrawKind::Sprite);
    if (item.color.a <= 0) return;
    const Node* n = node();
    Rect r = rt->rect();
    // The checks on width and height keep the divisions below away from zero. A square sprite in a
    // 200 x 100 rectangle has aspect 1, less than 2, so the width shrinks to 100.
    if (m_preserveAspect && m_sprite && m_type != ImageType::Sliced && r.width() > 0 && r.height() > 0) {
        // The largest rectangle of the picture's shape inside r, centred in it.
        float aspect =
            static_cast<float>(m_sprite->width()) / static_cast<float>(std::max(1, m_sprite->height()));
        Vec2 size = r.size();
        if (size.x / size.y > aspect)
            size.x = size.y * aspect;
        else
            size.y = size.x / aspect;
        Vec2 c = r.center();
        r = {c - size * 0.5f, c + size * 0.5f};
    }
    Vec3 scale = n->lossyScale();
    Vec2 scaled{r.width() * scale.x, r.height() * scale.y};
    if (scaled.x == 0 || scaled.y == 0) return;

    item.sprite = m_sprite ? m_sprite : Sprite::White();
    item.spritePath = item.sprite->path();
    item.rotation = n->rotationZ();
    // A negative scale becomes a flip, because the item's size is stored as an absolute value.
    item.flipX = scaled.x < 0;
    item.flipY = scaled.y < 0;
    item.size = {std::fabs(scaled.x), std::fabs(scaled.y)};
    item.center = n->TransformPoint({r.center().x, r.center().y, 0}).xy();

    if (m_type == ImageType::Sliced && m_sprite) {
        SpriteBorder px = border();
        if (!px.Empty()) {
            item.sliced = true;
            // A 20 pixel border with borderScale 1.5, density 100 and node scale 2 is drawn 20 *
            // 1.5 / 100 * 2 = 0.6 wide.
            float unit = m_borderScale / SpriteDensity(*this);
            float sx = std::fabs(scale.x) * unit, sy = std::fabs(scale.y) * unit;
            item.sliceBorder = {px.left * sx, px.bottom * sy, px.right * sx, px.top * sy};
            if (!m_border.Empty()) item.sliceSource = m_border;
        }
    }
    if (m_type == ImageType::Filled) {
        // Returning here adds no item at all, so an empty gauge costs no drawing.
        if (m_fillAmount <= 0) return;
        item.fillMethod = m_fillMethod;
        item.fillOrigin = m_fillOrigin;
        item.fillAmount = m_fillAmount;
        item.fillClockwise = m_fillClockwise;
    }
    out.push_back(std::move(item));
}

}  // namespace platform::ui
