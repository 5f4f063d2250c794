#pragma once
// A one-off flash of a sprite: after `delay`, over `time` seconds of game time, its node's scale
// goes from `scaleFrom` to `scaleTo` (x and y, easeOutCubic) and its alpha from `alphaFrom` to
// `alphaTo` (easeInQuad); it then rests at the end values. Starts over whenever the node is shown.
#include "platform/Behaviour.h"

namespace platform {
class Renderer;
}

class EffectPulse : public platform::Behaviour {
public:
    EffectPulse(platform::Renderer* renderer, float delay, float time, float scaleFrom, float scaleTo,
                float alphaFrom, float alphaTo);

    void OnEnable() override;
    void Update() override;

private:
    void Apply(float p);

    platform::Renderer* m_renderer;
    float m_delay, m_time, m_scaleFrom, m_scaleTo, m_alphaFrom, m_alphaTo;
    float m_elapsed = 0;
};
