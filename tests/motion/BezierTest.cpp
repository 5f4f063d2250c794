/*
 * Checks the quadratic path used for flying objects against a separately written formula, then the
 * two generators that choose a middle control point at random, and finally the length measurement.
 * The random tests reseed before each path and collect results over 32 seeds, so they can demand
 * that both possible sides turn up. Evaluation stores its working points in the path itself, which
 * is why several checks look at what a call leaves behind.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "motion/Bezier.h"
#include "platform/Random.h"

using namespace Util::Move;
using platform::Vec3;

namespace {

// The quadratic curve in Bernstein form, independent of the triangle construction.
Vec3 Bernstein(Vec3 a, Vec3 b, Vec3 c, float p) {
    // At p = 0.5 the weights are 0.25, 0.5 and 0.25, so the first test's points give (1.25, 1,
    // 0.25).
    const float q = 1 - p;
    return a * (q * q) + b * (2 * p * q) + c * (p * p);
}

}  // namespace

TEST(Bezier, EvaluateFillsTheTriangleAndClampsProgress) {
    const Vec3 a{0, 0, 0}, b{1, 2, 0}, c{3, 0, 1};
    BezierPath path(a, b, c);
    EXPECT_EQ(path.Point(), a) << "working points start on the first control point";
    for (float p : {0.f, 0.25f, 0.5f, 0.9f}) {
        const Vec3 got = path.Evaluate(p);
        const Vec3 want = Bernstein(a, b, c, p);
        EXPECT_NEAR(got.x, want.x, 1e-5f);
        EXPECT_NEAR(got.y, want.y, 1e-5f);
        EXPECT_NEAR(got.z, want.z, 1e-5f);
        // Point() reports the latest evaluation, so it changes with each call.
        EXPECT_EQ(path.Point(), got);
    }
    EXPECT_EQ(path.Evaluate(1.7f), path.Evaluate(1.f));
    EXPECT_EQ(path.Evaluate(-2.f), a);
    EXPECT_EQ(path.row0[1], b) << "evaluation leaves the control points alone";
}

TEST(Bezier, MissileMiddlePointIsBehindTheStartAndTwoUnitsToOneSide) {
    std::set<std::pair<float, float>> middles;
    for (uint64_t seed = 1; seed <= 32; ++seed) {
        platform::Random::Seed(seed);
        const BezierPath path = GetRandomBezierPosMissile({0, 0, 0}, {0, 5, 0});
        EXPECT_EQ(path.row0[0], (Vec3{0, 0, 0}));
        EXPECT_EQ(path.row0[2], (Vec3{0, 5, 0}));
        EXPECT_EQ(path.row0[1].z, 0.f);
        middles.insert({path.row0[1].x, path.row0[1].y});
    }
    // The flight goes straight up, so one unit behind the start is y -1 and the sides are x 2 and
    // -2.
    EXPECT_EQ(middles, (std::set<std::pair<float, float>>{{2.f, -1.f}, {-2.f, -1.f}}));
}

TEST(Bezier, SmallArcMiddleTakesOneEndsXAndAHeightBetweenAThirdAndTwoThirds) {
    const Vec3 from{1, 0, -3}, to{4, 9, 0};
    std::set<float> xs;
    for (uint64_t seed = 1; seed <= 32; ++seed) {
        platform::Random::Seed(seed);
        const Vec3 m = GetRandomBezierPosSmall(from, to).row0[1];
        xs.insert(m.x);
        // With a rise of 9 the height lies between 2.97 and 5.94; the depth is the start's.
        EXPECT_GE(m.y, 0.33f * 9 - 1e-5f);
        EXPECT_LE(m.y, 0.66f * 9 + 1e-5f);
        EXPECT_EQ(m.z, -3.f);
    }
    EXPECT_EQ(xs, (std::set<float>{1.f, 4.f}));
    // A middle point passed in by the caller is used as it is.
    EXPECT_EQ(GetRandomBezierPosSmall(from, {7, 7, 7}, to).row0[1], (Vec3{7, 7, 7}));
}

TEST(Bezier, DistanceIsThePolylineThroughTwentySamples) {
    EXPECT_NEAR(GetBezierDistance(BezierPath({0, 0, 0}, {1, 0, 0}, {2, 0, 0})), 2.f, 1e-5f);
    const Vec3 a{0, 0, 0}, b{1, 2, 0}, c{2, 0, 0};
    float want = 0;
    // Sums 20 chords in steps of 0.05, since the exact arc length would come out slightly longer.
    for (int i = 1; i <= 20; ++i)
        want += Vec3::Distance(Bernstein(a, b, c, (i - 1) / 20.f), Bernstein(a, b, c, i / 20.f));
    BezierPath path(a, b, c);
    EXPECT_NEAR(GetBezierDistance(path), want, 1e-4f);
    EXPECT_EQ(path.Point(), a) << "measuring does not disturb the caller's path";
}
