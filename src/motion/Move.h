#pragma once
// Routines that move a scene object, or feed a moving position to a receiver, over time. Each
// returns a routine the caller starts on one of its own behaviours (StartRoutine) and may stop;
// a stopped routine applies nothing more and does not call its completion.
//
// Every routine advances its progress p once per frame by the frame's time / duration and applies
// the value for p. Two frame patterns:
//   style A (MoveBySpeed): the start is applied at once; each later frame takes a step, and the
//     frame whose step reaches p >= 1 applies the exact end and completes.
//   style B (MoveByTime, the Bezier moves): the first step is taken at once; each later frame
//     takes another step while p < 1, else applies the end and completes, one frame after the
//     last step.
// A duration of 0 (equal ends of a speed form) finishes at the first check.
//
// MoveByTime tolerates a target destroyed meanwhile: it ends at once and still completes. The
// other target forms expect the target to outlive them; if it does not, they log a warning and
// end without completing.
#include "motion/Bezier.h"
#include "motion/Callbacks.h"
#include "motion/EasingCurve.h"
#include "platform/MathTypes.h"
#include "platform/Routine.h"

namespace platform {
class Node;
}

namespace Util::Move {

using EasingCurve::EASING_TYPE;

// Moves target from `from` to `to` at `speed` units per second (world space when isWorld, else
// local), eased by `type`. Style A; real time when isUnscaleTime.
platform::Routine MoveBySpeed(platform::Node* target, platform::Vec3 from, platform::Vec3 to, bool isWorld,
                              bool isUnscaleTime, float speed, EASING_TYPE type, OnComplete onComplete = {});
// As above after waiting `delay` seconds (real time when isUnscaleTime).
platform::Routine MoveBySpeed(platform::Node* target, platform::Vec3 from, platform::Vec3 to, bool isWorld,
                              bool isUnscaleTime, float delay, float speed, EASING_TYPE type,
                              OnComplete onComplete = {});
// Reports the straight-line position from `from` to `to` at `speed`: `from` at once, `to` at the
// end. Style A, game time.
platform::Routine MoveBySpeed(platform::Vec3 from, platform::Vec3 to, float speed,
                              OnChange<platform::Vec3> onChangePosi, OnComplete onComplete = {});

// Moves target from `from` to `to` in `time` seconds, eased by `type`. Style B.
platform::Routine MoveByTime(platform::Node* target, platform::Vec3 from, platform::Vec3 to, bool isWorld,
                             float time, EASING_TYPE type, OnComplete onComplete = {},
                             bool isUnscaledTIme = false);
// As above after waiting `delay` seconds of game time (also for the unscaled form).
platform::Routine MoveByTime(platform::Node* target, platform::Vec3 from, platform::Vec3 to, bool isWorld,
                             float delay, float time, EASING_TYPE type, OnComplete onComplete = {},
                             bool isUnscaledTIme = false);

// Reports the points of a random small arc (GetRandomBezierPosSmall) from `from` to `to` over
// moveTime: its start at once, then the curve point each frame. Style B, game time.
platform::Routine BezierMoveByTime(platform::Vec3 from, platform::Vec3 to, float moveTime,
                                   OnChange<platform::Vec3> onChangePosi, OnComplete onComplete = {});
// Moves target along array_move over moveTime, placed at its start first. Style B, game time.
platform::Routine BezierMoveByTime(platform::Node* target, BezierPath array_move, bool isWorld,
                                   float moveTime, OnComplete onComplete = {});
// Reports the points of arrayMove travelled at moveSpeed (measured once, GetBezierDistance).
// Style B, game time.
platform::Routine BezierMoveBySpeed(BezierPath arrayMove, float moveSpeed,
                                    OnChange<platform::Vec3> onChangePosi, OnComplete onComplete = {});
// As above along a missile swerve (GetRandomBezierPosMissile) from `from` to `to`.
platform::Routine BezierMoveBySpeed(platform::Vec3 from, platform::Vec3 to, float moveSpeed,
                                    OnChange<platform::Vec3> onChangePosi, OnComplete onComplete = {});

}  // namespace Util::Move
