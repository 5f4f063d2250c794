#pragma once
// Destroys its node `lifetime` seconds of game time after the node became active: the end of the
// effects that play on their own schedule (breaks, blasts, numbers, the laser sweep).
#include "platform/Behaviour.h"
#include "platform/Routine.h"

class EffectAutoDestroy : public platform::Behaviour {
public:
    explicit EffectAutoDestroy(float lifetime) : m_lifetime(lifetime) {}

    float lifetime() const { return m_lifetime; }
    void OnEnable() override;

private:
    platform::Routine DestroyAfter();
    float m_lifetime;
};
