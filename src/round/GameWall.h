#pragma once
// A side or top wall of the field (layer "wall"): it flashes for 0.1 s when a ball hits it.
// Hits during a running flash do not restart it. With reduced motion the flash is fainter and the
// next one waits until a third of a second after this one began.
#include "platform/Behaviour.h"
#include "platform/Routine.h"

namespace platform {
class Node;
struct Collision;
}  // namespace platform

class GameWall : public platform::Behaviour {
public:
    static constexpr double kFlashTime = 0.1;

    platform::Node* m_objCollisionEffect = nullptr;

    bool IsFlashing() const { return m_coroutineCollisionEffect.IsRunning(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const platform::Collision& collision) override;

private:
    platform::Routine ShowCollisionEffect();
    void StopFlash();

    platform::RoutineHandle m_coroutineCollisionEffect;
};
