/*
 * Each enable starts a wait of m_lifetime that ends by destroying the node.
 */
#include "effects/EffectAutoDestroy.h"

#include "platform/Node.h"

void EffectAutoDestroy::OnEnable() {
    StartRoutine(DestroyAfter());
}

platform::Routine EffectAutoDestroy::DestroyAfter() {
    co_await platform::WaitSeconds(m_lifetime);
    node()->Destroy();
}
