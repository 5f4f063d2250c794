#pragma once
// The one-cell square brick: the kind that carries break events. Besides the shared behaviour it
// shows the event mark, the bomb arrows, the laser frame and the saw, shapes its collider for the
// saw, plays the lock and key animation and, for lightning bricks, owns the lightning effect.
//
// Extra parts under Root/Center (the cell centre, (0, 0.32)): Event (m_spriteEvent), ArrowH and
// ArrowV, LaserEvent, Unlock, Key; on the brick node: Saw (m_objSawtooth, turned per saw event,
// with the "sawtooth" collider on its child at the cell edge).
#include <memory>
#include <vector>

#include "field/GameBrickItem.h"

namespace platform {
class BoxCollider;
}
class EffectLightning;

class GameSquareBrick : public GameBrickItem {
public:
    void SetData(std::shared_ptr<BaseBrickData> brickData,
                 ActionCollisionBlock actionCollisionBlock) override;
    void Unlock(const std::shared_ptr<BaseBrickData>& keyBrick) override;
    void StopUnlock() override;
    // Shows the lightning from this brick's cell to the targets.
    void ShowLightning(const std::vector<std::shared_ptr<BaseBrickData>>& targets);
    // True while a key flies towards this brick.
    bool IsUnlocking() const { return m_coroutineUnlock.IsRunning(); }

    void OnDisable() override;

    platform::BoxCollider* m_colliderBlock = nullptr;
    platform::SpriteRenderer* m_spriteEvent = nullptr;
    platform::Node* m_objArrowHorizontal = nullptr;
    platform::Node* m_objArrowVertical = nullptr;
    platform::Node* m_objEffectLaserEvent = nullptr;
    platform::Node* m_objSawtooth = nullptr;
    platform::Node* m_objUnlockEffect = nullptr;
    platform::Node* m_objKeyEffect = nullptr;
    EffectLightning* m_effectLightning = nullptr;

    // Collider offset and size of a square brick for an event (the saw side left free).
    struct ColliderBox {
        platform::Vec2 offset;
        platform::Vec2 size;
    };
    static ColliderBox GetColliderBox(BRICK_EVENT_TYPE eventType);
    // The saw's turn about z for a saw event (degrees).
    static float GetSawAngle(BRICK_EVENT_TYPE eventType);

private:
    void SetBrickEvent();
    void SetBombArrow(BRICK_EVENT_TYPE eventType);
    void SetSawTooth(BRICK_EVENT_TYPE eventType);
    void CreateLightning();
    void UnlockEnd();
    platform::Routine ShowUnlockEffect();

    platform::RoutineHandle m_coroutineUnlock;
    platform::RoutineHandle m_coroutineUnlockEffect;
};
