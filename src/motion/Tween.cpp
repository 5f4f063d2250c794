/*
 * Runs scale, colour and number tweens as coroutines built on one loop: step a local Progress,
 * turn p into a value by easing or curve, apply it, and wait for the next frame. Once p has
 * reached 1, the closing value is applied before the completion is called, so the completion
 * already sees the final state. The scale tweens hold their target through a Ref and look it up
 * again after a wait; the colour and number tweens touch only their receivers.
 */
#include "motion/Tween.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "motion/Progress.h"
#include "platform/Lifetime.h"
#include "platform/Log.h"
#include "platform/Node.h"

namespace Util::Tween {

using MotionDetail::Notify;
using MotionDetail::Progress;
using platform::AnimationCurve;
using platform::Color;
using platform::Node;
using platform::Ref;
using platform::Routine;
using platform::Vec3;

namespace {

// The target of a scale tween, or nullptr with a warning when it is gone.
Node* Expected(const Ref<Node>& target, const char* routine) {
    Node* node = target.get();
    if (!node) platform::Log::Warning(std::string(routine) + ": target destroyed before the tween ended");
    return node;
}

float Ease(float p, EASING_TYPE easing) {
    return EasingCurve::GetValue(0.f, 1.f, p, easing);
}

// One ping-pong axis: untouched when its ends are equal.
float PingPongAxis(float current, float start, float gap, float q, EASING_TYPE easing) {
    return gap == 0 ? current : start + EasingCurve::GetValue(0.f, gap, q, easing);
}

}  // namespace

Routine TweenScale(Node* target, Vec3 start, Vec3 end, float time, EASING_TYPE easing,
                   OnComplete onComplete) {
    const Ref<Node> ref(target);
    Progress progress(time, false);
    // With time 1 and frames of 0.25, p takes 0.25, 0.5, 0.75 and 1 on four frames; the fifth
    // finds it reached and applies the end.
    while (!progress.Reached()) {
        // Looked up again on each pass, since the node may have been destroyed while the routine
        // waited.
        Node* node = Expected(ref, "TweenScale");
        if (!node) co_return;
        node->SetLocalScale(EasingCurve::GetValue(start, end, progress.Step(), easing));
        co_await platform::NextFrame();
    }
    Node* node = Expected(ref, "TweenScale");
    if (!node) co_return;
    node->SetLocalScale(end);
    Notify(onComplete);
}

Routine TweenScale(Node* target, Vec3 start, Vec3 end, float time, AnimationCurve animationCurve,
                   OnComplete onComplete) {
    const Ref<Node> ref(target);
    Progress progress(time, false);
    const Vec3 gap = end - start;
    while (!progress.Reached()) {
        Node* node = Expected(ref, "TweenScale");
        if (!node) co_return;
        // The curve gets p unclamped, so a last step to p = 1.1 reads the curve at 1.1, and a
        // curve value above 1 overshoots end.
        node->SetLocalScale(start + gap * animationCurve.Evaluate(progress.Step()));
        co_await platform::NextFrame();
    }
    Node* node = Expected(ref, "TweenScale");
    if (!node) co_return;
    node->SetLocalScale(end);
    Notify(onComplete);
}

Routine TweenColor(Color start, Color end, float time, EASING_TYPE easing, OnComplete onComplete,
                   OnChange<Color> onChange) {
    Progress progress(time, false);
    const Color gap = end - start;
    while (!progress.Reached()) {
        Notify(onChange, start + gap * Ease(progress.Step(), easing));
        co_await platform::NextFrame();
    }
    // Sent even after a last step past 1, so the final colour does not depend on frame times.
    Notify(onChange, end);
    Notify(onComplete);
}

Routine TweenColorPingPong(Color start, Color end, float time, bool isLoop, EASING_TYPE easing,
                           OnComplete onComplete, OnChange<Color> onChange) {
    Progress progress(time, false);
    const Color gap = end - start;
    while (true) {
        // Restarting takes a frame of its own with no report: with time 1 and frames of 0.25 the
        // phase runs 0.5, 1, 0.5, 0, then a silent frame, then 0.5 again.
        if (!progress.Reached()) {
            progress.Step();
            Notify(onChange, start + gap * Ease(progress.PingPong(), easing));
        } else if (isLoop) {
            // The part of p beyond 1 is dropped, not carried into the next cycle.
            progress.Restart();
        } else {
            // Leaves without waiting, so the closing report and the completion fall on this same
            // frame.
            break;
        }
        co_await platform::NextFrame();
    }
    Notify(onChange, start);
    Notify(onComplete);
}

Routine TweenFloat(float start, float end, float time, bool isUnscaleTime, EASING_TYPE easing,
                   OnComplete onComplete, OnChange<float> onChange) {
    assert(onChange && "TweenFloat needs a change receiver");
    Progress progress(time, isUnscaleTime);
    const float gap = end - start;
    while (!progress.Reached()) {
        Notify(onChange, start + gap * Ease(progress.Step(), easing));
        co_await platform::NextFrame();
    }
    Notify(onChange, end);
    Notify(onComplete);
}

Routine TweenFloat(float start, float end, float time, bool isUnscaleTime, AnimationCurve animationCurve,
                   OnComplete onComplete, OnChange<float> onChange) {
    assert(onChange && "TweenFloat needs a change receiver");
    Progress progress(time, isUnscaleTime);
    const float gap = end - start;
    while (!progress.Reached()) {
        Notify(onChange, start + gap * animationCurve.Evaluate(progress.Step()));
        co_await platform::NextFrame();
    }
    // The curve's own value at 1 closes the tween and need not give end: a curve that is 0 at 1
    // finishes on start.
    Notify(onChange, start + gap * animationCurve.Evaluate(1));
    Notify(onComplete);
}

Routine TweenFloat(float start, float end, float time, float startDelay, bool isUnscaleTime,
                   EASING_TYPE easing, OnComplete onComplete, OnChange<float> onChange) {
    Notify(onChange, start);
    if (isUnscaleTime)
        co_await platform::WaitRealSeconds(startDelay);
    else
        co_await platform::WaitSeconds(startDelay);
    // The plain form makes the remaining reports and calls the completion; both callbacks can be
    // moved because nothing here uses them afterwards.
    co_await TweenFloat(start, end, time, isUnscaleTime, easing, std::move(onComplete), std::move(onChange));
}

Routine TweenFloatPingPong(float start, float end, float time, int loopCount, EASING_TYPE easing,
                           OnComplete onComplete, OnChange<float> onChange) {
    const int cycles = std::max(1, loopCount);
    Progress progress(time, false);
    const float gap = end - start;
    // Counts completed cycles; with loopCount 3 the values 1 and 2 restart the progress and 3 ends
    // the loop.
    int finished = 0;
    while (true) {
        if (!progress.Reached()) {
            progress.Step();
            Notify(onChange, start + gap * Ease(progress.PingPong(), easing));
        } else if (++finished < cycles) {
            progress.Restart();
        } else {
            break;
        }
        co_await platform::NextFrame();
    }
    Notify(onChange, start);
    Notify(onComplete);
}

Routine TweenScalePingPong(Node* target, Vec3 start, Vec3 end, float time, bool isLoop, EASING_TYPE easing,
                           OnComplete onComplete) {
    const Ref<Node> ref(target);
    Progress progress(time, false);
    const Vec3 gap = end - start;
    while (true) {
        Node* node = Expected(ref, "TweenScalePingPong");
        if (!node) co_return;
        if (!progress.Reached()) {
            progress.Step();
            const float q = progress.PingPong();
            // Read afresh for each step so that an axis with no gap keeps whatever other code has
            // set on it meanwhile.
            const Vec3 current = node->localScale();
            node->SetLocalScale({PingPongAxis(current.x, start.x, gap.x, q, easing),
                                 PingPongAxis(current.y, start.y, gap.y, q, easing),
                                 PingPongAxis(current.z, start.z, gap.z, q, easing)});
        } else if (isLoop) {
            progress.Restart();
        } else {
            // All three axes are written here, including one that the steps left alone.
            node->SetLocalScale(start);
            break;
        }
        co_await platform::NextFrame();
    }
    Notify(onComplete);
}

}  // namespace Util::Tween
