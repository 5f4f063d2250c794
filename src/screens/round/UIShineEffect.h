#pragma once
// The shine over an interface image: a pale diagonal band that sweeps once across the image's
// rectangle (clipped to it) on real time. Play() starts a sweep; a sweep in progress restarts.
#include "platform/Behaviour.h"
#include "platform/Routine.h"

namespace platform {
class Node;
}

class UIShineEffect : public platform::Behaviour {
public:
    static constexpr float kSweepSeconds = 0.6f;

    // Adds the clip and the band under target (whose rectangle the shine covers).
    static UIShineEffect* Attach(platform::Node* target);

    void Play();
    bool isPlaying() const { return m_coroutineShine.IsRunning(); }

    void OnDisable() override;

private:
    platform::Routine Sweep();
    platform::Node* m_band = nullptr;
    platform::RoutineHandle m_coroutineShine;
};
