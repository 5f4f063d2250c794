#pragma once
// Routines that scale a scene object, or feed a changing colour or number to a receiver, over
// `time` seconds. Each returns a routine the caller starts on one of its own behaviours and may
// stop; a stopped routine applies nothing more and does not call its completion.
//
// All forms but the delayed TweenFloat follow one frame pattern: the first step (p = dt / time) is
// taken at once; each later frame takes another step while p < 1, else applies the exact end and
// completes, one frame after the last step. Game time unless the form has an unscaled flag.
//
// Ping-pong forms: within a cycle q = 2p while p < 0.5 and 2(1 - p) after, so the value goes from
// start to end and back in one `time`. At the end of a cycle a looping form restarts at p = 0 on
// that frame and takes its next step on the following one.
//
// The scale forms expect the target to outlive them; if it does not, they log a warning and end
// without completing.
#include "motion/Callbacks.h"
#include "motion/EasingCurve.h"
#include "platform/AnimationCurve.h"
#include "platform/MathTypes.h"
#include "platform/Routine.h"

namespace platform {
class Node;
}

namespace Util::Tween {

using EasingCurve::EASING_TYPE;

// Local scale = GetValue(start, end, p, easing); exactly `end` at the finish.
platform::Routine TweenScale(platform::Node* target, platform::Vec3 start, platform::Vec3 end, float time,
                             EASING_TYPE easing, OnComplete onComplete = {});
// Local scale = start + (end - start) * curve(p); exactly `end` at the finish.
platform::Routine TweenScale(platform::Node* target, platform::Vec3 start, platform::Vec3 end, float time,
                             platform::AnimationCurve animationCurve, OnComplete onComplete = {});

// Reports start + (end - start) * GetValue(0, 1, p, easing); `end` at the finish.
platform::Routine TweenColor(platform::Color start, platform::Color end, float time, EASING_TYPE easing,
                             OnComplete onComplete = {}, OnChange<platform::Color> onChange = {});
// One ping-pong cycle from start to end and back; with isLoop it repeats and never completes,
// else it reports `start` and completes.
platform::Routine TweenColorPingPong(platform::Color start, platform::Color end, float time, bool isLoop,
                                     EASING_TYPE easing, OnComplete onComplete = {},
                                     OnChange<platform::Color> onChange = {});

// Reports start + (end - start) * GetValue(0, 1, p, easing); `end` at the finish. onChange is
// what the routine is for and must be given.
platform::Routine TweenFloat(float start, float end, float time, bool isUnscaleTime, EASING_TYPE easing,
                             OnComplete onComplete, OnChange<float> onChange);
// Reports start + (end - start) * curve(p); start + (end - start) * curve(1) at the finish.
platform::Routine TweenFloat(float start, float end, float time, bool isUnscaleTime,
                             platform::AnimationCurve animationCurve, OnComplete onComplete,
                             OnChange<float> onChange);
// Reports `start` at once, waits startDelay seconds (real time when isUnscaleTime), then runs as
// the easing form above.
platform::Routine TweenFloat(float start, float end, float time, float startDelay, bool isUnscaleTime,
                             EASING_TYPE easing, OnComplete onComplete, OnChange<float> onChange);
// loopCount ping-pong cycles (at least one), then reports `start` and completes.
platform::Routine TweenFloatPingPong(float start, float end, float time, int loopCount, EASING_TYPE easing,
                                     OnComplete onComplete = {}, OnChange<float> onChange = {});

// Ping-pong of the local scale per axis: an axis with a gap g = end - start takes
// start + GetValue(0, g, q, easing); an axis whose end equals its start is left alone. At the end
// of a cycle it loops, or sets exactly `start` and completes.
platform::Routine TweenScalePingPong(platform::Node* target, platform::Vec3 start, platform::Vec3 end,
                                     float time, bool isLoop, EASING_TYPE easing, OnComplete onComplete = {});

}  // namespace Util::Tween
