/*
 * Turns an outline into convex pieces with a limited number of points. SplitConvex runs the stages
 * in a fixed order: Clean, winding by SignedArea, IsSimple, then a fan for a convex outline or
 * Triangulate and repeated TryMerge for a concave one. The order matters, because the corner tests
 * read a positive Cross as a left turn and so need a counter-clockwise outline. Triangles are held
 * as indices into the cleaned points, which lets shared edges be matched exactly. An empty result
 * is how each stage reports failure.
 */
#include "platform/PhysicsPolygon.h"

#include <algorithm>
#include <cmath>

namespace platform::PhysicsPolygon {
namespace {

// Twice the signed area of triangle abc: positive when c lies left of the line from a to b, 0 when
// the three are in line. For (0,0), (1,0), (0,1) it is 1 * 1 - 0 * 0 = 1.
float Cross(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Drops repeated points, the closing repeat of the first point and points on a straight line
// between their neighbours.
std::vector<Vec2> Clean(const std::vector<Vec2>& in, float weld) {
    std::vector<Vec2> pts;
    const float weld2 = weld * weld;
    for (Vec2 p : in) {
        // One NaN or infinite coordinate voids the whole outline; SplitConvex then stops at its
        // point count check.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
        // Measured from the last kept point, not the last input point, so small steps add up: with
        // weld 1 and x = 0, 0.6, 1.2, the 0.6 is dropped and the 1.2 kept.
        if (pts.empty() || (p - pts.back()).SqrLength() > weld2) pts.push_back(p);
    }
    while (pts.size() > 1 && (pts.front() - pts.back()).SqrLength() <= weld2) pts.pop_back();
    // Removing a point gives its neighbours a new line to be measured against, so passes repeat
    // until one removes nothing.
    bool removed = true;
    while (removed && pts.size() >= 3) {
        removed = false;
        for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
            Vec2 a = pts[(i + pts.size() - 1) % pts.size()], b = pts[i], c = pts[(i + 1) % pts.size()];
            // At the tip of a spike a and c can coincide; the floor avoids 0 / 0, the quotient is
            // 0 and the tip is dropped.
            float len = std::max((c - a).Length(), 1e-12f);
            // Distance of b from the line a-c below the weld distance: b adds nothing.
            if (std::fabs(Cross(a, b, c)) / len <= weld * 0.5f) {
                pts.erase(pts.begin() + static_cast<long>(i));
                removed = true;
                // The next point has slid into slot i and must be looked at too. At i = 0 the
                // unsigned value wraps round and ++i brings it back to 0.
                --i;
            }
        }
    }
    return pts;
}

bool SegmentsTouch(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
    float d1 = Cross(q1, q2, p1), d2 = Cross(q1, q2, p2);
    float d3 = Cross(p1, p2, q1), d4 = Cross(p1, p2, q2);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // Only a bounding box test, which is enough because it is asked solely for points already
    // found in line with the segment.
    auto onSegment = [](Vec2 a, Vec2 b, Vec2 p) {
        return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
               p.y <= std::max(a.y, b.y);
    };
    if (d1 == 0 && onSegment(q1, q2, p1)) return true;
    if (d2 == 0 && onSegment(q1, q2, p2)) return true;
    if (d3 == 0 && onSegment(p1, p2, q1)) return true;
    if (d4 == 0 && onSegment(p1, p2, q2)) return true;
    return false;
}

// Straight corners are allowed where two pieces were joined (the physics drops such points).
bool IsConvexLoop(const std::vector<Vec2>& pts, bool allowStraight = false) {
    // Only turn directions are tested, so a five-pointed star drawn in one stroke would pass as
    // well; SplitConvex rules that out by calling IsSimple first.
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        float c = Cross(pts[i], pts[(i + 1) % n], pts[(i + 2) % n]);
        if (allowStraight ? c < -1e-7f : c <= 0) return false;
    }
    return true;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Needs a counter-clockwise triangle. Points on an edge count as inside, so they block an ear.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a simple counter-clockwise outline into triangles of point indices.
std::vector<std::vector<int>> Triangulate(const std::vector<Vec2>& pts) {
    // Indices of the outline still to be cut. Each round removes one ear, so 5 points give two
    // ears plus the final three: 3 triangles.
    std::vector<int> rest(pts.size());
    for (size_t i = 0; i < rest.size(); ++i) rest[i] = static_cast<int>(i);
    std::vector<std::vector<int>> tris;
    while (rest.size() > 3) {
        bool clipped = false;
        const size_t n = rest.size();
        for (size_t i = 0; i < n; ++i) {
            int ia = rest[(i + n - 1) % n], ib = rest[i], ic = rest[(i + 1) % n];
            Vec2 a = pts[static_cast<size_t>(ia)], b = pts[static_cast<size_t>(ib)],
                 c = pts[static_cast<size_t>(ic)];
            if (Cross(a, b, c) <= 0) continue;  // reflex corner
            bool empty = true;
            for (int j : rest) {
                if (j == ia || j == ib || j == ic) continue;
                Vec2 p = pts[static_cast<size_t>(j)];
                if (p == a || p == b || p == c) continue;
                if (InTriangle(p, a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            tris.push_back({ia, ib, ic});
            // rest is now shorter than n and its neighbours have changed, so the scan is left and
            // started afresh.
            rest.erase(rest.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) return {};  // numerically stuck: refuse rather than cover the wrong area
    }
    tris.push_back(rest);
    return tris;
}

// Joins two index loops along a shared edge when the result is convex and small enough.
bool TryMerge(std::vector<int>& a, const std::vector<int>& b, const std::vector<Vec2>& pts,
              size_t maxVertices) {
    // The two ends of the shared edge are counted in both loops: two triangles make 3 + 3 - 2 = 4
    // points.
    if (a.size() + b.size() - 2 > maxVertices) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        int u = a[i], v = a[(i + 1) % a.size()];
        for (size_t j = 0; j < b.size(); ++j) {
            // Both loops run counter-clockwise, so a shared edge appears as u, v in one and v, u
            // in the other.
            if (b[j] != v || b[(j + 1) % b.size()] != u) continue;
            // a: ... u v ...; b: ... v u ...  ->  a up to u, then b after u round to before v, then v...
            std::vector<int> merged;
            // With a = {0,1,2} and b = {0,2,3} the shared edge is u = 2, v = 0: a gives 0, 1, 2, b
            // adds 3, and the result is {0,1,2,3}. The loop a is replaced only once this has
            // passed the convexity test.
            for (size_t k = 0; k <= i; ++k) merged.push_back(a[k]);
            for (size_t k = 2; k < b.size(); ++k) merged.push_back(b[(j + k) % b.size()]);
            for (size_t k = i + 1; k < a.size(); ++k) merged.push_back(a[k]);
            std::vector<Vec2> loop;
            for (int idx : merged) loop.push_back(pts[static_cast<size_t>(idx)]);
            if (!IsConvexLoop(loop, true)) return false;
            a = std::move(merged);
            return true;
        }
    }
    return false;
}

}  // namespace

float SignedArea(const std::vector<Vec2>& outline) {
    // Shoelace sum, kept in double because the products can be large and nearly cancel for a small
    // outline far from the origin.
    double area = 0;
    for (size_t i = 0, n = outline.size(); i < n; ++i) {
        Vec2 a = outline[i], b = outline[(i + 1) % n];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(area * 0.5);
}

bool IsSimple(const std::vector<Vec2>& outline) {
    const size_t n = outline.size();
    if (n < 3) return false;
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            // Neighbouring edges share an end point and would always count as touching; the second
            // case is the pair that meets at point 0.
            bool adjacent = j == i + 1 || (i == 0 && j == n - 1);
            if (adjacent) continue;
            if (SegmentsTouch(outline[i], outline[(i + 1) % n], outline[j], outline[(j + 1) % n]))
                return false;
        }
    }
    return true;
}

std::vector<std::vector<Vec2>> SplitConvex(const std::vector<Vec2>& outline, int maxVertices, float weld) {
    std::vector<Vec2> pts = Clean(outline, weld);
    if (pts.size() < 3 || maxVertices < 3) return {};
    float area = SignedArea(pts);
    if (std::fabs(area) <= weld * weld) return {};
    if (area < 0) std::reverse(pts.begin(), pts.end());
    if (!IsSimple(pts)) return {};

    const size_t maxV = static_cast<size_t>(maxVertices);
    std::vector<std::vector<Vec2>> pieces;
    if (IsConvexLoop(pts)) {
        if (pts.size() <= maxV) return {pts};
        // A fan from the first point: consecutive slices share an edge.
        for (size_t start = 1; start + 1 < pts.size(); start += maxV - 2) {
            // With 8 points and maxV = 4 the start moves by 2, giving 0-1-2-3, 0-3-4-5 and
            // 0-5-6-7. Point 0 and the last point of a slice come back in the next one, hence the
            // step of maxV - 2, at least 1 as maxVertices is 3 or more.
            std::vector<Vec2> piece{pts[0]};
            for (size_t k = start; k < pts.size() && piece.size() < maxV; ++k) piece.push_back(pts[k]);
            pieces.push_back(std::move(piece));
        }
        return pieces;
    }
    std::vector<std::vector<int>> polys = Triangulate(pts);
    if (polys.empty()) return {};
    // Greedy joining of neighbours keeps the number of pieces (and inner seams) small.
    bool merged = true;
    // A merged loop may now fit one that was refused before, so the scan restarts after each
    // success. It ends because each merge removes a loop.
    while (merged) {
        merged = false;
        for (size_t i = 0; i < polys.size() && !merged; ++i) {
            for (size_t j = i + 1; j < polys.size(); ++j) {
                if (TryMerge(polys[i], polys[j], pts, maxV)) {
                    polys.erase(polys.begin() + static_cast<long>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    for (auto& poly : polys) {
        std::vector<Vec2> piece;
        for (int idx : poly) piece.push_back(pts[static_cast<size_t>(idx)]);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace platform::PhysicsPolygon
