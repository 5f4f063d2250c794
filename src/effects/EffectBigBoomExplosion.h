#pragma once
// The big-bomb blast ("EffectBigBoomExplosion"): a large burst whose root shakes itself locally
// (power 0.4 for 0.3 s); when the shake ends the completion runs and the blast is gone.
#include <functional>

#include "effects/EffectListed.h"

class EffectShake;

class EffectBigBoomExplosion : public EffectListed {
public:
    EffectShake* m_effectShake = nullptr;

    void ShowEffect(std::function<void()> onComplete);

private:
    void CallbackShake(std::function<void()> onComplete);
};
