#pragma once
// Numbers over a brick: the points of a break ("EffectScore") and the hit points taken by the
// reduce-HP item ("EffectReduceHp"). The text rises in local coordinates from (0, 0.2) to
// (0, 0.5) over 0.5 s (linear); from 0.5 s, over 0.4 s, it fades out (the score also shrinks to
// nothing); the object is gone after 1 s (EffectAutoDestroy).
#include <cstdint>
#include <string>

#include "platform/Behaviour.h"

namespace platform {
class TextRenderer;
}

class EffectRisingText : public platform::Behaviour {
public:
    platform::TextRenderer* m_text = nullptr;

    void OnEnable() override;

protected:
    explicit EffectRisingText(bool isShrink) : m_isShrink(isShrink) {}
    void SetText(const std::string& text);

private:
    bool m_isShrink;
};

class EffectScore : public EffectRisingText {
public:
    EffectScore() : EffectRisingText(true) {}
    void SetData(int32_t score);
};

class EffectReduceHp : public EffectRisingText {
public:
    EffectReduceHp() : EffectRisingText(false) {}
    // Shows "-{hp}".
    void SetData(int32_t hp);
};
