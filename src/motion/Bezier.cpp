/*
 * Evaluates quadratic curves by repeated interpolation and builds control points for the arcs. The
 * random builders draw from the Look generator, so each call advances its sequence. Length is
 * measured on a copy, which leaves the caller's working points as they were.
 */
#include "motion/Bezier.h"

#include "platform/Random.h"

namespace Util::Move {

using platform::Vec2;
using platform::Vec3;

namespace {
// Tied to the 0.05 step in GetBezierDistance: 20 x 0.05 = 1. Fewer steps alone would stop the
// polyline short of the end.
constexpr int kDistanceSteps = 20;
}

BezierPath::BezierPath(Vec3 start, Vec3 middle, Vec3 end)
    : row0{start, middle, end}, row1{start, start}, row2(start) {}

Vec3 BezierPath::Evaluate(float p) {
    p = platform::Clamp01(p);
    row1[0] = Vec3::Lerp(row0[0], row0[1], p);
    row1[1] = Vec3::Lerp(row0[1], row0[2], p);
    row2 = Vec3::Lerp(row1[0], row1[1], p);
    return row2;
}

BezierPath GetRandomBezierPosSmall(Vec3 from, Vec3 to) {
    // Draw order is part of a seeded run: the side first, then the height.
    const float x = platform::Random::Look::Range(0, 2) == 1 ? to.x : from.x;
    const float r = platform::Random::Look::Range(0.33f, 0.66f);
    return BezierPath(from, {x, from.y + (to.y - from.y) * r, from.z}, to);
}

BezierPath GetRandomBezierPosSmall(Vec3 from, Vec3 secPosi, Vec3 to) {
    return BezierPath(from, secPosi, to);
}

BezierPath GetRandomBezierPosMissile(Vec3 from, Vec3 to) {
    // From (0, 0) to (0, 10), d is (0, -1), and s = 1 puts the middle at (-2, -1).
    const Vec2 d = (from - to).xy().Normalized();
    const float s = platform::Random::Look::Range(0, 2) == 1 ? -1.f : 1.f;
    const Vec3 middle{from.x + d.x + 2 * s * d.y, from.y + d.y - 2 * s * d.x, from.z};
    return BezierPath(from, middle, to);
}

float GetBezierDistance(const BezierPath& path) {
    BezierPath work = path;
    Vec3 previous = work.Start();
    float distance = 0;
    for (int i = 1; i <= kDistanceSteps; ++i) {
        const Vec3 point = work.Evaluate(0.05f * static_cast<float>(i));
        distance += Vec3::Distance(previous, point);
        previous = point;
    }
    return distance;
}

}  // namespace Util::Move
