/*
 * Plays a start item's whole flight as one routine, with stages that follow each other by awaiting
 * tweens. ShowEffect picks the icon and starts it; MoveStartItem moves and scales the effect's own
 * node, so icon and sparkle travel together. The completion runs about 1.3 s after the start, and
 * the node outlives it by a second.
 */
#include "effects/EffectStartItem.h"

#include "motion/EasingCurve.h"
#include "motion/Tween.h"
#include "platform/Node.h"
#include "shell/SoundFacade.h"

using platform::Vec3;
using Util::EasingCurve::EASING_TYPE;

void EffectStartItem::ShowEffect(START_ITEM_TYPE type, Vec3 from, Vec3 to, std::function<void()> onComplete) {
    m_objParticle->SetActive(false);
    // The type's number is the icon's index; a type outside the array shows no icon.
    for (size_t i = 0; i < m_arrayIcon.size(); ++i)
        m_arrayIcon[i]->SetActive(static_cast<int>(i) == static_cast<int>(type));
    StartRoutine(MoveStartItem(from, to, std::move(onComplete)));
}

platform::Routine EffectStartItem::MoveStartItem(Vec3 from, Vec3 to, std::function<void()> onComplete) {
    platform::Node* self = node();
    self->SetPosition(from);
    co_await platform::WaitSeconds(0.2f);
    co_await Util::Tween::TweenScale(self, {1, 1, 1}, {3, 3, 1}, 0.4f, EASING_TYPE::linear);
    // Started but not awaited, so the flight runs alongside the shrink below, which takes the same
    // 0.5 s. Halfway through, x has covered 50% of its way and y already 87.5%.
    StartRoutine(
        Util::Tween::TweenFloat(0.f, 1.f, 0.5f, false, EASING_TYPE::linear, {}, [self, from, to](float v) {
            float p = platform::Clamp01(v);
            self->SetPosition({platform::Lerp(from.x, to.x, p),
                               Util::EasingCurve::GetValue(from.y, to.y, p, EASING_TYPE::easeOutCubic),
                               platform::Lerp(from.z, to.z, p)});
        }));
    co_await Util::Tween::TweenScale(self, {3, 3, 1}, {1, 1, 1}, 0.5f, EASING_TYPE::linear);
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::gemstoneLanding);
    co_await Util::Tween::TweenScalePingPong(self, {1, 1, 1}, {1.2f, 1.2f, 1}, 0.2f, false,
                                             EASING_TYPE::linear);
    m_objParticle->SetActive(true);
    for (platform::Node* icon : m_arrayIcon) icon->SetActive(false);
    if (onComplete) onComplete();
    // Leaves the sparkle time to play before its node goes.
    co_await platform::WaitSeconds(1.f);
    self->Destroy();
}
