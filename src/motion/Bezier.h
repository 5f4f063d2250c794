#pragma once
// Quadratic Bezier paths for curved flights (gems, missiles, laser tiles) and their builders.
#include <array>

#include "platform/MathTypes.h"

namespace Util::Move {

// De Casteljau's triangle of one quadratic curve: row 0 holds the control points (start, middle,
// end), row 1 two working points, row 2 one working point, which is the point on the curve after
// each evaluation. A routine keeps one path and re-evaluates it every frame.
struct BezierPath {
    std::array<platform::Vec3, 3> row0{};
    std::array<platform::Vec3, 2> row1{};
    platform::Vec3 row2{};

    BezierPath() = default;
    // The working points start out on the first control point.
    BezierPath(platform::Vec3 start, platform::Vec3 middle, platform::Vec3 end);

    platform::Vec3 Start() const { return row0[0]; }
    // Fills the working rows for progress p (clamped to [0, 1]) and returns the curve point.
    platform::Vec3 Evaluate(float p);
    // The curve point of the last evaluation.
    platform::Vec3 Point() const { return row2; }
};

// A gentle arc: the middle point takes the x of one end (from or to, drawn at random), lies
// between the two heights (33 % to 66 % of the way, drawn at random) and keeps from.z.
BezierPath GetRandomBezierPosSmall(platform::Vec3 from, platform::Vec3 to);
// The arc through a given middle control point.
BezierPath GetRandomBezierPosSmall(platform::Vec3 from, platform::Vec3 secPosi, platform::Vec3 to);
// A missile's swerve: the middle point lies one unit behind the start (away from the target) and
// two units to a side drawn at random, at from.z.
BezierPath GetRandomBezierPosMissile(platform::Vec3 from, platform::Vec3 to);

// Length of the polyline from the start through the curve points at p = 0.05, 0.10, ..., 1.0.
float GetBezierDistance(const BezierPath& path);

}  // namespace Util::Move
