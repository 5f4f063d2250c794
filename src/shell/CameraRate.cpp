/*
 * Keeps the sibling camera's half-height matched to the screen, from waking until the subscription
 * ends in OnDestroy.
 */
#include "shell/CameraRate.h"

#include "platform/Camera.h"
#include "platform/Node.h"
#include "platform/Screen.h"

float CameraRate::GetOrthographicSize(float aspect) {
    // At aspect 2.0 the half-height is 2 / 1.7778 x 6.4 = 7.2, which keeps the half-width at 7.2 /
    // 2 = 3.6.
    return aspect > kBaseAspect ? aspect / kBaseAspect * kBaseHalfHeight : kBaseHalfHeight;
}

void CameraRate::Awake() {
    Apply();
    m_resizeId = platform::Screen::onResize.Subscribe(this, [this] { Apply(); });
}

void CameraRate::OnDestroy() {
    platform::Screen::onResize.Unsubscribe(m_resizeId);
}

void CameraRate::Apply() {
    if (auto* camera = node()->GetBehaviour<platform::Camera>())
        camera->SetOrthographicSize(GetOrthographicSize(platform::Screen::aspect()));
}
