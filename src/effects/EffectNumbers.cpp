/*
 * Runs two independent routines on the text node from the moment the effect is enabled, one for
 * the rise and one for the fade. The derived classes differ in the string they format and in
 * whether the fade also scales the text.
 */
#include "effects/EffectNumbers.h"

#include "motion/Move.h"
#include "motion/Tween.h"
#include "platform/Node.h"
#include "platform/TextRenderer.h"

namespace {
constexpr platform::Vec3 kRiseFrom{0, 0.2f, 0};
constexpr platform::Vec3 kRiseTo{0, 0.5f, 0};
constexpr float kRiseTime = 0.5f;
constexpr float kFadeDelay = 0.5f;
constexpr float kFadeTime = 0.4f;
}  // namespace

void EffectRisingText::OnEnable() {
    using Util::EasingCurve::EASING_TYPE;
    // m_text must be set by the time this runs, as it is used without a check.
    platform::Node* text = m_text->node();
    StartRoutine(Util::Move::MoveByTime(text, kRiseFrom, kRiseTo, false, kRiseTime, EASING_TYPE::linear));
    platform::TextRenderer* renderer = m_text;
    bool shrink = m_isShrink;
    // The fade waits until the rise is over. At 0.7 s, v is 0.5: half transparent and, for a
    // score, half size.
    StartRoutine(Util::Tween::TweenFloat(1.f, 0.f, kFadeTime, kFadeDelay, false, EASING_TYPE::linear, {},
                                         [renderer, text, shrink](float v) {
                                             renderer->SetAlpha(v);
                                             if (shrink) text->SetLocalScale({v, v, 1});
                                         }));
}

void EffectRisingText::SetText(const std::string& text) {
    m_text->SetText(text);
}

void EffectScore::SetData(int32_t score) {
    SetText(std::to_string(score));
}

void EffectReduceHp::SetData(int32_t hp) {
    SetText("-" + std::to_string(hp));
}
