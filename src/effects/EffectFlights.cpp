/*
 * Moves rewards and tiles to their destinations. The gem, splash and laser flights are coroutines
 * that await one motion after another, while the add-ball token works through callbacks in two
 * stages: ShowEffect drops it, and a later Gather call takes it away. Motions started without
 * co_await run beside the awaited one, so their durations have to match. A token that has landed
 * stays until Gather is called or it is cancelled.
 */
#include "effects/EffectFlights.h"

#include "motion/Bezier.h"
#include "motion/Move.h"
#include "motion/Tween.h"
#include "platform/Node.h"
#include "platform/SpriteRenderer.h"
#include "shell/SoundFacade.h"
#include "shell/SpriteManager.h"

using platform::Vec3;
using Util::EasingCurve::EASING_TYPE;

namespace {

constexpr Vec3 Scale(float s) {
    return {s, s, 1};
}

void PlaySound(SOUND_EFFECT_TYPE type) {
    SoundFacade::Get().PlayEffectSound(type);
}

}  // namespace

// --- Gem -------------------------------------------------------------------------------------

void EffectGetGem::ShowEffect(Vec3 target, std::function<void()> onComplete) {
    StartRoutine(Play(target, std::move(onComplete)));
}

platform::Routine EffectGetGem::Play(Vec3 target, std::function<void()> onComplete) {
    platform::Node* self = node();
    m_objParticle->SetActive(false);
    // Matches the start of the landing bounce, so the gem does not jump in size when that begins.
    m_transGem->SetLocalScale(Scale(0.8f));
    // The pop scales the whole effect; the bounce after landing scales only the gem part.
    co_await Util::Tween::TweenScalePingPong(self, Scale(1), Scale(4), 0.5f, false, EASING_TYPE::linear);
    co_await Util::Move::BezierMoveByTime(self->localPosition(), target, 0.5f,
                                          [self](Vec3 p) { self->SetLocalPosition(p); });
    PlaySound(SOUND_EFFECT_TYPE::gemstoneLanding);
    m_objParticle->SetActive(true);
    co_await Util::Tween::TweenScalePingPong(m_transGem, Scale(0.8f), Scale(1), 0.2f, false,
                                             EASING_TYPE::linear);
    if (onComplete) onComplete();
    Finish();
}

// --- Splash energy ---------------------------------------------------------------------------

void EffectGetSplashPoint::ShowEffect(std::function<void()> onComplete) {
    StartRoutine(Play(std::move(onComplete)));
}

platform::Routine EffectGetSplashPoint::Play(std::function<void()> onComplete) {
    platform::Node* self = node();
    co_await Util::Tween::TweenScale(self, Scale(1), Scale(2), 0.3f, EASING_TYPE::linear);
    Vec3 from = self->localPosition();
    // Uses the same speed as the move below, so shrinking and flight end together: a distance of
    // 10 takes 0.5 s. Change both values or neither.
    float time = Vec3::Distance(from, kTarget) / 20.f;
    StartRoutine(Util::Tween::TweenScale(self, Scale(2), Scale(1), time, EASING_TYPE::linear));
    co_await Util::Move::MoveBySpeed(self, from, kTarget, false, false, 20.f, EASING_TYPE::linear);
    PlaySound(SOUND_EFFECT_TYPE::energyGathering);
    if (onComplete) onComplete();
    Finish();
}

// --- Laser tile ------------------------------------------------------------------------------

void EffectAddLaser::SetType(BUFF_TYPE type) {
    // Types other than the two straight ones show both parts.
    m_objLaserVertical->SetActive(type != BUFF_TYPE::LASER_LEFTRIGHT);
    m_objLaserHorizontal->SetActive(type != BUFF_TYPE::LASER_UPDOWN);
    bool diagonal = type == BUFF_TYPE::LASER_X;
    m_objLaserVertical->SetLocalRotationZ(diagonal ? 45.f : 0.f);
    // 90 degrees more than the vertical part in either case, so the two beams stay perpendicular.
    m_objLaserHorizontal->SetLocalRotationZ(diagonal ? 135.f : 90.f);
}

void EffectAddLaser::ShowEffect(BUFF_TYPE type, Vec3 target, std::function<void()> onComplete) {
    SetType(type);
    StartRoutine(Play(target, std::move(onComplete)));
}

platform::Routine EffectAddLaser::Play(Vec3 target, std::function<void()> onComplete) {
    platform::Node* self = node();
    // Not awaited: it grows during the flight and lasts the same 0.5 s, so the final snap starts
    // from 0.7.
    StartRoutine(Util::Tween::TweenScale(self, Scale(0.5f), Scale(0.7f), 0.5f, EASING_TYPE::linear));
    co_await Util::Move::BezierMoveByTime(
        self, Util::Move::GetRandomBezierPosSmall(self->localPosition(), target), false, 0.5f);
    PlaySound(SOUND_EFFECT_TYPE::laserScatter);
    co_await Util::Tween::TweenScale(self, Scale(0.7f), Scale(1), 0.1f, EASING_TYPE::linear);
    // Finishes before the completion runs, the reverse of the gem and splash flights.
    Finish();
    if (onComplete) onComplete();
}

// --- Add-ball token --------------------------------------------------------------------------

void EffectBuffAddBall::ShowEffect(BUFF_TYPE type, OnLanded onComplete) {
    m_type = type;
    m_spriteRenderer->SetSprite(SpriteManager::GetBuff(type));
    platform::Node* self = node();
    Vec3 from = self->localPosition();
    // Only y changes; a drop from y = 6 takes 0.4 s.
    Vec3 to{from.x, 0, from.z};
    StartRoutine(
        Util::Move::MoveBySpeed(self, from, to, false, false, 15.f, EASING_TYPE::linear,
                                [this, onComplete = std::move(onComplete)] { CallbackLanded(onComplete); }));
}

void EffectBuffAddBall::CallbackLanded(OnLanded onComplete) {
    // Set before the callback, so onComplete may call Gather at once.
    m_isLanded = true;
    if (onComplete) onComplete(this);
}

// At most one gathering is accepted per token. A refused call never runs its onComplete, so the
// caller has to check the result.
bool EffectBuffAddBall::Gather(Vec3 target, OnGathered onComplete) {
    if (!m_isLanded || m_isGathering || isCancelled()) return false;
    m_isGathering = true;
    platform::Node* self = node();
    // World position here, while the fall used local positions; y and z are kept, so only target.x
    // matters.
    Vec3 from = self->position();
    Vec3 to{target.x, from.y, from.z};
    StartRoutine(Util::Move::MoveBySpeed(
        self, from, to, true, false, 0.1f, 10.f, EASING_TYPE::linear,
        [this, onComplete = std::move(onComplete)] { CallbackGathered(onComplete); }));
    return true;
}

void EffectBuffAddBall::CallbackGathered(OnGathered onComplete) {
    // Cancelled while gathering: the tile type is not reported.
    if (isCancelled()) return;
    if (onComplete) onComplete(m_type);
    Finish();
}
