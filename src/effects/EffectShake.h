#pragma once
// Shakes its node sideways with a falling amplitude, then puts it back: the camera's shake (held
// by the round) and the big-bomb blast's own shake.
//
// The origin is the node's world position when the behaviour wakes up. A step moves the node to
// origin + (±r e power, 0, 0): r a uniform random float in [0, 1], e = easeOutCirc from 1 to 0 at
// the shake's progress t, the sign alternating +, -, +, ... from +. With reduced motion every step
// is zero: the node stands still for the shake's time.
#include <functional>

#include "platform/Behaviour.h"
#include "platform/MathTypes.h"
#include "platform/Routine.h"

class EffectShake : public platform::Behaviour {
public:
    using OnComplete = std::function<void()>;

    float time = 0.5f;   // seconds of the last shake
    float power = 0.2f;  // world units of the largest step

    void Awake() override;

    // World-space shake: a step every 0.03 s of game time while t < 1 (t += 0.03 / time), then
    // back to the origin and onComplete. Stops a running shake first (without its completion).
    void PlayShake(float power, float time, OnComplete onComplete = {});
    // Local shake about local zero (the world origin is left as it is): a step every frame (t += frame time /
    // time); when t >= 1 at the start of a frame, local zero and onComplete.
    void PlayShakeLocalPosi(float power, float time, OnComplete onComplete = {});

    bool IsShaking() const { return m_coroutineShake.IsRunning(); }
    platform::Vec3 originPosi() const { return m_originPosi; }

private:
    platform::Routine Shake(OnComplete onComplete);
    platform::Routine ShakeLocalPosi(OnComplete onComplete);
    // The offset of one step: sign * r * e * power along x.
    float Step(float t, bool positive) const;

    platform::Vec3 m_originPosi{};
    platform::RoutineHandle m_coroutineShake;
};
