/*
 * Lays a string out in whole pixels, converts the measurements back to canvas units and emits one
 * draw item. Measuring, the best-fit search and drawing share Layout, so their sizes agree. No
 * result is stored in the object: each call works from the current text, style, rectangle and
 * canvas scale.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/Node.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

Text::Text() {
    SetRaycastTarget(false);
}

// Returns null for empty text or a size that rounds to less than one pixel, and then leaves
// unitsPerPixel untouched.
std::shared_ptr<const TextImage> Text::Layout(float fontSize, bool wrap, float* unitsPerPixel) const {
    if (m_text.empty() || fontSize <= 0) return nullptr;
    const float density = canvasScale();
    // At size 32 and density 0.7, 22.4 rounds to 22 pixels, and each pixel then counts as 32/22
    // units, so the em is still 32.
    const int px = static_cast<int>(std::lround(fontSize * density));
    if (px < 1) return nullptr;
    TextStyle style;
    style.font = m_font;
    style.pixelSize = px;
    style.anchor = m_alignment;
    style.lineSpacing = m_lineSpacing;
    if (wrap) {
        RectTransform* rt = rectTransform();
        float width = rt ? rt->rect().width() : 0;
        // Rounding down keeps lines inside the rectangle; the minimum of 1 keeps a very narrow
        // width from becoming 0, the value used for no width.
        style.wrapWidth = width > 0 ? std::max(1, static_cast<int>(std::floor(width * density))) : 0;
    }
    // The em is exactly fontSize units, whatever rounding the pixel size took.
    *unitsPerPixel = fontSize / static_cast<float>(px);
    return TextLayout::Get(m_text, style);
}

// Measures at the set font size, even when best fit would draw a smaller one.
float Text::preferredWidth() const {
    float upp = 0;
    auto image = Layout(m_fontSize, false, &upp);
    return image ? static_cast<float>(image->width()) * upp : 0.f;
}

float Text::preferredHeight() const {
    float upp = 0;
    auto image = Layout(m_fontSize, m_wrap, &upp);
    return image ? static_cast<float>(image->height()) * upp : 0.f;
}

bool Text::Fits(float fontSize) const {
    RectTransform* rt = rectTransform();
    if (!rt) return true;
    float upp = 0;
    auto image = Layout(fontSize, m_wrap, &upp);
    if (!image) return true;
    Rect r = rt->rect();
    // Half a pixel of slack: the layout's sizes are whole pixels.
    float slack = 0.5f * upp;
    return static_cast<float>(image->width()) * upp <= r.width() + slack &&
           static_cast<float>(image->height()) * upp <= r.height() + slack;
}

float Text::ResolvedFontSize() const {
    if (!m_bestFit || m_text.empty() || Fits(m_fontSize)) return m_fontSize;
    // The largest whole size in [min, fontSize] that fits; the minimum when none does.
    int lo = static_cast<int>(std::ceil(m_bestFitMinSize)), hi = static_cast<int>(std::floor(m_fontSize)) - 1;
    int best = lo;
    // Halving relies on smaller sizes fitting whenever a larger one does. From 10 to 31 with 20
    // the largest that fits, it tries 20, 26, 23 and 21.
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (Fits(static_cast<float>(mid))) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return static_cast<float>(best);
}

Vec2 Text::RenderedSize() const {
    float upp = 0;
    auto image = Layout(ResolvedFontSize(), m_wrap, &upp);
    if (!image) return {};
    return {static_cast<float>(image->width()) * upp, static_cast<float>(image->height()) * upp};
}

void Text::Collect(const RenderView&, std::vector<DrawItem>& out) const {
    RectTransform* rt = rectTransform();
    if (!rt || m_text.empty()) return;
    DrawItem item = MakeUiItem(DrawKind::Text);
    // Invisible text leaves before the costly size search and layout.
    if (item.color.a <= 0) return;
    const float size = ResolvedFontSize();
    float upp = 0;
    auto image = Layout(size, m_wrap, &upp);
    if (!image || image->width() <= 0) return;
    const Node* n = node();
    Vec3 scale = n->lossyScale();
    if (scale.x == 0 || scale.y == 0) return;

    // The block's place in the rectangle, by the alignment's column and row.
    Rect r = rt->rect();
    Vec2 block{static_cast<float>(image->width()) * upp, static_cast<float>(image->height()) * upp};
    // The alignment counts left to right, then top to bottom: 5 gives column 2 and row 1, the
    // right edge at middle height.
    int column = static_cast<int>(m_alignment) % 3, row = static_cast<int>(m_alignment) / 3;
    float cx = column == 0 ? r.min.x + block.x * 0.5f : column == 2 ? r.max.x - block.x * 0.5f : r.center().x;
    float cy = row == 0 ? r.max.y - block.y * 0.5f : row == 2 ? r.min.y + block.y * 0.5f : r.center().y;

    item.text = m_text;
    item.font = m_font;
    item.textImage = image;
    item.anchor = m_alignment;
    item.center = n->TransformPoint({cx, cy, 0}).xy();
    // The scale stretches the finished block. Sizes stay positive, and mirroring goes into the
    // flip flags.
    item.size = {block.x * std::fabs(scale.x), block.y * std::fabs(scale.y)};
    item.fontSize = size * std::fabs(scale.y);
    item.rotation = n->rotationZ();
    item.flipX = scale.x < 0;
    item.flipY = scale.y < 0;
    out.push_back(std::move(item));
}

}  // namespace platform::ui
