/*
 * Runs fades as routines that step the image's alpha once per frame. The public calls stop the
 * running routine, raise m_fadeSerial and start a new one; Fade does the stepping for both
 * directions, and FadeBoth chains two of them. The serial lets a routine notice, after its
 * listener returns, that the listener has started another fade.
 */
#include "shell/UIFadeOutIn.h"

#include <limits>

#include "platform/Node.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"

using platform::NextFrame;
using platform::Routine;

void UIFadeOutIn::Awake() {
    if (m_imgFade) m_imgFade->node()->SetActive(false);
}

// A hidden or absent image counts as 0, whatever alpha its colour still holds.
float UIFadeOutIn::alpha() const {
    if (!m_imgFade || !m_imgFade->node()->activeSelf()) return 0;
    return m_imgFade->color().a;
}

void UIFadeOutIn::SetAlpha(float alpha) {
    if (m_imgFade) m_imgFade->SetColor({0, 0, 0, alpha});
}

void UIFadeOutIn::FadeOut(float duration, std::function<void()> onComplete) {
    StopRoutine(m_coroutineFade);
    m_coroutineFade = StartRoutine(Fade(true, duration, std::move(onComplete), ++m_fadeSerial));
}

void UIFadeOutIn::FadeIn(float duration, std::function<void()> onComplete) {
    StopRoutine(m_coroutineFade);
    m_coroutineFade = StartRoutine(Fade(false, duration, std::move(onComplete), ++m_fadeSerial));
}

void UIFadeOutIn::FadeOutIn(std::function<void()> onCompleteFadeOut, std::function<void()> onCompleteFadeIn) {
    StopRoutine(m_coroutineFade);
    // Raised before the routine starts, so that FadeBoth reads its own number; both halves share
    // it.
    ++m_fadeSerial;
    m_coroutineFade = StartRoutine(FadeBoth(std::move(onCompleteFadeOut), std::move(onCompleteFadeIn)));
}

Routine UIFadeOutIn::FadeBoth(std::function<void()> onOut, std::function<void()> onIn) {
    const uint64_t serial = m_fadeSerial;
    Routine out = Fade(true, m_fadeTime, std::move(onOut), serial);
    co_await out;
    // If the fade-out's listener started another fade, the second half is dropped instead of
    // competing for the image.
    if (serial != m_fadeSerial) co_return;
    Routine in = Fade(false, m_fadeTime, std::move(onIn), serial);
    co_await in;
}

Routine UIFadeOutIn::Fade(bool out, float duration, std::function<void()> onComplete, uint64_t serial) {
    if (m_imgFade) m_imgFade->node()->SetActive(true);
    float t = 0;
    while (true) {
        // A duration of 0 or less gives an infinite step, so the loop ends on its first pass and
        // the final alpha is set at once. With 0.4 s and frames of 0.1 s, t goes through about
        // 0.25, 0.5 and 0.75 before it reaches 1.
        float step = duration > 0 ? platform::Time::unscaledDeltaTime() / duration
                                  : std::numeric_limits<float>::infinity();
        t += step;
        if (t >= 1) break;
        SetAlpha(out ? platform::Clamp01(t) : 1 - platform::Clamp01(t));
        co_await NextFrame();
    }
    SetAlpha(out ? 1.f : 0.f);
    co_await NextFrame();
    if (onComplete) onComplete();
    // A listener that started another fade leaves the image to it.
    if (!out && m_imgFade && serial == m_fadeSerial) m_imgFade->node()->SetActive(false);
}
