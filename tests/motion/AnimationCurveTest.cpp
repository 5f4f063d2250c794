#include <gtest/gtest.h>

#include <limits>

#include "platform/AnimationCurve.h"

using platform::AnimationCurve;

TEST(AnimationCurve, HermiteBetweenKeysAndHeldOutsideThem) {
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3 with flat tangents
    EXPECT_FLOAT_EQ(ease.Evaluate(-1.f), 0.f);
    EXPECT_FLOAT_EQ(ease.Evaluate(2.f), 1.f);

    const AnimationCurve line = AnimationCurve::Linear(1, 2, 3, 6);
    for (float t : {1.f, 1.5f, 2.f, 2.9f}) EXPECT_FLOAT_EQ(line.Evaluate(t), 2 + 2 * (t - 1));

    // Keys given out of order; a middle peak with flat tangents is reached exactly.
    const AnimationCurve peak{{1, 0, 0, 0}, {0, 0, 0, 0}, {0.5f, 1, 0, 0}};
    EXPECT_FLOAT_EQ(peak.Evaluate(0.5f), 1.f);
    EXPECT_FLOAT_EQ(peak.Evaluate(0.75f), 0.5f);
    EXPECT_EQ(peak.length(), 3);
}

TEST(AnimationCurve, DegenerateCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.f);
    const AnimationCurve single{{0.3f, 4, 0, 0}};
    EXPECT_EQ(single.Evaluate(0.9f), 4.f);
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step{{0, 1, 0, inf}, {1, 5, 0, 0}};
    EXPECT_EQ(step.Evaluate(0.99f), 1.f) << "an infinite tangent holds the value";
    EXPECT_EQ(step.Evaluate(1.f), 5.f);
    // Two keys at one time: the later one wins, no division by a zero-length segment.
    const AnimationCurve twice{{0, 0, 0, 0}, {1, 1, 0, 0}, {1, 3, 0, 0}};
    EXPECT_EQ(twice.length(), 2);
    EXPECT_EQ(twice.Evaluate(1.f), 3.f);
}
