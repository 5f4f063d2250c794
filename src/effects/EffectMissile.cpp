/*
 * Moves a missile along a curve and keeps its target mark alive for exactly that flight.
 * ShowEffect starts the move, OnChangePosi turns and places the missile at each point, and
 * CallbackArrive reports the hit and cleans up. Cancel takes the other way out, removing the mark
 * without reporting a hit.
 */
#include "effects/EffectMissile.h"

#include <cmath>

#include "motion/Move.h"
#include "platform/Node.h"
#include "platform/Time.h"

namespace {
constexpr float kMissileSpeed = 4.f;
}

void EffectMissile::ShowEffect(std::shared_ptr<BaseBrickData> target, platform::Vec3 targetPosi,
                               platform::Node* mark, OnArrive onComplete) {
    m_objTarget = mark;
    platform::Vec3 from = node()->localPosition();
    m_prevPosi = from;
    StartRoutine(Util::Move::BezierMoveBySpeed(
        from, targetPosi, kMissileSpeed, [this](platform::Vec3 p) { OnChangePosi(p); },
        [this, target = std::move(target), onComplete = std::move(onComplete)] {
            CallbackArrive(target, onComplete);
        }));
}

void EffectMissile::OnChangePosi(platform::Vec3 p) {
    platform::Vec3 step = p - m_prevPosi;
    // A step of almost no length has no direction, so the last angle stays. The picture points up,
    // hence the -90: a step to the right has angle 0 and turns it by -90 degrees.
    if (step.xy().SqrLength() > 1e-12f)
        m_transRoot->SetLocalRotationZ(std::atan2(step.y, step.x) * platform::kRad2Deg - 90.f);
    m_prevPosi = p;
    node()->SetLocalPosition(p);
}

void EffectMissile::CallbackArrive(std::shared_ptr<BaseBrickData> target, OnArrive onComplete) {
    // A cancelled missile must not deliver its hit.
    if (isCancelled()) return;
    if (onComplete) onComplete(std::move(target));
    DestroyMark();
    Finish();
}

void EffectMissile::DestroyMark() {
    if (platform::Node* mark = m_objTarget.get()) {
        mark->SetActive(false);
        mark->Destroy();
    }
    m_objTarget.reset();
}

void EffectMissile::Cancel() {
    // The base class hides and destroys the missile's own node, so the mark has to be removed
    // here.
    DestroyMark();
    EffectListed::Cancel();
}

void EffectTarget::Update() {
    m_time += platform::Time::deltaTime();
    node()->SetLocalRotationZ(-90.f * m_time);
    // The scale swings between 0.92 and 1.08.
    float s = 1.f + 0.08f * std::sin(m_time * 12.f);
    node()->SetLocalScale({s, s, 1});
}
