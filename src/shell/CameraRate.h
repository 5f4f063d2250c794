#pragma once
// Fits the world camera to the screen's shape: on screens narrower than 9:16 the half-height
// grows (a / (16/9) x 6.4 for a = height / width), else it stays 6.4, so at least 7.2 x 12.8
// world units are always visible. Applied when the camera wakes and again after a resize.
#include "platform/Behaviour.h"
#include "platform/ListenerList.h"

class CameraRate : public platform::Behaviour {
public:
    static constexpr float kBaseHalfHeight = 6.4f;
    static constexpr float kBaseAspect = 1.7777778f;  // 16:9, height over width

    // The half-height for a screen of that aspect (height / width).
    static float GetOrthographicSize(float aspect);

    void Awake() override;
    void OnDestroy() override;

private:
    void Apply();
    platform::ListenerList<>::Id m_resizeId = 0;
};
