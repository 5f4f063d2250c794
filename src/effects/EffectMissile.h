#pragma once
// A missile ("EffectMissile") flying from the broken brick's cell to its target brick, with the
// target's red mark ("EffectTarget") waiting at the target's cell until it lands. The path is a
// missile swerve (one unit back, two to a side) travelled at 4 field units per second; the
// missile turns along its direction of travel.
#include <functional>
#include <memory>

#include "effects/EffectListed.h"
#include "platform/MathTypes.h"
#include "platform/Routine.h"
#include "tables/TileData.h"

namespace platform {
class Node;
}

class EffectMissile : public EffectListed {
public:
    using OnArrive = std::function<void(std::shared_ptr<BaseBrickData>)>;

    platform::Node* m_transRoot = nullptr;  // the part that turns (the picture points up)
    platform::Ref<platform::Node> m_objTarget;

    // Flies from the node's local position to `targetPosi` (local); on arrival onComplete(target),
    // then mark and missile are gone.
    void ShowEffect(std::shared_ptr<BaseBrickData> target, platform::Vec3 targetPosi, platform::Node* mark,
                    OnArrive onComplete);
    void Cancel() override;

private:
    void OnChangePosi(platform::Vec3 p);
    void CallbackArrive(std::shared_ptr<BaseBrickData> target, OnArrive onComplete);
    void DestroyMark();

    platform::Vec3 m_prevPosi{};
};

// The target mark: a crosshair that turns slowly and breathes.
class EffectTarget : public platform::Behaviour {
public:
    void Update() override;

private:
    float m_time = 0;
};
