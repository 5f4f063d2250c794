#pragma once
// The round by keyboard and game controller, while no popup is open over it: Left and Right (or
// the controller's stick and d-pad) turn the aim, in fine steps while Shift is held; Space or
// Enter (the controller's A) fires; R (the controller's Y) presses the retrieve-balls button when
// a finger could. The aim guide shows as it does for a finger. The back key stays with the popup
// manager (the pause popup).
//
// A press turns the aim by one step; held past kRepeatDelay it turns on steadily. The aim angle
// is kept from turn to turn, so the next volley starts where the last one was aimed.
#include "platform/Behaviour.h"
#include "platform/Input.h"
#include "platform/Lifetime.h"
#include "platform/MathTypes.h"

namespace platform::ui {
class Button;
}
class GameManager;

class UIIngameKeys : public platform::Behaviour {
public:
    static constexpr float kStepDegrees = 2.f;
    static constexpr float kFineStepDegrees = 0.25f;
    static constexpr float kTurnSpeed = 60.f;     // degrees per second while held
    static constexpr float kFineTurnSpeed = 8.f;  // with Shift
    static constexpr float kStickSpeed = 90.f;    // at full deflection
    static constexpr double kRepeatDelay = 0.3;   // seconds of real time
    static constexpr float kMaxAngle = 85.f;      // from straight up, either side
    static constexpr float kAimDistance = 5.f;    // world units from the launch point to the aimed point

    platform::Ref<GameManager> m_gameManager;
    platform::ui::Button* m_btnRetrieve = nullptr;

    float aimAngle() const { return m_angle; }
    // The world point the aim points at now.
    platform::Vec3 AimTarget() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool CanAim() const;
    void OnKey(platform::Input::Key key);
    void Turn(float degrees);

    float m_angle = 0;        // degrees from straight up, positive to the right
    double m_heldSince = -1;  // real time Left or Right went down; below zero when neither is held
};
