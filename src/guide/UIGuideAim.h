#pragma once
// The tutorial hand of the first level: a hand on the screen that sweeps from left to right over
// the field, bobbing up on its way, and drags the aiming line with it (the line points at the
// fingertip, one straight cast in guide mode); then it lets go, growing and fading out, and starts
// again for as long as it is shown. The round shows it at the first turn and hides it at the
// first touch.
#include <functional>

#include "platform/AnimationCurve.h"
#include "platform/Behaviour.h"
#include "platform/MathTypes.h"
#include "platform/Routine.h"

namespace platform {
class Node;
namespace ui {
class Image;
}
}  // namespace platform

class UIGuideAim : public platform::Behaviour {
public:
    // What the hand does to the volley's aiming line; the round wires it to its volley.
    struct AimLine {
        std::function<void()> show;                        // the line on, without its effect
        std::function<void(platform::Vec3 target)> aimAt;  // the line bent towards a world point
    };

    // Interface units of the sweep, relative to the screen centre.
    static constexpr float kSweepWidth = 220.f;
    static constexpr float kSweepLeft = -110.f;
    static constexpr float kBobHeight = 20.f;
    static constexpr float kHandY = -200.f;
    static constexpr float kPhaseTime = 1.f;  // seconds of game time per phase

    void OnEnable() override;
    void OnDisable() override;

    bool IsMoving() const { return m_coroutineMove.IsRunning(); }
    // The fingertip in world units.
    platform::Vec3 GetHandWorldPosition() const;

    // Wired by the builder (GuideTemplates).
    platform::Node* m_transHands = nullptr;
    platform::ui::Image* m_imgHands = nullptr;
    AimLine m_aimLine;
    platform::AnimationCurve curve;        // the release: 0 to 1
    platform::AnimationCurve curveHeight;  // the bob of the sweep: 0 up to 1 and back

private:
    platform::Routine Move();
    platform::Routine PlayEffect();
    platform::Routine PlayHandsOut();
    void SetSweep(float t);
    void SetHandsOut(float t);

    platform::RoutineHandle m_coroutineMove;
};
