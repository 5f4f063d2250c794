/*
 * Slides a tilted band across a clipped child of the target, one sweep for each Play(). Attach
 * builds the clip, its mask and the hidden band; Sweep then moves the band frame by frame.
 */
#include "screens/round/UIShineEffect.h"

#include "platform/Node.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

using namespace platform;

UIShineEffect* UIShineEffect::Attach(Node* target) {
    Node* clip = ui::MakeStretch("Shine", target);
    clip->AddBehaviour<ui::RectMask>();
    auto* shine = clip->AddBehaviour<UIShineEffect>();
    ui::Image* band = ui::MakeImage(clip, "Band", "", {34, 260});
    band->SetColor({1, 1, 1, 0.45f});
    band->SetRaycastTarget(false);
    band->node()->SetLocalRotationZ(-30);
    band->node()->SetActive(false);
    shine->m_band = band->node();
    return shine;
}

void UIShineEffect::Play() {
    if (!isActiveAndEnabled()) return;
    StopRoutine(m_coroutineShine);
    // The old sweep is stopped first, or two routines would move and hide the same band.
    m_coroutineShine = StartRoutine(Sweep());
}

void UIShineEffect::OnDisable() {
    if (m_band) m_band->SetActive(false);
}

Routine UIShineEffect::Sweep() {
    auto* rect = ui::RectTransform::Of(node());
    // The 40 extra units start and end the band's centre beyond the edges: a width of 200 gives
    // -140 to 140.
    const float half = rect ? rect->size().x * 0.5f + 40 : 100;
    auto* band = ui::RectTransform::Of(m_band);
    m_band->SetActive(true);
    float t = 0;
    while (t < 1) {
        if (band) band->SetAnchoredPosition({-half + 2 * half * t, 0});
        co_await NextFrame();
        t += Time::unscaledDeltaTime() / kSweepSeconds;
    }
    m_band->SetActive(false);
}
