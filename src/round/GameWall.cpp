/*
 * Shows the wall's hit flash with one routine whose handle doubles as the busy mark: a collision
 * starts it only while none is running, and enabling or disabling the wall stops it and hides the
 * effect node.
 */
#include "round/GameWall.h"

#include "platform/Node.h"
#include "platform/SpriteRenderer.h"
#include "progression/MotionRules.h"

void GameWall::OnEnable() {
    StopFlash();
}

void GameWall::OnDisable() {
    StopFlash();
}

void GameWall::StopFlash() {
    StopRoutine(m_coroutineCollisionEffect);
    if (m_objCollisionEffect) m_objCollisionEffect->SetActive(false);
}

void GameWall::OnCollisionEnter(const platform::Collision&) {
    if (m_coroutineCollisionEffect.IsRunning() || !isActiveAndEnabled()) return;
    m_coroutineCollisionEffect = StartRoutine(ShowCollisionEffect());
}

platform::Routine GameWall::ShowCollisionEffect() {
    if (m_objCollisionEffect) {
        if (auto* sprite = m_objCollisionEffect->GetBehaviour<platform::SpriteRenderer>())
            sprite->SetAlpha(MotionRules::FlashStrength(1.f));
        m_objCollisionEffect->SetActive(true);
    }
    co_await platform::WaitSeconds(kFlashTime);
    if (m_objCollisionEffect) m_objCollisionEffect->SetActive(false);
    // With reduced motion the next flash waits until a third of a second from this one's start.
    const double hold = MotionRules::FlashHold(kFlashTime) - kFlashTime;
    if (hold > 0) co_await platform::WaitRealSeconds(hold);
    // Cleared only after the hold, so hits during that extra wait are still ignored although the
    // effect is already hidden.
    m_coroutineCollisionEffect.reset();
}
