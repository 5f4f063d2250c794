/*
 * Turns key presses and stick movement into the same OnDrag and OnPointUp calls on the round
 * manager that a pointer would make. OnKey handles single presses, while Update adds the steady
 * turning of a held key or the stick; both go through Turn, which changes the one stored angle.
 * CanAim gates aiming and firing, so keys do nothing to the aim outside READY and FIRST or while
 * menus have the keys.
 */
#include "screens/round/UIIngameKeys.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Node.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyFocus.h"
#include "round/GameBallManager.h"
#include "round/GameManager.h"
#include "shell/UIKeyFocus.h"
#include "tables/IngameData.h"

using platform::Input::Key;

void UIIngameKeys::OnEnable() {
    UIKeyFocus::SetSceneTakesKeys(true);
    platform::Input::onKeyDown.Subscribe(this, [this](Key key) { OnKey(key); });
}

void UIIngameKeys::OnDisable() {
    platform::Input::onKeyDown.Unsubscribe(this);
    UIKeyFocus::SetSceneTakesKeys(false);
}

bool UIIngameKeys::CanAim() const {
    if (!m_gameManager || UIKeyFocus::MenusHaveKeys()) return false;
    const GAME_STATE s = Data::Ingame().m_state;
    return s == GAME_STATE::READY || s == GAME_STATE::FIRST;
}

platform::Vec3 UIIngameKeys::AimTarget() const {
    const float a = m_angle * std::numbers::pi_v<float> / 180.f;
    platform::Vec3 start = m_gameManager && m_gameManager->m_ballManager
                               ? m_gameManager->m_ballManager->GetStartBallPosi()
                               : platform::Vec3{};
    return start + platform::Vec3{std::sin(a) * kAimDistance, std::cos(a) * kAimDistance, 0};
}

// Call only after CanAim has passed, since the manager is used unchecked here. The clamp turns 84
// + 2 into 85.
void UIIngameKeys::Turn(float degrees) {
    m_angle = std::clamp(m_angle + degrees, -kMaxAngle, kMaxAngle);
    m_gameManager->OnDrag(AimTarget());  // shows the guide line as a finger's drag does
}

void UIIngameKeys::OnKey(Key key) {
    if (UIKeyFocus::MenusHaveKeys() || !m_gameManager) return;
    const bool fine = platform::Input::GetKey(Key::Shift);
    switch (key) {
        case Key::Left:
        case Key::Right:
            // Noted even when aiming is not allowed, so a key held into the aiming state can turn
            // without a new press.
            m_heldSince = platform::Time::realtimeSinceStartup();
            if (CanAim()) Turn((key == Key::Right ? 1.f : -1.f) * (fine ? kFineStepDegrees : kStepDegrees));
            break;
        case Key::Space:
        case Key::Enter:
            if (CanAim()) m_gameManager->OnPointUp(AimTarget());
            break;
        case Key::R:
            if (m_btnRetrieve) platform::ui::KeyFocus::Tap(m_btnRetrieve->node());
            break;
        default:
            break;
    }
}

void UIIngameKeys::Update() {
    const int direction =
        (platform::Input::GetKey(Key::Right) ? 1 : 0) - (platform::Input::GetKey(Key::Left) ? 1 : 0);
    // Holding both keys also clears the time, so releasing one of them does not resume turning
    // until a new press.
    if (direction == 0) m_heldSince = -1;
    if (!CanAim()) return;
    const float dt = platform::Time::unscaledDeltaTime();
    float rate = platform::Input::stickX() * kStickSpeed;
    if (direction != 0 && m_heldSince >= 0 &&
        platform::Time::realtimeSinceStartup() - m_heldSince >= kRepeatDelay)
        rate += static_cast<float>(direction) *
                (platform::Input::GetKey(Key::Shift) ? kFineTurnSpeed : kTurnSpeed);
    if (rate != 0) Turn(rate * dt);
}
