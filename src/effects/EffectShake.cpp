/*
 * Moves a node by random sideways offsets that shrink to nothing, in world space or in local
 * space. Both play methods store power and time, stop the running routine and start their own, so
 * one handle covers both kinds. Awake must have run before a world shake, since its steps are
 * measured from the position stored there.
 */
#include "effects/EffectShake.h"

#include "motion/EasingCurve.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "progression/MotionRules.h"

namespace {
constexpr float kStepSeconds = 0.03f;
}

void EffectShake::Awake() {
    // Taken once, so a shake that interrupts another still returns to the true rest position. A
    // node moved elsewhere later is brought back here by the next world shake.
    m_originPosi = node()->position();
}

float EffectShake::Step(float t, bool positive) const {
    using Util::EasingCurve::EASING_TYPE;
    float r = platform::Random::Look::Range(0.f, 1.f);
    float e = Util::EasingCurve::GetValue(1.f, 0.f, t, EASING_TYPE::easeOutCirc);
    // With reduced motion the node keeps still; the shake still takes its time and completes.
    return (positive ? 1.f : -1.f) * r * e * MotionRules::ShakePower(power);
}

void EffectShake::PlayShake(float power_, float time_, OnComplete onComplete) {
    power = power_;
    time = time_;
    StopRoutine(m_coroutineShake);
    m_coroutineShake = StartRoutine(Shake(std::move(onComplete)));
}

void EffectShake::PlayShakeLocalPosi(float power_, float time_, OnComplete onComplete) {
    power = power_;
    time = time_;
    StopRoutine(m_coroutineShake);
    m_coroutineShake = StartRoutine(ShakeLocalPosi(std::move(onComplete)));
}

platform::Routine EffectShake::Shake(OnComplete onComplete) {
    float t = 0;
    bool positive = true;
    while (t < 1) {
        // Progress advances before the step. With time 0.5 each step adds 0.06, so 17 steps are
        // made, about 0.51 s in all.
        t += kStepSeconds / time;
        node()->SetPosition(m_originPosi + platform::Vec3{Step(t, positive), 0, 0});
        positive = !positive;
        co_await platform::WaitSeconds(kStepSeconds);
    }
    node()->SetPosition(m_originPosi);
    // The handle is cleared before the callback, so the callback sees no running shake and may
    // start a new one.
    m_coroutineShake.reset();
    if (onComplete) onComplete();
}

platform::Routine EffectShake::ShakeLocalPosi(OnComplete onComplete) {
    float t = 0;
    bool positive = true;
    for (;;) {
        if (t >= 1) break;
        t += platform::Time::deltaTime() / time;
        // Replaces the whole local position, so y and z become 0 as well.
        node()->SetLocalPosition({Step(t, positive), 0, 0});
        positive = !positive;
        co_await platform::NextFrame();
    }
    node()->SetLocalPosition({});
    m_coroutineShake.reset();
    if (onComplete) onComplete();
}
