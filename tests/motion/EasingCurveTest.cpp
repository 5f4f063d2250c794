/*
 * Compares the easing functions with a table of reference values and then pins what they do at and
 * beyond the ends of the time range. The table kSpots drives three of the tests: the float
 * results, the vector results and the values at t = 0 and t = 1. The remaining tests cover cases
 * that a table of mid-range samples can't show, such as clamping, NaN results, exact elastic ends
 * and the overshoot of easeOutBack. GetValue picks a curve by type and limits t, while the named
 * functions are also called directly, because some of them accept t outside 0 to 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "motion/EasingCurve.h"

using namespace Util::EasingCurve;
using platform::Vec3;

namespace {

// Wide enough for the rounding of the table's decimals and of float arithmetic, yet far smaller
// than the gaps between neighbouring curves in the table.
constexpr float kTol = 1e-4f;

// The two sample times lie on either side of 0.5, so an in-out curve has both of its halves
// checked.
struct Spot {
    EASING_TYPE type;
    float at03;  // value for start 2, end 7 at t = 0.3
    float at08;  // ... at t = 0.8
};

// Reference values from the textbook forms of each curve, evaluated in double precision.
const std::vector<Spot> kSpots = {
    {EASING_TYPE::immediate, 3.5f, 6.f},
    {EASING_TYPE::linear, 3.5f, 6.f},
    {EASING_TYPE::spring, 5.8071f, 6.861788f},
    {EASING_TYPE::easeInQuad, 2.45f, 5.2f},
    {EASING_TYPE::easeOutQuad, 4.55f, 6.8f},
    {EASING_TYPE::easeInOutQuad, 2.9f, 6.6f},
    {EASING_TYPE::easeInCubic, 2.135f, 4.56f},
    {EASING_TYPE::easeOutCubic, 5.285f, 6.96f},
    {EASING_TYPE::easeInOutCubic, 2.54f, 6.84f},
    {EASING_TYPE::easeInQuart, 2.0405f, 4.048f},
    {EASING_TYPE::easeOutQuart, 5.7995f, 6.992f},
    {EASING_TYPE::easeInOutQuart, 2.324f, 6.936f},
    {EASING_TYPE::easeInQuint, 2.01215f, 3.6384f},
    {EASING_TYPE::easeOutQuint, 6.15965f, 6.9984f},
    {EASING_TYPE::easeInOutQuint, 2.1944f, 6.9744f},
    {EASING_TYPE::easeInSine, 2.544967f, 5.454915f},
    {EASING_TYPE::easeOutSine, 4.269952f, 6.755283f},
    {EASING_TYPE::easeInOutSine, 3.030537f, 6.522542f},
    {EASING_TYPE::easeInExpo, 2.039062f, 3.25f},
    {EASING_TYPE::easeOutExpo, 6.375f, 6.980469f},
    {EASING_TYPE::easeInOutExpo, 2.15625f, 6.960938f},
    {EASING_TYPE::easeInCirc, 2.230304f, 4.f},
    {EASING_TYPE::easeOutCirc, 5.570714f, 6.898979f},
    {EASING_TYPE::easeInOutCirc, 2.5f, 6.791288f},
    {EASING_TYPE::easeInBounce, 2.346875f, 5.4875f},
    {EASING_TYPE::easeOutBounce, 5.403125f, 6.7f},
    {EASING_TYPE::easeInOutBounce, 2.225f, 6.43125f},
    {EASING_TYPE::easeInBack, 1.599002f, 3.470989f},
    {EASING_TYPE::easeOutBack, 6.535661f, 7.232253f},
    {EASING_TYPE::easeInOutBack, 1.605833f, 7.462778f},
    {EASING_TYPE::easeInElastic, 1.980469f, 1.375f},
    {EASING_TYPE::easeOutElastic, 6.375f, 7.009766f},
    {EASING_TYPE::easeInOutElastic, 1.921875f, 6.960938f},
};

// These three curves approach their ends through powers of two and have no exact end values, so
// the end-point test leaves them out of its loop and checks them by hand.
bool IsExpo(EASING_TYPE t) {
    return t == EASING_TYPE::easeInExpo || t == EASING_TYPE::easeOutExpo || t == EASING_TYPE::easeInOutExpo;
}

}  // namespace

TEST(EasingCurve, EveryCurveMatchesItsFormula) {
    // The fixed count makes a row lost from the table fail here, instead of quietly shrinking the
    // coverage of every loop over kSpots.
    ASSERT_EQ(kSpots.size(), 33u);
    for (const Spot& s : kSpots) {
        // The trace prints the numeric enum value, which is the way to tell which curve failed
        // inside the loop.
        SCOPED_TRACE(static_cast<int>(s.type));
        EXPECT_NEAR(GetValue(2.f, 7.f, 0.3f, s.type), s.at03, kTol);
        EXPECT_NEAR(GetValue(2.f, 7.f, 0.8f, s.type), s.at08, kTol);
    }
}

TEST(EasingCurve, VectorFormsApplyTheFloatCurvePerComponentExceptEaseOutBack) {
    // The components differ on purpose: x rises from 2 to 7, y falls from 7 to 2, and z has equal
    // ends, so a swapped component or a wrong sign of the change shows up.
    const Vec3 start{2, 7, -1}, end{7, 2, -1};
    for (const Spot& s : kSpots) {
        // The vector form of this curve overshoots less than the float form, so the comparison
        // can't hold. EaseOutBackOvershootsLessForVectors covers it.
        if (s.type == EASING_TYPE::easeOutBack) continue;
        SCOPED_TRACE(static_cast<int>(s.type));
        for (float t : {0.3f, 0.8f}) {
            const Vec3 v = GetValue(start, end, t, s.type);
            EXPECT_FLOAT_EQ(v.x, GetValue(2.f, 7.f, t, s.type));
            EXPECT_FLOAT_EQ(v.y, GetValue(7.f, 2.f, t, s.type));
            // With no distance to cover, an eased fraction below 0 or above 1 must still leave the
            // value at -1.
            EXPECT_FLOAT_EQ(v.z, -1.f);
        }
    }
}

TEST(EasingCurve, CurvesMeetTheirEndsExceptTheExpoFamily) {
    for (const Spot& s : kSpots) {
        SCOPED_TRACE(static_cast<int>(s.type));
        if (IsExpo(s.type)) continue;
        EXPECT_NEAR(GetValue(2.f, 7.f, 0.f, s.type), 2.f, 1e-5f);
        EXPECT_NEAR(GetValue(2.f, 7.f, 1.f, s.type), 7.f, 1e-5f);
    }
    // No special case at the expo ends: they miss by c/1024 (in, out) and c/2048 (in-out).
    EXPECT_FLOAT_EQ(EaseInExpo(0.f, 1024.f, 0.f), 1.f);
    // At t = 1 the curve gives 1 - 2^-10, so a change of 1024 ends at 1023. The sizes 1024 and
    // 2048 turn the miss into exactly 1.
    EXPECT_FLOAT_EQ(EaseOutExpo(0.f, 1024.f, 1.f), 1023.f);
    EXPECT_FLOAT_EQ(EaseInOutExpo(0.f, 2048.f, 0.f), 1.f);
    EXPECT_FLOAT_EQ(EaseInOutExpo(0.f, 2048.f, 1.f), 2047.f);
    EXPECT_FLOAT_EQ(GetValue(0.f, 1024.f, 0.f, EASING_TYPE::easeInExpo), 1.f);
}

TEST(EasingCurve, ClampingRules) {
    struct Case {
        float got, want;
    };
    // The value is not one of the enumerators in the table, so it exercises the fallback of
    // GetValue.
    const EASING_TYPE outside = static_cast<EASING_TYPE>(99);
    // Two rows show the upper and lower limits at work: -0.5 reaches the quadratic unchanged and
    // gives 10 * 0.25 = 2.5, while EaseInQuad called directly with 1.5 gives 10 * 2.25 = 22.5.
    const Case cases[] = {
        {GetValue(0.f, 10.f, 1.5f, EASING_TYPE::linear), 10.f},
        {GetValue(0.f, 10.f, -0.5f, EASING_TYPE::linear), 0.f},
        {GetValue(0.f, 10.f, 1.5f, EASING_TYPE::easeInQuad), 10.f},   // limited to 1
        {GetValue(0.f, 10.f, -0.5f, EASING_TYPE::easeInQuad), 2.5f},  // not raised to 0
        {EaseInQuad(0.f, 10.f, 1.5f), 22.5f},                         // named curves do not clamp
        {GetValue(0.f, 10.f, 0.f, EASING_TYPE::immediate), 0.f},      // immediate is linear here
        {GetValue(0.f, 10.f, -1.f, EASING_TYPE::immediate), 0.f},
        {GetValue(0.f, 10.f, -1.f, EASING_TYPE::spring), 0.f},
        {GetValue(0.f, 10.f, 2.f, EASING_TYPE::spring), 10.f},
        {Linear(0.f, 10.f, 3.f), 10.f},
        {Spring(0.f, 10.f, -3.f), 0.f},
        {GetValue(0.f, 10.f, 1.5f, outside), 10.f},  // unknown types ease linearly, clamped
        {GetValue(0.f, 10.f, -0.5f, outside), 0.f},
    };
    // The index is printed because the values were computed when the array was built, so the
    // failing expression itself names no curve.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_FLOAT_EQ(cases[i].got, cases[i].want) << "case " << i;

    // The vector overload limits t to 1 as well. Without that, 1.5 would give 22.5 and 45.
    const Vec3 v = GetValue(Vec3{0, 0, 0}, Vec3{10, 20, 0}, 1.5f, EASING_TYPE::easeInQuad);
    EXPECT_EQ(v, (Vec3{10, 20, 0}));
}

TEST(EasingCurve, CircOutsideItsRangeIsNaN) {
    // The circle formula takes the square root of 1 - t * t, which is 1 - 2.25 here. The two calls
    // below reach the same negative root because GetValue does not raise a negative t to 0.
    EXPECT_TRUE(std::isnan(EaseInCirc(0.f, 1.f, 1.5f)));
    EXPECT_TRUE(std::isnan(GetValue(0.f, 1.f, -0.5f, EASING_TYPE::easeOutCirc)));
    EXPECT_TRUE(std::isnan(GetValue(0.f, 1.f, -0.75f, EASING_TYPE::easeInOutCirc)));
}

TEST(EasingCurve, ElasticEndsAreExact) {
    // EXPECT_EQ is deliberate: the ends must come back exactly, without the small miss that the
    // expo curves have.
    EXPECT_EQ(EaseInElastic(3.f, 5.f, 0.f), 3.f);
    EXPECT_EQ(EaseInElastic(3.f, 5.f, 1.f), 5.f);
    EXPECT_EQ(EaseOutElastic(3.f, 5.f, 0.f), 3.f);
    EXPECT_EQ(EaseOutElastic(3.f, 5.f, 1.f), 5.f);
    EXPECT_EQ(EaseInOutElastic(3.f, 5.f, 0.f), 3.f);
    EXPECT_EQ(EaseInOutElastic(3.f, 5.f, 1.f), 5.f);
    EXPECT_EQ(EaseInElastic(Vec3{3, 3, 3}, Vec3{5, 6, 7}, 1.f), (Vec3{5, 6, 7}));
}

TEST(EasingCurve, EaseOutBackOvershootsLessForVectors) {
    // Both peaks are found by sampling t in steps of 0.001. The strict comparison keeps the first
    // t at which the largest value occurs.
    float peak = 0, peakT = 0, vecPeak = 0, vecPeakT = 0;
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000;
        const float f = EaseOutBack(0.f, 1.f, t);
        const float v = GetValue(Vec3{}, Vec3{1, 1, 1}, t, EASING_TYPE::easeOutBack).y;
        if (f > peak) peak = f, peakT = t;
        if (v > vecPeak) vecPeak = v, vecPeakT = t;
    }
    EXPECT_NEAR(peak, 1.100f, 1e-3f);
    EXPECT_NEAR(peakT, 0.58f, 0.01f);
    EXPECT_NEAR(vecPeak, 1.f + 1.f / 27, 1e-4f);  // (t - 1)^2 (2 (t - 1) + 1) + 1 at t = 2/3
    // The true peak at 2/3 falls between two samples, so the tolerance has to be wider than the
    // step of 0.001.
    EXPECT_NEAR(vecPeakT, 2.f / 3, 0.002f);
    // The named vector function uses the same gentle overshoot, per component.
    const Vec3 named = EaseOutBack(Vec3{0, 2, 0}, Vec3{1, 4, 0}, 2.f / 3);
    // Component x runs from 0 to 1 and shows the eased fraction itself, 28/27. Component y runs
    // from 2 to 4 and so ends up at about 4.074.
    EXPECT_NEAR(named.x, 1.037037f, 1e-5f);
    EXPECT_NEAR(named.y, 2 + 2 * 1.037037f, 1e-5f);
}
