/*
 * Loops the tutorial hand while its node is enabled: a sweep that steers the aim line, then a
 * fade-out, then the sweep again. OnEnable shows the line and starts Move, which awaits PlayEffect
 * and PlayHandsOut in turn; OnDisable stops it. Each phase is a linear 0 to 1 tween whose value
 * SetSweep or SetHandsOut turns into a pose. The line is re-aimed only during the sweep, from the
 * hand's position converted to world space.
 */
#include "guide/UIGuideAim.h"

#include <algorithm>

#include "motion/Tween.h"
#include "platform/Camera.h"
#include "platform/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {

using EASE = Util::EasingCurve::EASING_TYPE;

float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

}  // namespace

void UIGuideAim::OnEnable() {
    StopRoutine(m_coroutineMove);
    if (m_aimLine.show) m_aimLine.show();
    // The hand's screen position is read at once: lay the canvas out first.
    if (auto* canvas = platform::ui::Canvas::RootOf(node())) canvas->UpdateLayout();
    m_coroutineMove = StartRoutine(Move());
}

void UIGuideAim::OnDisable() {
    StopRoutine(m_coroutineMove);
}

// Has no exit of its own; it ends only when its routine is stopped.
platform::Routine UIGuideAim::Move() {
    while (true) {
        platform::Routine sweep = PlayEffect();
        co_await sweep;
        platform::Routine out = PlayHandsOut();
        co_await out;
    }
}

platform::Routine UIGuideAim::PlayEffect() {
    // Undoes the previous fade, which can leave the hand transparent and at twice its size.
    if (m_imgHands) m_imgHands->SetColor({1, 1, 1, 1});
    if (m_transHands) m_transHands->SetLocalScale({1, 1, 1});
    platform::Routine tween = Util::Tween::TweenFloat(0.f, 1.f, kPhaseTime, false, EASE::linear, {},
                                                      [this](float t) { SetSweep(t); });
    co_await tween;
}

platform::Routine UIGuideAim::PlayHandsOut() {
    platform::Routine tween = Util::Tween::TweenFloat(0.f, 1.f, kPhaseTime, false, EASE::linear, {},
                                                      [this](float t) { SetHandsOut(t); });
    co_await tween;
}

// The tilt goes from 15 degrees through 0 at t = 0.5 to -15. Without a height curve the hand moves
// level at kHandY.
void UIGuideAim::SetSweep(float t) {
    if (!m_transHands) return;
    const float c = Clamp01(curveHeight.length() ? curveHeight.Evaluate(t) : 0.f);
    const platform::Vec3 local = m_transHands->localPosition();
    m_transHands->SetLocalPosition({kSweepWidth * t + kSweepLeft, kBobHeight * c + kHandY, local.z});
    m_transHands->SetLocalRotationZ(15.f - 30.f * t);
    // Comes after the move, so the line points at the hand's new place.
    if (m_aimLine.aimAt) m_aimLine.aimAt(GetHandWorldPosition());
}

void UIGuideAim::SetHandsOut(float t) {
    // An empty curve falls back to plain t, and clamping keeps alpha within 0 to 1 and scale
    // within 1 to 2.
    const float c = Clamp01(curve.length() ? curve.Evaluate(t) : t);
    if (m_imgHands) m_imgHands->SetColor({1, 1, 1, 1 - c});
    if (m_transHands) m_transHands->SetLocalScale({1 + c, 1 + c, 1});
}

platform::Vec3 UIGuideAim::GetHandWorldPosition() const {
    if (!m_transHands) return {};
    // Interface nodes stand in screen pixels.
    const platform::Vec3 screen = m_transHands->position();
    const platform::Camera* camera = platform::Camera::main();
    // With no main camera the result is the zero vector, and SetSweep passes that on to aimAt.
    return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}) : platform::Vec3{};
}
