/*
 * Builds shapes as functions giving the signed distance from a point to an edge, negative inside,
 * each paired with a bounding box. Basic forms compute their distance directly; the others wrap
 * existing shapes by copying them and changing the sample point or the result, so they nest
 * freely. The box must enclose the inside, because the fills look nowhere else. Coordinates are
 * pixels with y downwards, and angles are in radians.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace spritegen {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;

float Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}
float Len(Vec a) {
    return std::sqrt(Dot(a, a));
}

// h is the position of the nearest point along the segment, held to its ends. For p = (3, 4) and a
// segment from (0, 0) to (10, 0) it is 0.3, and the distance 4. A segment without length acts as a
// point.
float SegmentDistance(Vec p, Vec a, Vec b) {
    Vec pa = p - a, ba = b - a;
    float den = Dot(ba, ba);
    float h = den > 0 ? std::clamp(Dot(pa, ba) / den, 0.0f, 1.0f) : 0.0f;
    return Len(pa - ba * h);
}

Box BoundsOf(const std::vector<Vec>& pts) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (auto p : pts) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}
}  // namespace

Box Union(const Box& a, const Box& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Shape Circle(Vec c, float r) {
    return {[=](float x, float y) { return std::hypot(x - c.x, y - c.y) - r; },
            {c.x - r, c.y - r, c.x + r, c.y + r}};
}

Shape Ellipse(Vec c, float rx, float ry) {
    // Scaled-circle distance: close to exact for moderate aspect ratios, which is all we draw.
    float k = std::min(rx, ry);
    // The value is exactly zero on the edge but scaled elsewhere: with rx = 20 and ry = 10, a
    // point 10 beyond the right end gives 0.5 * 10 = 5.
    return {[=](float x, float y) {
                float dx = (x - c.x) / rx, dy = (y - c.y) / ry;
                return (std::sqrt(dx * dx + dy * dy) - 1.0f) * k;
            },
            {c.x - rx, c.y - ry, c.x + rx, c.y + ry}};
}

Shape RoundRect(Vec c, float hw, float hh, float r) {
    r = std::min({r, hw, hh});
    return {[=](float x, float y) {
                // qx and qy are measured from the inner rectangle whose corners are the arc
                // centres. With hw = 20, hh = 10 and r = 4, the sharp corner has both at 4 and
                // lies sqrt(32) - 4 = 1.66 outside.
                float qx = std::abs(x - c.x) - hw + r, qy = std::abs(y - c.y) - hh + r;
                float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
                return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
            },
            {c.x - hw, c.y - hh, c.x + hw, c.y + hh}};
}

Shape Capsule(Vec a, Vec b, float r) {
    return {[=](float x, float y) { return SegmentDistance({x, y}, a, b) - r; }, BoundsOf({a, b}).Grown(r)};
}

Shape Polygon(std::vector<Vec> pts) {
    Box box = BoundsOf(pts);
    return {[pts = std::move(pts)](float x, float y) {
                Vec p{x, y};
                size_t n = pts.size();
                float d = 1e9f;
                bool inside = false;
                for (size_t i = 0, j = n - 1; i < n; j = i++) {
                    d = std::min(d, SegmentDistance(p, pts[j], pts[i]));
                    Vec a = pts[i], b = pts[j];
                    // Each edge crossed by a ray to the right flips the state, so winding
                    // direction does not matter. The first test also keeps level edges out, whose
                    // height difference of 0 would be the divisor.
                    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                        inside = !inside;
                }
                return inside ? -d : d;
            },
            box};
}

Shape Polyline(std::vector<Vec> pts, float r) {
    Box box = BoundsOf(pts).Grown(r);
    return {[pts = std::move(pts), r](float x, float y) {
                float d = 1e9f;
                for (size_t i = 1; i < pts.size(); ++i)
                    d = std::min(d, SegmentDistance({x, y}, pts[i - 1], pts[i]));
                // A single point has no segment and becomes a dot; an empty list stays far outside
                // and paints nothing.
                if (pts.size() == 1) d = Len(Vec{x, y} - pts[0]);
                return d - r;
            },
            box};
}

Shape Ring(Vec c, float r, float t) {
    return {[=](float x, float y) { return std::abs(std::hypot(x - c.x, y - c.y) - r) - t * 0.5f; },
            {c.x - r - t, c.y - r - t, c.x + r + t, c.y + r + t}};
}

Shape Arc(Vec c, float r, float t, float a0, float a1) {
    Vec e0{c.x + std::cos(a0) * r, c.y + std::sin(a0) * r},
        e1{c.x + std::cos(a1) * r, c.y + std::sin(a1) * r};
    return {[=](float x, float y) {
                float ang = std::atan2(y - c.y, x - c.x);
                float span = a1 - a0;
                // Adding two full turns keeps the argument of fmod from going negative for a0 up
                // to 3 pi. With a0 = 0, an angle of -pi/2 becomes 3 pi/2. a1 must not be below a0.
                float rel = std::fmod(ang - a0 + 4 * kPi, 2 * kPi);
                if (rel <= span) return std::abs(std::hypot(x - c.x, y - c.y) - r) - t * 0.5f;
                return std::min(std::hypot(x - e0.x, y - e0.y), std::hypot(x - e1.x, y - e1.y)) - t * 0.5f;
            },
            {c.x - r - t, c.y - r - t, c.x + r + t, c.y + r + t}};
}

std::vector<Vec> StarPoints(Vec c, int n, float r0, float r1, float rotation) {
    std::vector<Vec> pts;
    for (int i = 0; i < n * 2; ++i) {
        float a = -kPi / 2 + rotation + i * kPi / n;
        float r = (i % 2 == 0) ? r1 : r0;
        pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return pts;
}

Shape Star(Vec c, int n, float r0, float r1, float rotation) {
    return Polygon(StarPoints(c, n, r0, r1, rotation));
}

Shape RegularPolygon(Vec c, int n, float r, float rotation) {
    std::vector<Vec> pts;
    for (int i = 0; i < n; ++i) {
        float a = -kPi / 2 + rotation + i * 2 * kPi / n;
        pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return Polygon(std::move(pts));
}

Shape Join(const Shape& a, const Shape& b) {
    return {[a, b](float x, float y) { return std::min(a(x, y), b(x, y)); }, Union(a.bounds, b.bounds)};
}

Shape Cut(const Shape& a, const Shape& b) {
    return {[a, b](float x, float y) { return std::max(a(x, y), -b(x, y)); }, a.bounds};
}

Shape Intersect(const Shape& a, const Shape& b) {
    // Boxes that do not overlap give an inverted box, so the fills paint nothing.
    Box box{std::max(a.bounds.x0, b.bounds.x0), std::max(a.bounds.y0, b.bounds.y0),
            std::min(a.bounds.x1, b.bounds.x1), std::min(a.bounds.y1, b.bounds.y1)};
    return {[a, b](float x, float y) { return std::max(a(x, y), b(x, y)); }, box};
}

Shape Offset(const Shape& a, float d) {
    return {[a, d](float x, float y) { return a(x, y) - d; }, a.bounds.Grown(std::max(d, 0.0f))};
}

Shape Outline(const Shape& a, float width) {
    // Taking the absolute distance folds the inside outwards: width 4 keeps distances from -2 to
    // 2, half on each side of the edge.
    return {[a, width](float x, float y) { return std::abs(a(x, y)) - width * 0.5f; }, a.bounds.Grown(width)};
}

Shape Rotated(const Shape& a, Vec p, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    // Bounds: rotate the corners of the original box.
    std::vector<Vec> corners = {{a.bounds.x0, a.bounds.y0},
                                {a.bounds.x1, a.bounds.y0},
                                {a.bounds.x1, a.bounds.y1},
                                {a.bounds.x0, a.bounds.y1}};
    for (auto& v : corners) {
        Vec d = v - p;
        v = {p.x + d.x * c - d.y * s, p.y + d.x * s + d.y * c};
    }
    return {[a, p, c, s](float x, float y) {
                float dx = x - p.x, dy = y - p.y;
                // The sample point is turned back by the angle, the inverse of the turn given to
                // the corners above; with equal signs the picture would leave its box.
                return a(p.x + dx * c + dy * s, p.y - dx * s + dy * c);
            },
            BoundsOf(corners)};
}

Shape Translated(const Shape& a, Vec d) {
    return {[a, d](float x, float y) { return a(x - d.x, y - d.y); },
            {a.bounds.x0 + d.x, a.bounds.y0 + d.y, a.bounds.x1 + d.x, a.bounds.y1 + d.y}};
}

}  // namespace spritegen
