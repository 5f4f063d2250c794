/*
 * Turns a progress value into a value between start and end through a family of stateless
 * formulas. Both GetValue overloads go through Dispatch, which caps the progress and picks the
 * curve by type. The vector curves run their float counterpart on x, y and z, apart from
 * EaseOutBack, which has its own formula. In the formulas c is the signed distance end - start, so
 * a falling range works like a rising one.
 */
#include "motion/EasingCurve.h"

#include <algorithm>
#include <cmath>

namespace Util::EasingCurve {

using platform::Vec3;

namespace {

constexpr float kPi = platform::kPi;
constexpr float kBackOvershoot = 1.70158f;
// About 2.595. Each half of the in-out curve covers only half the distance, so it needs a larger
// constant: it overshoots by about 20 % of its half, which is again 10 % of the whole.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;
// This quarter-period shift makes the sine -1 at t = 0, so EaseOutElastic begins at -c + c +
// start, which is start.
constexpr float kElasticPhase = kElasticPeriod / 4;  // the amplitude is always c, so s = period / 4

float Pow2(float exponent) {
    return std::pow(2.f, exponent);
}

// Applies a float curve to each component with the same progress.
template <float (*Curve)(float, float, float)>
Vec3 PerComponent(Vec3 start, Vec3 end, float val) {
    return {Curve(start.x, end.x, val), Curve(start.y, end.y, val), Curve(start.z, end.z, val)};
}

// T is float or Vec3, and overload resolution picks the matching form of each curve. That is also
// how a vector reaches the separate EaseOutBack.
template <class T>
T Dispatch(T start, T end, float val, EASING_TYPE type) {
    // Only the upper side is limited here. A late frame with val = 1.3 evaluates at exactly 1,
    // which the equality checks of the elastic curves rely on; a negative val still reaches most
    // curves unchanged.
    val = std::min(val, 1.f);
    // clang-format off
    switch (type) {
        case EASING_TYPE::immediate:
        case EASING_TYPE::linear: return Linear(start, end, val);  // Linear clamps to [0, 1]
        case EASING_TYPE::spring: return Spring(start, end, val);
        case EASING_TYPE::easeInQuad: return EaseInQuad(start, end, val);
        case EASING_TYPE::easeOutQuad: return EaseOutQuad(start, end, val);
        case EASING_TYPE::easeInOutQuad: return EaseInOutQuad(start, end, val);
        case EASING_TYPE::easeInCubic: return EaseInCubic(start, end, val);
        case EASING_TYPE::easeOutCubic: return EaseOutCubic(start, end, val);
        case EASING_TYPE::easeInOutCubic: return EaseInOutCubic(start, end, val);
        case EASING_TYPE::easeInQuart: return EaseInQuart(start, end, val);
        case EASING_TYPE::easeOutQuart: return EaseOutQuart(start, end, val);
        case EASING_TYPE::easeInOutQuart: return EaseInOutQuart(start, end, val);
        case EASING_TYPE::easeInQuint: return EaseInQuint(start, end, val);
        case EASING_TYPE::easeOutQuint: return EaseOutQuint(start, end, val);
        case EASING_TYPE::easeInOutQuint: return EaseInOutQuint(start, end, val);
        case EASING_TYPE::easeInSine: return EaseInSine(start, end, val);
        case EASING_TYPE::easeOutSine: return EaseOutSine(start, end, val);
        case EASING_TYPE::easeInOutSine: return EaseInOutSine(start, end, val);
        case EASING_TYPE::easeInExpo: return EaseInExpo(start, end, val);
        case EASING_TYPE::easeOutExpo: return EaseOutExpo(start, end, val);
        case EASING_TYPE::easeInOutExpo: return EaseInOutExpo(start, end, val);
        case EASING_TYPE::easeInCirc: return EaseInCirc(start, end, val);
        case EASING_TYPE::easeOutCirc: return EaseOutCirc(start, end, val);
        case EASING_TYPE::easeInOutCirc: return EaseInOutCirc(start, end, val);
        case EASING_TYPE::easeInBounce: return EaseInBounce(start, end, val);
        case EASING_TYPE::easeOutBounce: return EaseOutBounce(start, end, val);
        case EASING_TYPE::easeInOutBounce: return EaseInOutBounce(start, end, val);
        case EASING_TYPE::easeInBack: return EaseInBack(start, end, val);
        case EASING_TYPE::easeOutBack: return EaseOutBack(start, end, val);
        case EASING_TYPE::easeInOutBack: return EaseInOutBack(start, end, val);
        case EASING_TYPE::easeInElastic: return EaseInElastic(start, end, val);
        case EASING_TYPE::easeOutElastic: return EaseOutElastic(start, end, val);
        case EASING_TYPE::easeInOutElastic: return EaseInOutElastic(start, end, val);
    }
    // clang-format on
    return Linear(start, end, val);  // a value outside the enumeration
}

}  // namespace

float GetValue(float start, float end, float val, EASING_TYPE type) {
    return Dispatch(start, end, val, type);
}
Vec3 GetValue(Vec3 start, Vec3 end, float val, EASING_TYPE type) {
    return Dispatch(start, end, val, type);
}

float Linear(float start, float end, float val) {
    return start + (end - start) * platform::Clamp01(val);
}

float Spring(float start, float end, float val) {
    // The clamp is needed for more than range: above 1 the base 1 - t would be negative, and
    // std::pow with the exponent 2.2 would give NaN.
    const float t = platform::Clamp01(val);
    // The sine term dies out with (1 - t)^2.2 and the last factor falls to 1, so s is exactly 1 at
    // t = 1. At t = 0.5, s is already about 1.05, past the end value.
    const float s = (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.f - t, 2.2f) + t) *
                    (1.f + 1.2f * (1.f - t));
    return start + (end - start) * s;
}

float EaseInQuad(float start, float end, float t) {
    return (end - start) * t * t + start;
}

float EaseOutQuad(float start, float end, float t) {
    // Mirror of EaseInQuad: fast at first, with zero slope at the end. At t = 0.5 it gives 0.75 c.
    return -(end - start) * t * (t - 2) + start;
}

float EaseInOutQuad(float start, float end, float t) {
    const float c = end - start;
    // Stretches progress to 0..2 so that each half runs over one unit. t = 0.25 becomes 0.5 and
    // gives 0.125 c; t = 0.75 becomes 1.5, then 0.5 after the subtraction, and gives 0.875 c. The
    // halves meet at c / 2.
    t /= 0.5f;
    if (t < 1) return c / 2 * t * t + start;
    t -= 1;
    return -c / 2 * (t * (t - 2) - 1) + start;
}

float EaseInCubic(float start, float end, float t) {
    return (end - start) * t * t * t + start;
}

float EaseOutCubic(float start, float end, float t) {
    // Shifted to -1..0, the cube rises from -1 to 0, and adding 1 makes that 0 to 1. At t = 0.5
    // the result is 0.875 c.
    t -= 1;
    return (end - start) * (t * t * t + 1) + start;
}

float EaseInOutCubic(float start, float end, float t) {
    const float c = end - start;
    t /= 0.5f;
    if (t < 1) return c / 2 * t * t * t + start;
    // Subtracts 2, not 1 as in the quadratic form, because this half uses the shifted cube, which
    // needs -1..0. At the join t is -1 and the result is c / 2.
    t -= 2;
    return c / 2 * (t * t * t + 2) + start;
}

float EaseInQuart(float start, float end, float t) {
    return (end - start) * t * t * t * t + start;
}

float EaseOutQuart(float start, float end, float t) {
    t -= 1;
    // An even power loses the sign of t, so the term is subtracted from 1 instead of added. At t =
    // 0.5 the factor is 1 - 0.0625 = 0.9375.
    return -(end - start) * (t * t * t * t - 1) + start;
}

float EaseInOutQuart(float start, float end, float t) {
    const float c = end - start;
    t /= 0.5f;
    if (t < 1) return c / 2 * t * t * t * t + start;
    t -= 2;
    // The even power needs the flipped sign here too: at the join it gives -c / 2 * (1 - 2), which
    // is c / 2.
    return -c / 2 * (t * t * t * t - 2) + start;
}

float EaseInQuint(float start, float end, float t) {
    return (end - start) * t * t * t * t * t + start;
}

float EaseOutQuint(float start, float end, float t) {
    t -= 1;
    // The fifth power is odd and keeps its sign, so the cubic pattern applies again. At t = 0.5
    // the factor is 0.96875.
    return (end - start) * (t * t * t * t * t + 1) + start;
}

float EaseInOutQuint(float start, float end, float t) {
    const float c = end - start;
    t /= 0.5f;
    if (t < 1) return c / 2 * t * t * t * t * t + start;
    t -= 2;
    return c / 2 * (t * t * t * t * t + 2) + start;
}

float EaseInSine(float start, float end, float t) {
    const float c = end - start;
    // Follows a quarter of a cosine wave, from slope zero to its steepest at the end. At t = 0.5
    // it gives about 0.293 c.
    return -c * std::cos(t * (kPi / 2)) + c + start;
}

float EaseOutSine(float start, float end, float t) {
    return (end - start) * std::sin(t * (kPi / 2)) + start;
}

float EaseInOutSine(float start, float end, float t) {
    // Half a cosine wave covers the whole range, so this in-out curve needs no branch. At t = 0.25
    // it gives about 0.146 c.
    return -(end - start) / 2 * (std::cos(kPi * t) - 1) + start;
}

float EaseInExpo(float start, float end, float t) {
    // The value doubles with every tenth of progress, reaching only c / 32 at t = 0.5.
    return (end - start) * Pow2(10 * (t - 1)) + start;
}

float EaseOutExpo(float start, float end, float t) {
    return (end - start) * (-Pow2(-10 * t) + 1) + start;
}

float EaseInOutExpo(float start, float end, float t) {
    const float c = end - start;
    t /= 0.5f;
    if (t < 1) return c / 2 * Pow2(10 * (t - 1)) + start;
    // Restarts t at 0 for the second half, where -1 + 2 gives c / 2, the value the first half
    // approaches.
    t -= 1;
    return c / 2 * (-Pow2(-10 * t) + 2) + start;
}

float EaseInCirc(float start, float end, float t) {
    // Traces a quarter circle, so t = 0.6 gives 0.2 c. The root needs t within -1 to 1; the cap in
    // Dispatch keeps a late frame from turning this into NaN.
    return -(end - start) * (std::sqrt(1 - t * t) - 1) + start;
}

float EaseOutCirc(float start, float end, float t) {
    t -= 1;
    return (end - start) * std::sqrt(1 - t * t) + start;
}

float EaseInOutCirc(float start, float end, float t) {
    const float c = end - start;
    t /= 0.5f;
    if (t < 1) return -c / 2 * (std::sqrt(1 - t * t) - 1) + start;
    // At the join t becomes -1, the root is 0 and the result is c / 2. At the end t is 0 and the
    // result is c.
    t -= 2;
    return c / 2 * (std::sqrt(1 - t * t) + 1) + start;
}

float EaseOutBounce(float start, float end, float t) {
    const float c = end - start;
    // Four parabola pieces, tested in rising order because each test checks only its upper bound.
    // 7.5625 is 2.75 squared, so the first piece reaches c at t = 1 / 2.75.
    if (t < 1 / 2.75f) return c * (7.5625f * t * t) + start;
    if (t < 2 / 2.75f) {
        // Centres the next piece on its lowest point, 0.75 c. At both of its borders t is 0.5 /
        // 2.75 in size, which adds 0.25 and brings the curve back to c, so the pieces join without
        // a jump.
        t -= 1.5f / 2.75f;
        return c * (7.5625f * t * t + 0.75f) + start;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return c * (7.5625f * t * t + 0.9375f) + start;
    }
    // The last rebound dips to 0.984375 c. At t = 1 the square term adds 0.015625, so the curve
    // ends on c.
    t -= 2.625f / 2.75f;
    return c * (7.5625f * t * t + 0.984375f) + start;
}

float EaseInBounce(float start, float end, float t) {
    const float c = end - start;
    // Plays the bounce backwards. The inner call starts from 0 so that it returns an offset, and
    // start is added only once.
    return c - EaseOutBounce(0, c, 1 - t) + start;
}

float EaseInOutBounce(float start, float end, float t) {
    const float c = end - start;
    // Each half is a full bounce at double speed and half size. t = 0.25 evaluates EaseInBounce at
    // 0.5, which gives 0.234375 c, and halves it to about 0.117 c.
    if (t < 0.5f) return EaseInBounce(0, c, t * 2) * 0.5f + start;
    return EaseOutBounce(0, c, t * 2 - 1) * 0.5f + c * 0.5f + start;
}

float EaseInBack(float start, float end, float t) {
    const float s = kBackOvershoot;
    // The bracket is negative while t is below s / (s + 1), about 0.63, so the value first moves
    // to the wrong side of start, by up to 10 % of the distance near t = 0.42.
    return (end - start) * t * t * ((s + 1) * t - s) + start;
}

float EaseOutBack(float start, float end, float t) {
    const float s = kBackOvershoot;
    t -= 1;
    // Mirror of EaseInBack: it passes the end by about 10 % near t = 0.58 and then returns to it.
    return (end - start) * (t * t * ((s + 1) * t + s) + 1) + start;
}

float EaseInOutBack(float start, float end, float t) {
    const float c = end - start;
    const float s = kBackInOutOvershoot;
    t /= 0.5f;
    if (t < 1) return c / 2 * (t * t * ((s + 1) * t - s)) + start;
    // With t = -1 at the join the product is -1, so the result is c / 2 whatever s is.
    t -= 2;
    return c / 2 * (t * t * ((s + 1) * t + s) + 2) + start;
}

float EaseInElastic(float start, float end, float t) {
    const float c = end - start;
    // At 0 the formula alone would give start - c / 2048, so the exact start needs this check.
    if (t == 0) return start;
    if (t == 1) return start + c;
    t -= 1;
    return -(c * Pow2(10 * t) * std::sin((t - kElasticPhase) * (2 * kPi) / kElasticPeriod)) + start;
}

float EaseOutElastic(float start, float end, float t) {
    const float c = end - start;
    if (t == 0) return start;
    // Without this check the curve would stop c / 2048 past the end, since the decaying wave is
    // not yet zero at t = 1.
    if (t == 1) return start + c;
    return c * Pow2(-10 * t) * std::sin((t - kElasticPhase) * (2 * kPi) / kElasticPeriod) + c + start;
}

float EaseInOutElastic(float start, float end, float t) {
    const float c = end - start;
    if (t == 0) return start;
    t /= 0.5f;
    // The end test comes after the rescaling, so it compares with 2.
    if (t == 2) return start + c;
    if (t < 1) {
        t -= 1;
        return -0.5f * (c * Pow2(10 * t) * std::sin((t - kElasticPhase) * (2 * kPi) / kElasticPeriod)) +
               start;
    }
    // Both branches shift by 1, so the wave grows up to the join and decays after it. There t is
    // 0, the sine is -1 and the value is c / 2.
    t -= 1;
    return c * Pow2(-10 * t) * std::sin((t - kElasticPhase) * (2 * kPi) / kElasticPeriod) * 0.5f + c + start;
}

// Vector forms: the float formula per component, except EaseOutBack.
// clang-format off

Vec3 Linear(Vec3 s, Vec3 e, float v) { return PerComponent<Linear>(s, e, v); }
// The template parameter is a pointer to a float function, which selects the float overload of the
// name; the vector form therefore does not call itself.
Vec3 Spring(Vec3 s, Vec3 e, float v) { return PerComponent<Spring>(s, e, v); }
Vec3 EaseInQuad(Vec3 s, Vec3 e, float v) { return PerComponent<EaseInQuad>(s, e, v); }
Vec3 EaseOutQuad(Vec3 s, Vec3 e, float v) { return PerComponent<EaseOutQuad>(s, e, v); }
Vec3 EaseInOutQuad(Vec3 s, Vec3 e, float v) { return PerComponent<EaseInOutQuad>(s, e, v); }
Vec3 EaseInCubic(Vec3 s, Vec3 e, float v) { return PerComponent<EaseInCubic>(s, e, v); }
Vec3 EaseOutCubic(Vec3 s, Vec3 e, float v) { return PerComponent<EaseOutCubic>(s, e, v); }
Vec3 EaseInOutCubic(Vec3 s, Vec3 e, float v) { return PerComponent<EaseInOutCubic>(s, e, v); }
Vec3 EaseInQuart(Vec3 s, Vec3 e, float v) { return PerComponent<EaseInQuart>(s, e, v); }
Vec3 EaseOutQuart(Vec3 s, Vec3 e, float v) { return PerComponent<EaseOutQuart>(s, e, v); }
Vec3 EaseInOutQuart(Vec3 s, Vec3 e, float v) { return PerComponent<EaseInOutQuart>(s, e, v); }
Vec3 EaseInQuint(Vec3 s, Vec3 e, float v) { return PerComponent<EaseInQuint>(s, e, v); }
Vec3 EaseOutQuint(Vec3 s, Vec3 e, float v) { return PerComponent<EaseOutQuint>(s, e, v); }
Vec3 EaseInOutQuint(Vec3 s, Vec3 e, float v) { return PerComponent<EaseInOutQuint>(s, e, v); }
Vec3 EaseInSine(Vec3 s, Vec3 e, float v) { return PerComponent<EaseInSine>(s, e, v); }
Vec3 EaseOutSine(Vec3 s, Vec3 e, float v) { return PerComponent<EaseOutSine>(s, e, v); }
Vec3 EaseInOutSine(Vec3 s, Vec3 e, float v) { return PerComponent<EaseInOutSine>(s, e, v); }
Vec3 EaseInExpo(Vec3 s, Vec3 e, float v) { return PerComponent<EaseInExpo>(s, e, v); }
Vec3 EaseOutExpo(Vec3 s, Vec3 e, float v) { return PerComponent<EaseOutExpo>(s, e, v); }
Vec3 EaseInOutExpo(Vec3 s, Vec3 e, float v) { return PerComponent<EaseInOutExpo>(s, e, v); }
Vec3 EaseInCirc(Vec3 s, Vec3 e, float v) { return PerComponent<EaseInCirc>(s, e, v); }
Vec3 EaseOutCirc(Vec3 s, Vec3 e, float v) { return PerComponent<EaseOutCirc>(s, e, v); }
Vec3 EaseInOutCirc(Vec3 s, Vec3 e, float v) { return PerComponent<EaseInOutCirc>(s, e, v); }
Vec3 EaseInBounce(Vec3 s, Vec3 e, float v) { return PerComponent<EaseInBounce>(s, e, v); }
Vec3 EaseOutBounce(Vec3 s, Vec3 e, float v) { return PerComponent<EaseOutBounce>(s, e, v); }
Vec3 EaseInOutBounce(Vec3 s, Vec3 e, float v) { return PerComponent<EaseInOutBounce>(s, e, v); }
Vec3 EaseInBack(Vec3 s, Vec3 e, float v) { return PerComponent<EaseInBack>(s, e, v); }
// EaseOutBack is absent from these wrappers. Its vector form below does not use kBackOvershoot, so
// changing that constant leaves it as it is.
Vec3 EaseInOutBack(Vec3 s, Vec3 e, float v) { return PerComponent<EaseInOutBack>(s, e, v); }
Vec3 EaseInElastic(Vec3 s, Vec3 e, float v) { return PerComponent<EaseInElastic>(s, e, v); }
Vec3 EaseOutElastic(Vec3 s, Vec3 e, float v) { return PerComponent<EaseOutElastic>(s, e, v); }
Vec3 EaseInOutElastic(Vec3 s, Vec3 e, float v) { return PerComponent<EaseInOutElastic>(s, e, v); }
// clang-format on

Vec3 EaseOutBack(Vec3 start, Vec3 end, float val) {
    // Overshoot 1: f(t) = (t - 1)^2 * (2 (t - 1) + 1) + 1.
    const Vec3 c = end - start;
    // The peak lies at val = 2/3: t is -1/3, and 1/9 * 1/3 + 1 gives about 1.037. At val = 1 the
    // square is 0 and the result is end.
    const float t = val - 1;
    return c * (t * t * (2 * t + 1) + 1) + start;
}

}  // namespace Util::EasingCurve
