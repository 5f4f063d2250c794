#pragma once
// The add-ball burst: the scene's one instance, owned by the effect manager. Balls of the
// player's selected skin shoot in from above and both sides to a point and gather there, then the
// completion runs (the bonus balls have joined).
//
// ShowEffect(posi): the root and a ring burst at `posi`; every 0.02 s for 0.6 s two balls are
// launched, each fading in over 0.2 s while it moves over 0.3 s from posi + (±a, b) (a in
// [0, 150], b in [30, 150] canvas units) to posi, hidden on arrival; 0.5 s after the last
// launch onComplete runs and the root is hidden. Images are used in turn, wrapping around.
#include <functional>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/MathTypes.h"
#include "platform/Routine.h"

namespace platform {
class Node;
class SpriteRenderer;
}  // namespace platform

class EffectAddBall : public platform::Behaviour {
public:
    static constexpr float kCanvasUnit = 0.01f;  // world units per canvas unit of the 720 x 1280 layout

    platform::Node* m_objRoot = nullptr;
    platform::Node* m_transParticle = nullptr;
    std::vector<platform::SpriteRenderer*> m_arrayBalls;
    platform::Vec3 m_target{};
    std::function<void()> m_onComplete;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // posi: world position.
    void ShowEffect(platform::Vec3 posi, std::function<void()> onComplete);
    bool IsPlaying() const { return m_coroutineEffect.IsRunning(); }
    int launchedCount() const { return m_launchedCount; }

private:
    void RefreshBallImage();
    void LaunchBall();
    platform::Routine Play();

    platform::RoutineHandle m_coroutineEffect;
    std::vector<platform::RoutineHandle> m_ballRoutines;  // two per image: fade and move
    size_t m_nextBall = 0;
    int m_launchedCount = 0;
};
