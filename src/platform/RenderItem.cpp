/*
 * Works out where a draw item lies: the turned corners of its rectangle, and an upright box around
 * those corners or around a line's points.
 */
#include "platform/RenderItem.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::array<Vec2, 4> DrawItem::Corners() const {
    float c = std::cos(rotation * kDeg2Rad), s = std::sin(rotation * kDeg2Rad);
    Vec2 h = size * 0.5f;
    auto at = [&](float lx, float ly) {
        // Rotates the offset, then moves it to the centre. With size 2 x 1 turned by 90 degrees,
        // the offset (-1, -0.5) becomes (0.5, -1).
        return Vec2{center.x + lx * c - ly * s, center.y + lx * s + ly * c};
    };
    return {at(-h.x, -h.y), at(h.x, -h.y), at(h.x, h.y), at(-h.x, h.y)};
}

DrawRect DrawItem::Bounds() const {
    if (kind == DrawKind::Line) {
        // A line without points has an empty box at its centre, with no padding for its width.
        if (points.empty()) return {center, center};
        DrawRect r{points[0], points[0]};
        for (Vec2 p : points) {
            r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
            r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
        }
        Vec2 pad{width * 0.5f, width * 0.5f};
        return {r.min - pad, r.max + pad};
    }
    auto corners = Corners();
    DrawRect r{corners[0], corners[0]};
    for (Vec2 p : corners) {
        r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
        r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
    }
    return r;
}

}  // namespace platform
