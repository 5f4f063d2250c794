#pragma once
// A background picture that covers the screen at any shape: it sits in a square whose side
// follows the screen's aspect a = height / width,
//   side = (a > 16/9 ? a / (16/9) : (16/9) / a) x 1280 x 1.1 canvas units,
// and the picture keeps its own shape inside that square (a portrait picture as tall as the
// square). Applied when activated and again after a resize.
//
// In column fit the square only follows screens taller than 16:9; on a wider screen it stays at
// the 9:16 size, so the picture stands behind the pillarboxed 9:16 column the interface uses
// (its amplifiers where the layout expects them) instead of being blown up to the width.
#include "platform/Behaviour.h"
#include "platform/ListenerList.h"

class UIBackground : public platform::Behaviour {
public:
    static constexpr float kBaseAspect = 1.7777778f;  // 16:9, height over width
    static constexpr float kReferenceHeight = 1280;
    static constexpr float kOverscan = 1.1f;

    enum class Fit { Cover, Column };

    // The square's side for a screen of that aspect (height / width).
    static float GetMaskSize(float aspect);
    static float GetMaskSize(float aspect, Fit fit);

    void SetFit(Fit fit);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();
    Fit m_fit = Fit::Cover;
    platform::ListenerList<>::Id m_resizeId = 0;
};
