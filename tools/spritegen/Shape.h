#pragma once
// Shapes as signed distance functions in pixel coordinates (negative inside). Distances give
// exact anti-aliased edges (coverage from the distance to the edge), strokes of any width and
// rounded offsets; the bounding box keeps painting of small shapes on big pictures cheap.
#include <functional>
#include <vector>

namespace spritegen {

struct Vec {
    float x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec operator*(Vec a, float k) {
    return {a.x * k, a.y * k};
}

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Box Grown(float d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
};
Box Union(const Box& a, const Box& b);

struct Shape {
    std::function<float(float, float)> sdf;
    Box bounds;
    float operator()(float x, float y) const { return sdf(x, y); }
};

Shape Circle(Vec c, float r);
Shape Ellipse(Vec c, float rx, float ry);
// Rectangle centred on c with half sizes (hw, hh) and corner radius r.
Shape RoundRect(Vec c, float hw, float hh, float r);
// A segment a-b thickened to radius r (round caps).
Shape Capsule(Vec a, Vec b, float r);
// Any simple polygon, either winding.
Shape Polygon(std::vector<Vec> points);
// A polyline thickened to radius r.
Shape Polyline(std::vector<Vec> points, float r);
// A ring of radius r and thickness t.
Shape Ring(Vec c, float r, float t);
// An arc of radius r and thickness t between angles a0..a1 (radians, y down, clockwise from +x).
Shape Arc(Vec c, float r, float t, float a0, float a1);
// A star with n points between radii r0 (inner) and r1 (outer); the first point straight up.
Shape Star(Vec c, int n, float r0, float r1, float rotation = 0);
// A regular polygon with n corners, the first straight up.
Shape RegularPolygon(Vec c, int n, float r, float rotation = 0);

Shape Join(const Shape& a, const Shape& b);
Shape Cut(const Shape& a, const Shape& b);  // a minus b
Shape Intersect(const Shape& a, const Shape& b);
Shape Offset(const Shape& a, float d);       // grow (d > 0) or shrink with rounding
Shape Outline(const Shape& a, float width);  // a stroke of the edge, centred on it
Shape Rotated(const Shape& a, Vec pivot, float angle);
Shape Translated(const Shape& a, Vec d);

// Points of a regular polygon / star, useful for building outlines.
std::vector<Vec> StarPoints(Vec c, int n, float r0, float r1, float rotation = 0);

}  // namespace spritegen
