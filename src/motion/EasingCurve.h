#pragma once
// Easing curves: pure functions mapping a progress value `val` to a value between `start` and
// `end`. Every curve exists for floats and for three-component vectors (positions, scales); the
// vector forms apply the float formula per component with the same `val`, except EaseOutBack
// (see below). All arithmetic is single precision.
//
// GetValue is the dispatcher the move and tween routines use once per frame. It limits `val` to at
// most 1, so the last step of a routine lands on the end value; for immediate, linear and spring
// (and any value outside the enumeration) it also raises `val` to at least 0. The named functions
// do not clamp, except Linear and Spring, which clamp to [0, 1]: a `val` outside [0, 1]
// extrapolates the formula (the circ curves then give NaN).
#include <cstdint>

#include "platform/MathTypes.h"

namespace Util::EasingCurve {

enum class EASING_TYPE : int32_t {
    immediate = 0,  // evaluated as linear; the routines decide what "immediate" means to them
    linear = 1,
    spring = 2,
    easeInQuad = 3,
    easeOutQuad = 4,
    easeInOutQuad = 5,
    easeInCubic = 6,
    easeOutCubic = 7,
    easeInOutCubic = 8,
    easeInQuart = 9,
    easeOutQuart = 10,
    easeInOutQuart = 11,
    easeInQuint = 12,
    easeOutQuint = 13,
    easeInOutQuint = 14,
    easeInSine = 15,
    easeOutSine = 16,
    easeInOutSine = 17,
    easeInExpo = 18,
    easeOutExpo = 19,
    easeInOutExpo = 20,
    easeInCirc = 21,
    easeOutCirc = 22,
    easeInOutCirc = 23,
    easeInBounce = 24,
    easeOutBounce = 25,
    easeInOutBounce = 26,
    easeInBack = 27,
    easeOutBack = 28,
    easeInOutBack = 29,
    easeInElastic = 30,
    easeOutElastic = 31,
    easeInOutElastic = 32,
};

float GetValue(float start, float end, float val, EASING_TYPE type);
platform::Vec3 GetValue(platform::Vec3 start, platform::Vec3 end, float val, EASING_TYPE type);

// Declares the float and the vector form of one curve.
#define RB_EASING_CURVE(Name)                      \
    float Name(float start, float end, float val); \
    platform::Vec3 Name(platform::Vec3 start, platform::Vec3 end, float val)

RB_EASING_CURVE(Linear);
// Overshoots and settles at the end.
RB_EASING_CURVE(Spring);
RB_EASING_CURVE(EaseInQuad);
RB_EASING_CURVE(EaseOutQuad);
RB_EASING_CURVE(EaseInOutQuad);
RB_EASING_CURVE(EaseInCubic);
RB_EASING_CURVE(EaseOutCubic);
RB_EASING_CURVE(EaseInOutCubic);
RB_EASING_CURVE(EaseInQuart);
RB_EASING_CURVE(EaseOutQuart);
RB_EASING_CURVE(EaseInOutQuart);
RB_EASING_CURVE(EaseInQuint);
RB_EASING_CURVE(EaseOutQuint);
RB_EASING_CURVE(EaseInOutQuint);
RB_EASING_CURVE(EaseInSine);
RB_EASING_CURVE(EaseOutSine);
RB_EASING_CURVE(EaseInOutSine);
// The expo curves have no special case at their ends: EaseInExpo(0) is start + c/1024,
// EaseOutExpo(1) is end - c/1024, EaseInOutExpo misses both ends by c/2048.
RB_EASING_CURVE(EaseInExpo);
RB_EASING_CURVE(EaseOutExpo);
RB_EASING_CURVE(EaseInOutExpo);
RB_EASING_CURVE(EaseInCirc);
RB_EASING_CURVE(EaseOutCirc);
RB_EASING_CURVE(EaseInOutCirc);
RB_EASING_CURVE(EaseInBounce);
RB_EASING_CURVE(EaseOutBounce);
RB_EASING_CURVE(EaseInOutBounce);
// Overshoot 1.70158 (in-out: 1.70158 x 1.525). The vector EaseOutBack uses an overshoot of 1
// (about 3.7 % of the distance instead of 10 %); moves and scales rely on that gentler settle.
RB_EASING_CURVE(EaseInBack);
RB_EASING_CURVE(EaseOutBack);
RB_EASING_CURVE(EaseInOutBack);
// Amplitude c, period 0.3, phase 0.075; exact start at 0 and exact end at 1.
RB_EASING_CURVE(EaseInElastic);
RB_EASING_CURVE(EaseOutElastic);
RB_EASING_CURVE(EaseInOutElastic);

#undef RB_EASING_CURVE

}  // namespace Util::EasingCurve
