/*
 * Shows a wall's hit effect for a moment after a collision, with the routine handle doubling as
 * the "flash is running" flag. Enabling and disabling both go through StopFlash, so the wall
 * starts and ends with the effect hidden.
 */
#include "round/GameWall.h"

#include "platform/Node.h"

void GameWall::OnEnable() {
    StopFlash();
}

void GameWall::OnDisable() {
    StopFlash();
}

void GameWall::StopFlash() {
    StopRoutine(m_coroutineCollisionEffect);
    // A stopped routine never reaches its own hiding step, so the effect is hidden here.
    if (m_objCollisionEffect) m_objCollisionEffect->SetActive(false);
}

void GameWall::OnCollisionEnter(const platform::Collision&) {
    if (m_coroutineCollisionEffect.IsRunning() || !isActiveAndEnabled()) return;
    m_coroutineCollisionEffect = StartRoutine(ShowCollisionEffect());
}

platform::Routine GameWall::ShowCollisionEffect() {
    if (m_objCollisionEffect) m_objCollisionEffect->SetActive(true);
    co_await platform::WaitSeconds(kFlashTime);
    if (m_objCollisionEffect) m_objCollisionEffect->SetActive(false);
    // Without this reset the handle would be left to signal the flash's end by itself.
    m_coroutineCollisionEffect.reset();
}
