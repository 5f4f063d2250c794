#pragma once
// The full-screen black fade of scene changes, on real time (it runs while the game is paused).
//
// Fade-out over d seconds: the image is shown; each frame t += real frame time / d and its alpha
// is clamp(t, 0, 1), the first step taken at once; on the first frame with t >= 1 the alpha is
// exactly 1, and one frame later the listener is called; the image stays. Fade-in: the same with
// alpha 1 - t, ending at exactly 0; one frame later the listener is called, then the image is
// hidden. While shown the image takes every touch. Starting a fade stops the one running.
#include <cstdint>
#include <functional>

#include "platform/Behaviour.h"
#include "platform/Routine.h"

namespace platform::ui {
class Image;
}

class UIFadeOutIn : public platform::Behaviour {
public:
    platform::ui::Image* m_imgFade = nullptr;
    float m_fadeTime = 0.4f;  // seconds of each half of a fade-out-then-in

    void FadeOut(float duration, std::function<void()> onComplete);
    void FadeIn(float duration, std::function<void()> onComplete);
    // Out over m_fadeTime, then in over m_fadeTime, each with its own listener.
    void FadeOutIn(std::function<void()> onCompleteFadeOut, std::function<void()> onCompleteFadeIn);

    bool isFading() const { return m_coroutineFade.IsRunning(); }
    float alpha() const;

    void Awake() override;

private:
    platform::Routine Fade(bool out, float duration, std::function<void()> onComplete, uint64_t serial);
    platform::Routine FadeBoth(std::function<void()> onOut, std::function<void()> onIn);
    void SetAlpha(float alpha);

    platform::RoutineHandle m_coroutineFade;
    uint64_t m_fadeSerial = 0;  // tells a fade whether a newer one took over during its listener
};
