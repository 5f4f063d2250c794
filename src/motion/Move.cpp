/*
 * Moves nodes, or reports positions to a callback, as coroutines that advance a Progress once per
 * frame. The speed forms turn a path length into a duration, and the delayed forms wait and then
 * await the plain form. Node targets are held through a Ref and looked up again after each wait,
 * because they may be destroyed between frames. When that happens MoveBySpeed and BezierMoveByTime
 * log a warning and end without onComplete, while MoveByTime still calls it.
 */
#include "motion/Move.h"

#include <string>

#include "motion/Progress.h"
#include "platform/Lifetime.h"
#include "platform/Log.h"
#include "platform/Node.h"

namespace Util::Move {

using MotionDetail::Notify;
using MotionDetail::Progress;
using platform::Node;
using platform::Ref;
using platform::Routine;
using platform::Vec3;

namespace {

void Place(Node& node, Vec3 position, bool isWorld) {
    if (isWorld)
        node.SetPosition(position);
    else
        node.SetLocalPosition(position);
}

// For the forms whose target must outlive them: places the target, or reports that it is gone.
bool PlaceExpected(const Ref<Node>& target, Vec3 position, bool isWorld, const char* routine) {
    Node* node = target.get();
    if (!node) {
        platform::Log::Warning(std::string(routine) + ": target destroyed before the move ended");
        return false;
    }
    Place(*node, position, isWorld);
    return true;
}

// Style B along a path, reporting each point.
Routine ReportPath(BezierPath path, float duration, OnChange<Vec3> onChangePosi, OnComplete onComplete) {
    // The path parameter is this routine's own copy, which it can re-evaluate without disturbing
    // the caller's.
    Progress progress(duration, false);
    Notify(onChangePosi, path.Start());
    while (!progress.Reached()) {
        Notify(onChangePosi, path.Evaluate(progress.Step()));
        co_await platform::NextFrame();
    }
    // Repeats the last evaluated point, so the receiver has it right before onComplete runs.
    Notify(onChangePosi, path.Point());
    Notify(onComplete);
}

}  // namespace

Routine MoveBySpeed(Node* target, Vec3 from, Vec3 to, bool isWorld, bool isUnscaleTime, float speed,
                    EASING_TYPE type, OnComplete onComplete) {
    const Ref<Node> ref(target);
    // Speed must be above zero. A distance of 10 at speed 5 lasts 2 seconds.
    Progress progress(Vec3::Distance(from, to) / speed, isUnscaleTime);
    // Places the target before the first wait. The curve's value at 0 is used, which for
    // easeInExpo is not quite from.
    if (!PlaceExpected(ref, EasingCurve::GetValue(from, to, 0.f, type), isWorld, "MoveBySpeed")) co_return;
    while (true) {
        co_await platform::NextFrame();
        progress.Step();
        // Leaves before evaluating the curve, so the final position is exactly to; easeOutExpo
        // would stop c/1024 short of it.
        if (progress.Reached()) break;
        if (!PlaceExpected(ref, EasingCurve::GetValue(from, to, progress.value(), type), isWorld,
                           "MoveBySpeed"))
            co_return;
    }
    if (!PlaceExpected(ref, to, isWorld, "MoveBySpeed")) co_return;
    Notify(onComplete);
}

// The two floats are delay, then speed. A call with just one of them selects the form without a
// delay and reads it as speed.
Routine MoveBySpeed(Node* target, Vec3 from, Vec3 to, bool isWorld, bool isUnscaleTime, float delay,
                    float speed, EASING_TYPE type, OnComplete onComplete) {
    const Ref<Node> ref(target);  // the target may go while we wait; the move then reports it
    if (isUnscaleTime)
        co_await platform::WaitRealSeconds(delay);
    else
        co_await platform::WaitSeconds(delay);
    co_await MoveBySpeed(ref.get(), from, to, isWorld, isUnscaleTime, speed, type, std::move(onComplete));
}

Routine MoveBySpeed(Vec3 from, Vec3 to, float speed, OnChange<Vec3> onChangePosi, OnComplete onComplete) {
    Progress progress(Vec3::Distance(from, to) / speed, false);
    Notify(onChangePosi, from);
    while (true) {
        co_await platform::NextFrame();
        progress.Step();
        if (progress.Reached()) break;
        // This form has no easing type and moves at constant speed.
        Notify(onChangePosi, Vec3::Lerp(from, to, platform::Clamp01(progress.value())));
    }
    Notify(onChangePosi, to);
    Notify(onComplete);
}

Routine MoveByTime(Node* target, Vec3 from, Vec3 to, bool isWorld, float time, EASING_TYPE type,
                   OnComplete onComplete, bool isUnscaledTIme) {
    const Ref<Node> ref(target);
    Progress progress(time, isUnscaledTIme);
    // A destroyed target ends the move where it stands; the caller still hears of the end.
    while (Node* node = ref.get()) {
        // Checked after each wait and before placing. Unlike MoveBySpeed, this routine takes its
        // first step before its first wait.
        if (progress.Reached()) {
            Place(*node, to, isWorld);
            break;
        }
        Place(*node, EasingCurve::GetValue(from, to, progress.Step(), type), isWorld);
        co_await platform::NextFrame();
    }
    Notify(onComplete);
}

Routine MoveByTime(Node* target, Vec3 from, Vec3 to, bool isWorld, float delay, float time, EASING_TYPE type,
                   OnComplete onComplete, bool isUnscaledTIme) {
    const Ref<Node> ref(target);
    co_await platform::WaitSeconds(delay);
    co_await MoveByTime(ref.get(), from, to, isWorld, time, type, std::move(onComplete), isUnscaledTIme);
}

Routine BezierMoveByTime(Vec3 from, Vec3 to, float moveTime, OnChange<Vec3> onChangePosi,
                         OnComplete onComplete) {
    // The random arc is drawn once and stays fixed for the whole flight.
    co_await ReportPath(GetRandomBezierPosSmall(from, to), moveTime, std::move(onChangePosi),
                        std::move(onComplete));
}

Routine BezierMoveByTime(Node* target, BezierPath array_move, bool isWorld, float moveTime,
                         OnComplete onComplete) {
    const Ref<Node> ref(target);
    Progress progress(moveTime, false);
    if (!PlaceExpected(ref, array_move.Start(), isWorld, "BezierMoveByTime")) co_return;
    while (!progress.Reached()) {
        if (!PlaceExpected(ref, array_move.Evaluate(progress.Step()), isWorld, "BezierMoveByTime")) co_return;
        co_await platform::NextFrame();
    }
    if (!PlaceExpected(ref, array_move.Point(), isWorld, "BezierMoveByTime")) co_return;
    Notify(onComplete);
}

Routine BezierMoveBySpeed(BezierPath arrayMove, float moveSpeed, OnChange<Vec3> onChangePosi,
                          OnComplete onComplete) {
    // The length is a sum of 20 chords, so it is slightly short on a bent path. Progress advances
    // the curve parameter, not the distance, so moveSpeed is an average and the point may run
    // faster or slower along the way.
    const float duration = GetBezierDistance(arrayMove) / moveSpeed;
    co_await ReportPath(arrayMove, duration, std::move(onChangePosi), std::move(onComplete));
}

Routine BezierMoveBySpeed(Vec3 from, Vec3 to, float moveSpeed, OnChange<Vec3> onChangePosi,
                          OnComplete onComplete) {
    co_await BezierMoveBySpeed(GetRandomBezierPosMissile(from, to), moveSpeed, std::move(onChangePosi),
                               std::move(onComplete));
}

}  // namespace Util::Move
