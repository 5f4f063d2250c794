/*
 * Runs the tween routines for floats, scales and colours and checks the values they report or
 * apply, and the frame in which they complete. Reports collects both callbacks of a routine, so a
 * test can compare the first value, the last value and the number of steps after running some
 * frames. The one-way forms take their first step as soon as they start and finish with one more
 * report of the exact end. The ping-pong forms go out and back within the given duration and
 * finish on their start value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MotionFixture.h"
#include "motion/Tween.h"

using namespace motiontest;
using namespace Util::Tween;
using platform::AnimationCurve;
using platform::Color;
using platform::RoutineHandle;
using platform::Vec3;

namespace {

// Reported values and when the routine completed.
template <class T>
struct Reports {
    // In the order of the calls, including the final report that accompanies the completion.
    std::vector<T> values;
    int completions = 0;
    int64_t completedAt = -1;
    // Both callbacks keep a pointer to this object, so it must not move or go away while its
    // routine can still run.
    Util::OnChange<T> Change() {
        return [this](T v) { values.push_back(v); };
    }
    Util::OnComplete Done() {
        return [this] {
            ++completions;
            completedAt = platform::Time::frameCount();
        };
    }
};

// Local maxima of a reported sequence: one per ping-pong cycle.
int Peaks(const std::vector<float>& v) {
    // Counts strict rises that are followed by no further rise, so a flat top counts once: 0, 1,
    // 1, 0 has one peak. The first and last values have just one neighbour and are not counted.
    int peaks = 0;
    // Written as i + 1 < size because size - 1 would wrap around for an empty list.
    for (size_t i = 1; i + 1 < v.size(); ++i)
        if (v[i] > v[i - 1] && v[i] >= v[i + 1]) ++peaks;
    return peaks;
}

}  // namespace

using TweenTest = MotionTest;

TEST_F(TweenTest, TweenFloatStepsAtOnceAndReportsTheExactEndOneFrameAfterTheLastStep) {
    Reports<float> r;
    // The completion comes before the change callback in the argument list.
    owner->StartRoutine(TweenFloat(2.f, 5.f, 0.1f, false, EASING_TYPE::easeInQuad, r.Done(), r.Change()));
    ASSERT_EQ(r.values.size(), 1u);
    EXPECT_NEAR(r.values[0], 2.f + 3.f / 36, 1e-5f);  // p = 1/6, eased to 1/36
    const int64_t startFrame = Now();
    Frames(10);
    ASSERT_EQ(r.completions, 1);
    const size_t n = r.values.size();
    EXPECT_EQ(r.values.back(), 5.f);
    // The second-last value is the last eased step and may carry rounding. The last value is the
    // end itself and is compared exactly.
    EXPECT_NEAR(r.values[n - 2], 5.f, 1e-5f) << "the last step already lands on the end (p limited to 1)";
    // The final exact report is not a step.
    const int steps = static_cast<int>(n) - 1;
    EXPECT_TRUE(steps == 6 || steps == 7) << steps;
    // With six steps, the first falls in the start frame and the sixth five frames later, so the
    // completion comes after six frames.
    EXPECT_EQ(r.completedAt, startFrame + steps);
}

TEST_F(TweenTest, DelayedTweenFloatReportsItsStartBeforeTheDelay) {
    Reports<float> r;
    // The duration of 0.2 s comes first and the delay of 0.5 s second, the reverse of the order in
    // the delayed moves.
    owner->StartRoutine(TweenFloat(1.f, 0.f, 0.2f, 0.5f, false, EASING_TYPE::linear, r.Done(), r.Change()));
    EXPECT_EQ(r.values, (std::vector<float>{1.f}));
    Frames(29);
    EXPECT_EQ(r.values.size(), 1u) << "nothing during the delay";
    Frame();
    // Thirty frame times added up in float may fall just short of 0.5, so one more frame is
    // allowed.
    if (r.values.size() == 1) Frame();
    ASSERT_EQ(r.values.size(), 2u) << "after the delay the first step comes at once";
    // 0.2 s is 12 frames, so the first step covers 1/12 of the way down from 1.
    EXPECT_NEAR(r.values[1], 1.f - 1.f / 12, 1e-5f);
    Frames(15);
    EXPECT_EQ(r.completions, 1);
    EXPECT_EQ(r.values.back(), 0.f);
}

TEST_F(TweenTest, UnscaledTweensRunUnderTimeScaleZero) {
    platform::Time::SetTimeScale(0);
    Frame();  // a paused frame: game time 0
    Reports<float> real, delayed, game;
    owner->StartRoutine(TweenFloat(0.f, 1.f, 0.2f, true, EASING_TYPE::linear, real.Done(), real.Change()));
    owner->StartRoutine(
        TweenFloat(0.f, 1.f, 0.2f, 0.3f, true, EASING_TYPE::linear, delayed.Done(), delayed.Change()));
    owner->StartRoutine(TweenFloat(0.f, 1.f, 0.2f, false, EASING_TYPE::linear, game.Done(), game.Change()));
    // 40 frames are 0.67 s, enough for the delayed tween, which needs 0.3 s of waiting and 0.2 s
    // of change.
    Frames(40);
    EXPECT_EQ(real.completions, 1);
    EXPECT_EQ(delayed.completions, 1);
    EXPECT_EQ(delayed.values.back(), 1.f);
    EXPECT_EQ(game.completions, 0);
    // The paused tween still reports on its turns, but with no time passed the value stays at its
    // start.
    for (float v : game.values) EXPECT_EQ(v, 0.f);
}

TEST_F(TweenTest, CurveFormsFollowTheCurveAndFinishOnItsValueAtOne) {
    // A curve that ends at 0.5: the float form finishes at start + gap * 0.5, the scale form at `end`.
    const AnimationCurve half = AnimationCurve::Linear(0, 0, 1, 0.5f);
    Reports<float> r;
    Reports<float> scaleDone;
    owner->StartRoutine(TweenFloat(2.f, 6.f, 0.1f, false, half, r.Done(), r.Change()));
    owner->StartRoutine(TweenScale(target, {1, 1, 1}, {3, 3, 1}, 0.1f, half, scaleDone.Done()));
    // After one frame p is 1/6, which the curve halves to 1/12.
    EXPECT_NEAR(r.values[0], 2.f + 4.f * (1.f / 12), 1e-5f);
    EXPECT_NEAR(target->localScale().x, 1.f + 2.f * (1.f / 12), 1e-5f);
    Frames(10);
    EXPECT_EQ(r.completions, 1);
    // 2 + 4 * 0.5 = 4, not the end value 6 that was passed in.
    EXPECT_EQ(r.values.back(), 4.f);
    EXPECT_EQ(scaleDone.completions, 1);
    EXPECT_EQ(target->localScale(), (Vec3{3, 3, 1}));
}

TEST_F(TweenTest, TweenScaleUsesTheVectorEasingAndEndsExactly) {
    // The vector easeOutBack overshoots by 1/27 of the distance at most.
    float peak = 0;
    Reports<float> done;
    owner->StartRoutine(
        TweenScale(target, {0, 0, 1}, {1, 1, 1}, 0.5f, EASING_TYPE::easeOutBack, done.Done()));
    // The scale is read before the frame runs, so the step taken at the start is included. 40
    // frames cover the half second.
    for (int i = 0; i < 40; ++i) {
        peak = std::max(peak, target->localScale().x);
        Frame();
    }
    // The lower bound rules out a curve without overshoot, and the upper one rules out the float
    // form, which peaks near 1.1.
    EXPECT_GT(peak, 1.03f);
    EXPECT_LT(peak, 1.f + 1.f / 27 + 1e-5f);
    EXPECT_EQ(done.completions, 1);
    EXPECT_EQ(target->localScale(), (Vec3{1, 1, 1}));
}

TEST_F(TweenTest, TweenColorReportsTheEasedMixAndTheExactEnd) {
    Reports<Color> r;
    // Red and alpha fall while blue rises, so exchanged channels or exchanged ends are caught.
    const Color from{1, 0, 0, 1}, to{0, 0, 1, 0};
    owner->StartRoutine(TweenColor(from, to, 0.1f, EASING_TYPE::linear, r.Done(), r.Change()));
    EXPECT_NEAR(r.values[0].r, 1.f - 1.f / 6, 1e-5f);
    EXPECT_NEAR(r.values[0].b, 1.f / 6, 1e-5f);
    EXPECT_NEAR(r.values[0].a, 1.f - 1.f / 6, 1e-5f);
    Frames(10);
    EXPECT_EQ(r.completions, 1);
    EXPECT_EQ(r.values.back(), to);
}

TEST_F(TweenTest, ColorPingPongLoopsForeverOrReturnsToStart) {
    Reports<Color> loop, once;
    const Color from = Color::White(), to{1, 1, 1, 0};
    owner->StartRoutine(
        TweenColorPingPong(from, to, 0.1f, true, EASING_TYPE::linear, loop.Done(), loop.Change()));
    owner->StartRoutine(
        TweenColorPingPong(from, to, 0.1f, false, EASING_TYPE::linear, once.Done(), once.Change()));
    // Two seconds hold 20 cycles of 0.1 s at most. The check below asks for 14, which leaves room
    // for cycles that take a frame or two longer.
    Frames(120);
    EXPECT_EQ(loop.completions, 0);
    std::vector<float> alphas;
    // Peaks finds maxima, so the sign is turned to make each dip a peak.
    for (const Color& c : loop.values) alphas.push_back(-c.a);  // the alpha dips once per cycle
    EXPECT_GE(Peaks(alphas), 14);
    EXPECT_EQ(once.completions, 1);
    EXPECT_EQ(once.values.back(), from);
}

TEST_F(TweenTest, FloatPingPongRunsLoopCountCyclesAndAtLeastOne) {
    // Zero stands for the counts below one, which still run a single cycle.
    for (int loopCount : {0, 1, 3}) {
        SCOPED_TRACE(loopCount);
        Reports<float> r;
        owner->StartRoutine(
            TweenFloatPingPong(0.f, 1.f, 0.1f, loopCount, EASING_TYPE::linear, r.Done(), r.Change()));
        // Three cycles of about six frames fit well within 60.
        Frames(60);
        const int cycles = loopCount < 1 ? 1 : loopCount;
        EXPECT_EQ(r.completions, 1);
        EXPECT_EQ(Peaks(r.values), cycles);
        EXPECT_EQ(r.values.back(), 0.f) << "ends by reporting its start";
        // Half a cycle is three frames, so a step lands on the top and the maximum comes out at 1
        // instead of somewhat below it.
        EXPECT_NEAR(*std::max_element(r.values.begin(), r.values.end()), 1.f, 1e-5f);
    }
}

TEST_F(TweenTest, ScalePingPongGrowsTheChangingAxesAndReturnsExactlyToStart) {
    target->SetLocalScale({1, 1, 1});
    Reports<float> r;
    const int64_t startFrame = Now();
    owner->StartRoutine(
        TweenScalePingPong(target, {1, 1, 1}, {1.5f, 1.5f, 1}, 0.1f, false, EASING_TYPE::linear, r.Done()));
    // Taken after the start, so the loop below checks that z does not change from frame to frame.
    // The final check settles that it is 1.
    float zSeen = target->localScale().z;
    // The step at the start and two frames add up to 0.05 s, half of the cycle, where the scale is
    // largest.
    Frames(2);  // three steps: p = 0.5 at 0.05 s
    EXPECT_NEAR(target->localScale().x, 1.5f, 1e-5f);
    EXPECT_NEAR(target->localScale().y, 1.5f, 1e-5f);
    // The frame limit ends the loop if the completion does not come.
    while (r.completions == 0 && Now() < startFrame + 20) {
        EXPECT_EQ(target->localScale().z, zSeen);
        Frame();
    }
    EXPECT_EQ(r.completions, 1);
    EXPECT_EQ(target->localScale(), (Vec3{1, 1, 1}));
}

TEST_F(TweenTest, ScalePingPongLeavesAxesWithEqualEndsAlone) {
    // A z of 7 matches neither end of the tween, so a routine that wrote z at all would replace it
    // with 1.
    target->SetLocalScale({1, 1, 7});
    owner->StartRoutine(TweenScalePingPong(target, {1, 1, 1}, {2, 0.5f, 1}, 0.1f, true, EASING_TYPE::linear));
    Frames(2);
    EXPECT_NEAR(target->localScale().x, 2.f, 1e-5f);
    EXPECT_NEAR(target->localScale().y, 0.5f, 1e-5f) << "a shrinking axis ping-pongs too";
    EXPECT_EQ(target->localScale().z, 7.f);
    // Several further cycles, because the tween loops and a later one could still touch z.
    Frames(60);
    EXPECT_EQ(target->localScale().z, 7.f);
}

TEST_F(TweenTest, AStoppedTweenAppliesAndCallsNothingMore) {
    Reports<float> f, pingPong;
    Reports<float> scale;
    RoutineHandle hf =
        owner->StartRoutine(TweenFloat(0.f, 1.f, 1.f, false, EASING_TYPE::linear, f.Done(), f.Change()));
    RoutineHandle hp = owner->StartRoutine(
        TweenFloatPingPong(0.f, 1.f, 1.f, 2, EASING_TYPE::linear, pingPong.Done(), pingPong.Change()));
    RoutineHandle hs =
        owner->StartRoutine(TweenScale(target, {1, 1, 1}, {2, 2, 2}, 1.f, EASING_TYPE::linear, scale.Done()));
    // Each tween lasts a second or more, so after five frames all three are still under way.
    Frames(5);
    owner->StopRoutine(hf);
    owner->StopRoutine(hp);
    owner->StopRoutine(hs);
    const size_t nf = f.values.size(), np = pingPong.values.size();
    const Vec3 s = target->localScale();
    // Two seconds cover the longest of them, the ping-pong with two cycles of one second.
    Frames(120);
    EXPECT_EQ(f.values.size(), nf);
    EXPECT_EQ(pingPong.values.size(), np);
    EXPECT_EQ(target->localScale(), s);
    // Counts can't be negative, so a sum of zero means that none of the three completed.
    EXPECT_EQ(f.completions + pingPong.completions + scale.completions, 0);
}
