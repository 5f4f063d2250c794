/*
 * Computes scale and alpha afresh from the elapsed time on each update, with no routine to stop or
 * restart. OnEnable resets the clock and Update feeds the clamped progress to Apply.
 */
#include "effects/EffectPulse.h"

#include "motion/EasingCurve.h"
#include "platform/Node.h"
#include "platform/Renderer.h"
#include "platform/Time.h"

EffectPulse::EffectPulse(platform::Renderer* renderer, float delay, float time, float scaleFrom,
                         float scaleTo, float alphaFrom, float alphaTo)
    : m_renderer(renderer),
      m_delay(delay),
      m_time(time),
      m_scaleFrom(scaleFrom),
      m_scaleTo(scaleTo),
      m_alphaFrom(alphaFrom),
      m_alphaTo(alphaTo) {}

void EffectPulse::OnEnable() {
    m_elapsed = 0;
    // Puts the start values on at once, so a node shown again does not keep its old end values
    // until the next update.
    Apply(0);
}

void EffectPulse::Update() {
    m_elapsed += platform::Time::deltaTime();
    // With delay 0.05 and time 0.4, 0.25 s gives p = 0.5. During the delay p is negative and is
    // clamped to 0; a time of zero goes straight to the end values.
    float p = m_time > 0 ? (m_elapsed - m_delay) / m_time : 1.f;
    Apply(platform::Clamp01(p));
}

void EffectPulse::Apply(float p) {
    using Util::EasingCurve::EaseInQuad;
    using Util::EasingCurve::EaseOutCubic;
    float s = EaseOutCubic(m_scaleFrom, m_scaleTo, p);
    node()->SetLocalScale({s, s, 1});
    // The flash holds its brightness first and fades towards the end.
    if (m_renderer) m_renderer->SetAlpha(EaseInQuad(m_alphaFrom, m_alphaTo, p));
}
