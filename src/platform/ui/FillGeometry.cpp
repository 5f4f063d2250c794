#include "platform/ui/FillGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::ui::FillGeometry {
namespace {

using Polygon = std::vector<Vertex>;

// Keeps the part of a convex polygon where a * x + b * y + c >= 0 (one Sutherland-Hodgman pass),
// interpolating texture coordinates along cut edges.
Polygon ClipHalfPlane(const Polygon& in, float a, float b, float c) {
    Polygon out;
    const size_t n = in.size();
    for (size_t i = 0; i < n; ++i) {
        const Vertex& p = in[i];
        const Vertex& q = in[(i + 1) % n];
        float dp = a * p.position.x + b * p.position.y + c;
        float dq = a * q.position.x + b * q.position.y + c;
        if (dp >= 0) out.push_back(p);
        if ((dp >= 0) != (dq >= 0)) {
            float t = dp / (dp - dq);
            out.push_back({p.position + (q.position - p.position) * t, p.uv + (q.uv - p.uv) * t});
        }
    }
    return out;
}

void EmitFan(const Polygon& poly, std::vector<Vertex>& out) {
    for (size_t i = 1; i + 1 < poly.size(); ++i) {
        out.push_back(poly[0]);
        out.push_back(poly[i]);
        out.push_back(poly[i + 1]);
    }
}

// Half-planes (a, b, c) whose intersection is one convex piece of the filled region.
struct Piece {
    std::vector<std::array<float, 3>> planes;
};

std::vector<Piece> Pieces(Vec2 size, const Spec& fill) {
    const float w = size.x, h = size.y, a = Clamp01(fill.amount);
    switch (fill.method) {
        case FillMethod::None:
            return {Piece{}};
        case FillMethod::Horizontal:
            // Origin left keeps x <= -w/2 + a w; origin right keeps x >= w/2 - a w.
            if (fill.origin == 1) return {Piece{{{1, 0, -(w / 2 - a * w)}}}};
            return {Piece{{{-1, 0, -w / 2 + a * w}}}};
        case FillMethod::Vertical:
            if (fill.origin == 1) return {Piece{{{0, 1, -(h / 2 - a * h)}}}};
            return {Piece{{{0, -1, -h / 2 + a * h}}}};
        case FillMethod::Radial360: {
            static constexpr float kStart[4] = {-90.f, 0.f, 90.f, 180.f};  // bottom, right, top, left
            float start = kStart[std::clamp(fill.origin, 0, 3)];
            float sweep = a * 360.f;
            // Counter-clockwise wedges from `from` to `from + sweep`, at most 90 degrees each so
            // that every wedge is convex.
            float from = fill.clockwise ? start - sweep : start;
            std::vector<Piece> pieces;
            int count = static_cast<int>(std::ceil(sweep / 90.f - 1e-6f));
            for (int i = 0; i < count; ++i) {
                float a0 = (from + 90.f * static_cast<float>(i)) * kDeg2Rad;
                float a1 = (from + std::min(90.f * static_cast<float>(i + 1), sweep)) * kDeg2Rad;
                // Directions in the rectangle's normalised space, mapped back to its units.
                Vec2 d0{std::cos(a0) * w, std::sin(a0) * h}, d1{std::cos(a1) * w, std::sin(a1) * h};
                // Left of d0: cross(d0, p) >= 0; right of d1: cross(d1, p) <= 0.
                pieces.push_back(Piece{{{-d0.y, d0.x, 0}, {d1.y, -d1.x, 0}}});
            }
            return pieces;
        }
    }
    return {};
}

}  // namespace

std::vector<Vertex> Triangles(const std::vector<float>& xs, const std::vector<float>& us,
                              const std::vector<float>& ys, const std::vector<float>& vs, Vec2 size,
                              const Spec& fill) {
    std::vector<Vertex> out;
    if (fill.method != FillMethod::None && fill.amount <= 0) return out;
    const bool whole = fill.method == FillMethod::None || fill.amount >= 1;
    const std::vector<Piece> pieces = whole ? std::vector<Piece>{Piece{}} : Pieces(size, fill);
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            Polygon cell{{{xs[i], ys[j]}, {us[i], vs[j]}},
                         {{xs[i + 1], ys[j]}, {us[i + 1], vs[j]}},
                         {{xs[i + 1], ys[j + 1]}, {us[i + 1], vs[j + 1]}},
                         {{xs[i], ys[j + 1]}, {us[i], vs[j + 1]}}};
            for (const Piece& piece : pieces) {
                Polygon poly = cell;
                for (const auto& plane : piece.planes) {
                    poly = ClipHalfPlane(poly, plane[0], plane[1], plane[2]);
                    if (poly.size() < 3) break;
                }
                if (poly.size() >= 3) EmitFan(poly, out);
            }
        }
    }
    return out;
}

}  // namespace platform::ui::FillGeometry
