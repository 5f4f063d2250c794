#pragma once
// A start item's icon flying onto the field ("EffectStartItem"): it waits 0.2 s at `from`, grows
// 1 -> 3 over 0.4 s, then over 0.5 s flies to `to` (x and z straight, y easing out) while
// shrinking back to 1 ("gemstoneLanding" when the shrink ends), bounces 1 -> 1.2 -> 1 over
// 0.2 s, bursts into its sparkle and calls onComplete; it is gone one second later.
#include <array>
#include <functional>

#include "platform/Behaviour.h"
#include "platform/MathTypes.h"
#include "platform/Routine.h"
#include "tables/ItemTypes.h"

namespace platform {
class Node;
}

class EffectStartItem : public platform::Behaviour {
public:
    std::array<platform::Node*, 3> m_arrayIcon{};  // one per START_ITEM_TYPE
    platform::Node* m_objParticle = nullptr;

    // from and to are world positions.
    void ShowEffect(START_ITEM_TYPE type, platform::Vec3 from, platform::Vec3 to,
                    std::function<void()> onComplete);

private:
    platform::Routine MoveStartItem(platform::Vec3 from, platform::Vec3 to, std::function<void()> onComplete);
};
