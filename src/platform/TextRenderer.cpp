/*
 * Lays a text out at a whole pixel size and hands the result to the renderer as one draw item.
 * Layout picks that size and reports how many units one pixel of the image covers, and both
 * callers multiply the image size by that factor. Only drawing asks for the sticky size, so
 * measuring neither reads nor changes the remembered one.
 */
#include "platform/TextRenderer.h"

#include <cmath>

#include "platform/Node.h"

namespace platform {

std::shared_ptr<const TextImage> TextRenderer::Layout(float pixelsPerUnit, float scale, float* unitsPerPixel,
                                                      bool sticky) const {
    // Screen pixels per unscaled unit of this text.
    float density = (screenSpace() ? 1.f : pixelsPerUnit) * std::fabs(scale);
    float wanted = m_fontSize * density;
    int px = static_cast<int>(std::lround(wanted));
    // With 20 remembered, a wanted 21.5 is 7.5 % off and keeps 20, while 22 is 10 % off and is
    // stored as the new size.
    if (sticky) {
        // Within 8 % the picture is scaled instead of laid out anew at every step of a pop.
        if (m_lastPixelSize > 0 && std::fabs(wanted / static_cast<float>(m_lastPixelSize) - 1.f) < 0.08f)
            px = m_lastPixelSize;
        else
            m_lastPixelSize = px;
    }
    // Also keeps px from being a zero divisor below; unitsPerPixel stays unwritten on this path.
    if (px < 1 || m_text.empty()) return nullptr;
    // The wrap width must follow the rounded size: font size 0.3 at 33 px gives 110 pixels per
    // unit, so a width of 2 wraps at 220.
    density = static_cast<float>(px) / m_fontSize;
    TextStyle style;
    style.font = m_font;
    style.pixelSize = px;
    style.anchor = m_anchor;
    style.wrapWidth = m_wrapWidth > 0 ? static_cast<int>(std::lround(m_wrapWidth * density)) : 0;
    style.lineSpacing = m_lineSpacing;
    // The em is exactly fontSize units, whatever rounding the pixel size took.
    *unitsPerPixel = m_fontSize / static_cast<float>(px);
    return TextLayout::Get(m_text, style);
}

Vec2 TextRenderer::PreferredSize(float pixelsPerUnit) const {
    float unitsPerPixel = 0;
    auto image = Layout(pixelsPerUnit, 1.f, &unitsPerPixel);
    if (!image) return {};
    return {static_cast<float>(image->width()) * unitsPerPixel,
            static_cast<float>(image->height()) * unitsPerPixel};
}

void TextRenderer::Collect(const RenderView& view, std::vector<DrawItem>& out) const {
    if (color().a <= 0 || m_text.empty()) return;
    const Node* n = node();
    Vec3 scale = n->lossyScale();
    float unitsPerPixel = 0;
    auto image = Layout(view.pixelsPerUnit, scale.y, &unitsPerPixel, true);
    if (!image || image->width() <= 0 || scale.x == 0) return;

    DrawItem item = MakeItem(DrawKind::Text);
    item.text = m_text;
    item.font = m_font;
    item.textImage = image;
    item.anchor = m_anchor;
    // Sizes use the scale without its sign; the sign travels in flipX and flipY.
    float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    item.size = {static_cast<float>(image->width()) * unitsPerPixel * sx,
                 static_cast<float>(image->height()) * unitsPerPixel * sy};
    item.fontSize = m_fontSize * sy;
    item.rotation = n->rotationZ();
    item.flipX = scale.x < 0;
    item.flipY = scale.y < 0;
    // The anchor point of the block sits on the node.
    int column = static_cast<int>(m_anchor) % 3, row = static_cast<int>(m_anchor) / 3;
    // Column 0 moves the centre half a width towards positive x, column 2 the other way; the
    // offset is then turned with the node.
    Vec2 offset{(1 - column) * 0.5f * item.size.x, (row - 1) * 0.5f * item.size.y};
    float c = std::cos(item.rotation * kDeg2Rad), s = std::sin(item.rotation * kDeg2Rad);
    Vec2 at = n->position().xy();
    item.center = {at.x + offset.x * c - offset.y * s, at.y + offset.x * s + offset.y * c};
    out.push_back(std::move(item));
}

}  // namespace platform
