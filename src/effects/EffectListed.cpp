#include "effects/EffectListed.h"

#include "effects/GameEffectManager.h"
#include "platform/Node.h"

void EffectListed::SetManager(GameEffectManager* manager) {
    m_manager = manager;
}

void EffectListed::Cancel() {
    m_isCancelled = true;
    StopAllRoutines();
    // Hidden at once: the node is only destroyed at the end of the frame.
    node()->SetActive(false);
    node()->Destroy();
}

void EffectListed::Finish() {
    if (GameEffectManager* manager = m_manager.get()) manager->Unlist(this);
    node()->Destroy();
}
