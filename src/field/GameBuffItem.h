#pragma once
// The scene object of a buff tile: a trigger that balls pass through. The field binds it to a
// record when the tile is placed and recycles it when the tile leaves (one object can show
// different tile types over a round).
//
// The field's side is here in full: binding (SetData shows the tile's picture and sets its tag),
// the trigger passing the tile to the field's listener, the gate exit link, the squash after a
// field move and the fade-out when the tile is removed. The per-type looks (pointers, laser beams,
// tornado pulse) and the ball's teleport through gates belong to the buff-tile behaviour and plug
// in at SetBuff and at the trigger handler.
#include <functional>
#include <memory>
#include <vector>

#include "platform/AnimationCurve.h"
#include "platform/Behaviour.h"
#include "platform/Lifetime.h"
#include "platform/Routine.h"
#include "tables/TileData.h"

namespace platform {
class Node;
class SpriteRenderer;
class BoxCollider;
struct TriggerEvent;
}  // namespace platform

class GameBuffItem : public platform::Behaviour {
public:
    using ActionCollisionBuff = std::function<void(const std::shared_ptr<GameBuffData>& buffData)>;

    // The physics tag of a tile type: its name for the direction-changing tiles, else "Untagged".
    static const char* GetTag(BUFF_TYPE type);

    void SetData(std::shared_ptr<GameBuffData> buffData, ActionCollisionBuff actionCollisionBuff);
    // For a gate entry: the scene object of its exit.
    void SetOutTransform(platform::Node* transOut);
    platform::Node* GetOutTransform() const { return m_transGateOut.get(); }
    // After the field moved: the squash.
    void SetNextRound();
    // The 0.3 s fade-out of a removed tile; onComplete runs at its end.
    void ShowHideEffect(std::function<void()> onComplete);
    bool IsHiding() const { return m_coroutineChangeColor.IsRunning(); }

    const std::shared_ptr<GameBuffData>& buffData() const { return m_buffData; }

    void OnTriggerEnter(const platform::TriggerEvent& other) override;
    void OnDisable() override;

    // Parts, wired by the template builder.
    platform::BoxCollider* m_boxCollider = nullptr;
    platform::Node* m_transRoot = nullptr;
    platform::SpriteRenderer* m_spriteRenerBuff = nullptr;
    std::vector<platform::SpriteRenderer*> m_arrayAllSpriteRenderer;
    platform::AnimationCurve m_curveMoveDown;

private:
    void SetBuff();
    platform::Routine MoveDownEffect();
    platform::Routine HideEffect(std::function<void()> onComplete);

    std::shared_ptr<GameBuffData> m_buffData;
    ActionCollisionBuff m_actionCollisionBuff;
    platform::Ref<platform::Node> m_transGateOut;
    platform::RoutineHandle m_coroutineChangeColor;
    platform::RoutineHandle m_coroutineMoveDown;
};
