/*
 * Chains the blast to its shake: the shake's end callback runs the caller's completion, then
 * finishes the effect.
 */
#include "effects/EffectBigBoomExplosion.h"

#include "effects/EffectShake.h"

namespace {
constexpr float kShakePower = 0.4f;
constexpr float kShakeTime = 0.3f;
}  // namespace

void EffectBigBoomExplosion::ShowEffect(std::function<void()> onComplete) {
    m_effectShake->PlayShakeLocalPosi(
        kShakePower, kShakeTime, [this, onComplete = std::move(onComplete)] { CallbackShake(onComplete); });
}

void EffectBigBoomExplosion::CallbackShake(std::function<void()> onComplete) {
    // A cancelled blast drops its completion and skips Finish().
    if (isCancelled()) return;
    if (onComplete) onComplete();
    Finish();
}
