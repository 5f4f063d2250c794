/*
 * Runs the move routines on the fixture's world and checks where the target is, or what a position
 * receiver was told, frame by frame. StartRoutine runs a routine up to its first wait at once, so
 * the state right after the call is already part of the result, and Frame then advances it. The
 * tests pin the differences between the forms: whether the start is applied before the first step,
 * whether completion comes in the frame of the last step or one later, and what happens when the
 * target is destroyed. Durations are compared as frame counts at 60 per second, with one frame of
 * slack for rounding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MotionFixture.h"
#include "motion/Move.h"
#include "platform/Log.h"
#include "platform/Random.h"

using namespace motiontest;
using namespace Util::Move;
using platform::RoutineHandle;
using platform::Vec3;

namespace {

// What a move did frame by frame: the target's x after the start and after every frame.
struct Trace {
    // Filled by the tests themselves after a Frame call. The completion callback does not touch
    // it.
    std::vector<float> xs;
    // Stays at -1 until the completion runs, so it can't be mistaken for a real frame number.
    int64_t completedAt = -1;
    // A count, not a flag, so that a second completion call is noticed.
    int completions = 0;
    // The callback holds a pointer to this Trace, so the Trace must stay in place and outlive the
    // routine that may call it.
    Util::OnComplete Done() {
        return [this] {
            ++completions;
            completedAt = platform::Time::frameCount();
        };
    }
};

// Number of frames (counting the start) whose x moved on from the previous value.
int Steps(const std::vector<float>& xs, float from) {
    // Values are compared exactly, so a frame that repeats the previous x does not count. For
    // example, the values 1, 2, 2 starting from 0 make two steps.
    int steps = 0;
    float last = from;
    for (float x : xs) {
        if (x != last) ++steps;
        last = x;
    }
    return steps;
}

}  // namespace

using MoveTest = MotionTest;

// The end position and the completion are one frame apart in this form, so the test records both
// frames separately.
TEST_F(MoveTest, MoveByTimeCompletesOneFrameAfterTheStepThatReachesTheEnd) {
    Trace trace;
    const int64_t startFrame = Now();
    // 0.4 s at 60 frames per second is 24 steps, which makes the first step 4/24 of a unit.
    owner->StartRoutine(
        MoveByTime(target, {0, 0, 0}, {4, 0, 0}, false, 0.4f, EASING_TYPE::linear, trace.Done()));
    trace.xs.push_back(target->localPosition().x);
    EXPECT_NEAR(trace.xs[0], 4.f / 24, 1e-5f) << "the first step is taken at once";
    int64_t reachedAt = -1;
    // The limit of 40 frames keeps the loop from running forever if the completion is never
    // called.
    while (trace.completions == 0 && Now() < startFrame + 40) {
        Frame();
        trace.xs.push_back(target->localPosition().x);
        // The exact comparison relies on the last step being limited to the end instead of passing
        // it.
        if (reachedAt < 0 && trace.xs.back() == 4.f) reachedAt = Now();
    }
    const int steps = Steps(trace.xs, 0.f);
    // The sum of 24 frame times in float can fall just short of 0.4, and then one more step is
    // needed.
    EXPECT_TRUE(steps == 24 || steps == 25) << steps;
    ASSERT_GT(reachedAt, 0);
    EXPECT_EQ(trace.completedAt, reachedAt + 1);
    EXPECT_EQ(target->localPosition(), (Vec3{4, 0, 0}));
    // Extra frames show that the completion is not called again.
    Frames(3);
    EXPECT_EQ(trace.completions, 1);
}

TEST_F(MoveTest, MoveBySpeedAppliesTheStartAndCompletesInTheFrameOfTheLastStep) {
    // A position off the path, so the check after the start proves that the routine wrote the
    // start position itself.
    target->SetLocalPosition({9, 9, 9});
    Trace trace;
    // 4 units at 10 per second: 0.4 s.
    owner->StartRoutine(
        MoveBySpeed(target, {0, 0, 0}, {4, 0, 0}, false, false, 10.f, EASING_TYPE::linear, trace.Done()));
    EXPECT_EQ(target->localPosition(), (Vec3{0, 0, 0})) << "style A applies the start at once";
    const int64_t startFrame = Now();
    while (trace.completions == 0 && Now() < startFrame + 40) {
        Frame();
        trace.xs.push_back(target->localPosition().x);
    }
    const int steps = Steps(trace.xs, 0.f);
    EXPECT_TRUE(steps == 24 || steps == 25) << steps;
    EXPECT_EQ(trace.xs.back(), 4.f);
    // The value before the last must still be short of the end. Together with the next check this
    // separates MoveBySpeed from MoveByTime, which completes a frame later.
    EXPECT_LT(trace.xs[trace.xs.size() - 2], 4.f) << "the end is reached in the completing frame";
    EXPECT_EQ(trace.completedAt, Now());
}

TEST_F(MoveTest, WorldSpaceMovesFollowTheParent) {
    platform::Node* parent = platform::Node::Create("parent");
    // An offset parent makes world and local coordinates differ: world x = 0 is local x = -10.
    parent->SetLocalPosition({10, 0, 0});
    target->SetParent(parent, false);
    owner->StartRoutine(MoveByTime(target, {0, 0, 0}, {0, 3, 0}, true, 0.1f, EASING_TYPE::easeOutQuad));
    // The move needs about seven frames, so ten leave room to finish.
    Frames(10);
    EXPECT_EQ(target->position(), (Vec3{0, 3, 0}));
    EXPECT_EQ(target->localPosition(), (Vec3{-10, 3, 0}));
}

TEST_F(MoveTest, ZeroDurationFinishesOnTheFrameAfterItStartsEvenWhenPaused) {
    // No paused frame is run before the routines start, so the first step still sees the frame
    // time from SetUp. Dividing that by a duration of zero gives infinity, which is limited to the
    // end.
    platform::Time::SetTimeScale(0);
    Trace bySpeed, byTime;
    platform::Node* other = platform::Node::Create("other");
    // Start and end are equal, so the distance of 0 at 5 units per second gives a duration of 0.
    owner->StartRoutine(
        MoveBySpeed(target, {1, 1, 0}, {1, 1, 0}, false, false, 5.f, EASING_TYPE::linear, bySpeed.Done()));
    owner->StartRoutine(
        MoveByTime(other, {0, 0, 0}, {2, 0, 0}, false, 0.f, EASING_TYPE::easeInQuad, byTime.Done()));
    const int64_t startFrame = Now();
    EXPECT_EQ(other->localPosition(), (Vec3{2, 0, 0})) << "an infinite step lands on the end";
    Frame();
    EXPECT_EQ(bySpeed.completedAt, startFrame + 1);
    EXPECT_EQ(byTime.completedAt, startFrame + 1);
    EXPECT_EQ(target->localPosition(), (Vec3{1, 1, 0}));
    EXPECT_FALSE(std::isnan(target->localPosition().x));
}

TEST_F(MoveTest, PositionReceiverFormReportsStartStraightLineAndEnd) {
    std::vector<Vec3> reports;
    int completions = 0;
    // 2 units at 20 per second take 0.1 s. The lambdas capture locals by reference, so these must
    // live until the routine has finished.
    owner->StartRoutine(MoveBySpeed(
        {0, 0, 0}, {0, 2, 0}, 20.f, [&](Vec3 p) { reports.push_back(p); }, [&] { ++completions; }));
    // This form reports just the start on the call and takes its first step in the next frame,
    // unlike BezierMoveByTime, which has made two reports by then.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], (Vec3{0, 0, 0}));
    Frames(10);  // 0.1 s: six or seven steps
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(reports.back(), (Vec3{0, 2, 0}));
    // The start report plus six or seven steps.
    EXPECT_TRUE(reports.size() == 7u || reports.size() == 8u) << reports.size();
    EXPECT_NEAR(reports[1].y, 2.f / 6, 1e-5f);
    for (const Vec3& p : reports) EXPECT_EQ(p.x, 0.f);
}

TEST_F(MoveTest, DelayedFormsWaitBeforeTheirStart) {
    Trace bySpeed, byTime;
    platform::Node* other = platform::Node::Create("other");
    // Both targets wait at a position that neither move passes through, so any write during the
    // delay is visible.
    target->SetLocalPosition({5, 5, 0});
    other->SetLocalPosition({5, 5, 0});
    // The delay of 0.5 s stands before the speed here, and before the duration in the MoveByTime
    // call below.
    owner->StartRoutine(MoveBySpeed(target, {0, 0, 0}, {1, 0, 0}, false, false, 0.5f, 10.f,
                                    EASING_TYPE::linear, bySpeed.Done()));
    owner->StartRoutine(
        MoveByTime(other, {0, 0, 0}, {1, 0, 0}, false, 0.5f, 0.1f, EASING_TYPE::linear, byTime.Done()));
    Frames(29);  // 0.483 s
    EXPECT_EQ(target->localPosition(), (Vec3{5, 5, 0}));
    EXPECT_EQ(other->localPosition(), (Vec3{5, 5, 0}));
    // 31 frames are 0.517 s, just past the delay. The checks read y because x may already have
    // moved on from the start, while y stays 0 along the whole path.
    Frames(2);
    EXPECT_EQ(target->localPosition().y, 0.f);
    EXPECT_EQ(other->localPosition().y, 0.f);
    Frames(10);
    EXPECT_EQ(bySpeed.completions, 1);
    EXPECT_EQ(byTime.completions, 1);
    EXPECT_EQ(target->localPosition(), (Vec3{1, 0, 0}));
    EXPECT_EQ(other->localPosition(), (Vec3{1, 0, 0}));
}

TEST_F(MoveTest, RealTimeFormsRunWhileTheGameIsPaused) {
    platform::Time::SetTimeScale(0);
    Frame();  // a paused frame: game time 0
    platform::Node* scaled = platform::Node::Create("scaled");
    Trace real, game, speed;
    // The last argument selects real time. This move and the next differ in nothing else but their
    // targets.
    owner->StartRoutine(
        MoveByTime(target, {0, 0, 0}, {1, 0, 0}, false, 0.2f, EASING_TYPE::linear, real.Done(), true));
    owner->StartRoutine(
        MoveByTime(scaled, {0, 0, 0}, {1, 0, 0}, false, 0.2f, EASING_TYPE::linear, game.Done(), false));
    platform::Node* third = platform::Node::Create("third");
    // In MoveBySpeed the real-time choice is the second flag, ahead of the speed.
    owner->StartRoutine(
        MoveBySpeed(third, {0, 0, 0}, {1, 0, 0}, false, true, 5.f, EASING_TYPE::linear, speed.Done()));
    // 20 frames are a third of a second, more than the 0.2 s that the moves need.
    Frames(20);
    EXPECT_EQ(real.completions, 1);
    EXPECT_EQ(speed.completions, 1);
    EXPECT_EQ(third->localPosition(), (Vec3{1, 0, 0}));
    EXPECT_EQ(game.completions, 0);
    EXPECT_EQ(scaled->localPosition(), (Vec3{0, 0, 0})) << "game time stands still";
    // The game-time move was waiting and had not ended, so it completes once time runs again.
    platform::Time::SetTimeScale(1);
    Frames(20);
    EXPECT_EQ(game.completions, 1);
}

TEST_F(MoveTest, DestroyedTargetEndsMoveByTimeWithItsCompletion) {
    Trace trace;
    RoutineHandle h = owner->StartRoutine(
        MoveByTime(target, {0, 0, 0}, {4, 0, 0}, false, 0.4f, EASING_TYPE::linear, trace.Done()));
    // Far short of the 24 steps of the full move, so a completion soon after can come only from
    // the loss of the target.
    Frames(5);
    target->Destroy();  // takes effect at the end of this frame
    Frame();
    const int64_t destroyedAt = Now();
    // The target goes at the end of the frame, and the routine finds it missing on its next turn,
    // hence one frame later.
    EXPECT_EQ(trace.completions, 0);
    Frame();
    EXPECT_EQ(trace.completions, 1);
    EXPECT_EQ(trace.completedAt, destroyedAt + 1);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(MoveTest, DestroyedTargetEndsTheOtherMovesWithAWarningAndNoCompletion) {
    platform::Log::Capture capture;
    Trace bySpeed, byPath;
    platform::Node* other = platform::Node::Create("other");
    // The routines run on the owner's node, so destroying the targets does not stop them. They
    // have to notice the loss themselves.
    owner->StartRoutine(
        MoveBySpeed(target, {0, 0, 0}, {4, 0, 0}, false, false, 1.f, EASING_TYPE::linear, bySpeed.Done()));
    owner->StartRoutine(
        BezierMoveByTime(other, BezierPath({0, 0, 0}, {1, 1, 0}, {2, 0, 0}), false, 1.f, byPath.Done()));
    Frames(3);
    target->Destroy();
    other->Destroy();
    Frames(3);
    EXPECT_EQ(bySpeed.completions, 0);
    EXPECT_EQ(byPath.completions, 0);
    EXPECT_TRUE(capture.Contains("MoveBySpeed: target destroyed"));
    EXPECT_TRUE(capture.Contains("BezierMoveByTime: target destroyed"));
    // Both routines must really have ended, not just fallen silent.
    EXPECT_EQ(platform::World::Get().routines().Count(), 0u);
}

TEST_F(MoveTest, BezierMoveByTimeReportsStartThenCurvePointsThenTheLastPointAgain) {
    // No path is passed in, just two ends. The fixed seed keeps the run repeatable, and the checks
    // use the end points, not the shape between them.
    platform::Random::Seed(7);
    std::vector<Vec3> reports;
    int completions = 0;
    int64_t completedAt = -1;
    owner->StartRoutine(BezierMoveByTime(
        {0, 0, 0}, {3, 6, 0}, 0.1f, [&](Vec3 p) { reports.push_back(p); },
        [&] {
            ++completions;
            completedAt = Now();
        }));
    // An assertion that stops the test, because the next line indexes the list.
    ASSERT_EQ(reports.size(), 2u) << "the start, then the first step at once";
    EXPECT_EQ(reports[0], (Vec3{0, 0, 0}));
    const int64_t startFrame = Now();
    Frames(10);
    EXPECT_EQ(completions, 1);
    const size_t n = reports.size();
    // Guards the n - 2 index below.
    ASSERT_GE(n, 4u);
    EXPECT_EQ(reports[n - 1], reports[n - 2]) << "the last point is reported once more at the finish";
    EXPECT_NEAR(reports.back().x, 3.f, 1e-5f);
    EXPECT_NEAR(reports.back().y, 6.f, 1e-5f);
    const int steps = static_cast<int>(n) - 2;  // minus the start and the repeat
    EXPECT_TRUE(steps == 6 || steps == 7) << steps;
    // With six steps, the first is taken in the start frame and the sixth five frames later. The
    // repeat and the completion follow in the sixth frame after the start.
    EXPECT_EQ(completedAt, startFrame + steps);
}

TEST_F(MoveTest, BezierMoveBySpeedTakesTheMeasuredLengthOverTheSpeed) {
    // A straight path of length 2 at 4 units per second: half a second, 30 or 31 steps.
    std::vector<Vec3> reports;
    int completions = 0;
    owner->StartRoutine(BezierMoveBySpeed(
        BezierPath({0, 0, 0}, {1, 0, 0}, {2, 0, 0}), 4.f, [&](Vec3 p) { reports.push_back(p); },
        [&] { ++completions; }));
    // The first step at the start plus 29 frames make 30 steps, which can just reach the end.
    // Completion needs one more frame, so it must still be missing.
    Frames(29);
    EXPECT_EQ(completions, 0);
    Frames(3);
    EXPECT_EQ(completions, 1);
    // The middle point is halfway, so x is 2p along the path, and the first step has p = 1/30.
    EXPECT_NEAR(reports[1].x, 2.f / 30, 1e-4f);
    EXPECT_NEAR(reports.back().x, 2.f, 1e-5f);
}

TEST_F(MoveTest, BezierMoveByTimePlacesTheTargetAtThePathStartFirst) {
    // Differs from the path's start in all three components, so an untouched target fails the
    // check below.
    target->SetLocalPosition({9, 9, 9});
    platform::Time::SetTimeScale(0);
    Frame();  // a paused frame: the first step stays at p = 0
    owner->StartRoutine(BezierMoveByTime(target, BezierPath({1, 2, 3}, {2, 4, 3}, {3, 2, 3}), false, 0.5f));
    EXPECT_EQ(target->localPosition(), (Vec3{1, 2, 3}));
    platform::Time::SetTimeScale(1);
    Frames(40);
    EXPECT_NEAR(target->localPosition().x, 3.f, 1e-5f);
    EXPECT_NEAR(target->localPosition().y, 2.f, 1e-5f);
}

TEST_F(MoveTest, AStoppedMoveAppliesAndCallsNothingMore) {
    using Factory = std::function<platform::Routine(Trace&, std::vector<Vec3>&)>;
    // Each entry builds a fresh routine for the Trace and report list of its own round. Two forms
    // move the target and two report to a receiver, so every round checks both kinds of output.
    const std::vector<Factory> forms = {
        [this](Trace& t, std::vector<Vec3>&) {
            return MoveByTime(target, {0, 0, 0}, {4, 0, 0}, false, 0.4f, EASING_TYPE::linear, t.Done());
        },
        [this](Trace& t, std::vector<Vec3>&) {
            return MoveBySpeed(target, {0, 0, 0}, {4, 0, 0}, false, false, 10.f, EASING_TYPE::linear,
                               t.Done());
        },
        [](Trace& t, std::vector<Vec3>& r) {
            return MoveBySpeed(
                {0, 0, 0}, {4, 0, 0}, 10.f, [&r](Vec3 p) { r.push_back(p); }, t.Done());
        },
        [](Trace& t, std::vector<Vec3>& r) {
            return BezierMoveBySpeed(
                {0, 0, 0}, {0, 4, 0}, 10.f, [&r](Vec3 p) { r.push_back(p); }, t.Done());
        },
    };
    for (size_t i = 0; i < forms.size(); ++i) {
        SCOPED_TRACE(i);
        // Undoes what the previous round left behind, so each form starts from the same place.
        target->SetLocalPosition({});
        Trace trace;
        std::vector<Vec3> reports;
        RoutineHandle h = owner->StartRoutine(forms[i](trace, reports));
        // Stops the routine partway: each form covers at least 4 units at 10 per second, or takes
        // 0.4 s, which is about 24 frames.
        Frames(5);
        owner->StopRoutine(h);
        const Vec3 at = target->localPosition();
        const size_t reported = reports.size();
        // Long enough for the straight moves to have reached their end if stopping had no effect.
        Frames(40);
        EXPECT_EQ(target->localPosition(), at);
        EXPECT_EQ(reports.size(), reported);
        EXPECT_EQ(trace.completions, 0);
    }
}
