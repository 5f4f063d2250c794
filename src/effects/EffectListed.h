#pragma once
// Base of the effects the manager lists while they run (missiles, gems, laser tiles, splash
// points, add-ball tokens, big blasts): their completion carries a game consequence, so the round
// waits for them and an undo cancels them.
#include "platform/Behaviour.h"
#include "platform/Lifetime.h"

class GameEffectManager;

class EffectListed : public platform::Behaviour {
public:
    void SetManager(GameEffectManager* manager);
    // Ends the effect now, without its completion: nothing more of it runs, and it is destroyed.
    virtual void Cancel();
    bool isCancelled() const { return m_isCancelled; }

protected:
    // Leaves the manager's list and destroys the object (the normal end).
    void Finish();

private:
    platform::Ref<GameEffectManager> m_manager;
    bool m_isCancelled = false;
};
