#pragma once
// The scene object of a buff tile: a trigger that balls pass through. The field binds it to a
// record when the tile is placed and recycles it when the tile leaves, so one object can show
// different tile types over a round: every SetData shows the bound type and hides the rest.
//
// Looks by type: add-ball tiles turn a ring, the random tiles' pointers follow the round's
// shared angles (random90, random360) every frame so they always show where a ball entering now
// would go, line lasers carry their beam (an EffectLaser sized to the field's edges, flashed by
// every ball), the circle laser pulses, gates and the splash tiles show their own parts.
//
// A ball entering the trigger is first reported to the field's listener (the round acts per type
// and decides when the tile is used up), then the tile acts on the ball itself: a gate entry sends
// it to its exit (once per gate colour, recorded in the ball's tag, see BuffGate.h) and a
// splash-ball tile puts it on layer "ballSplash". The direction tiles turn the ball through their
// tag, which the ball reads.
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
class EffectLaser;

class GameBuffItem : public platform::Behaviour {
public:
    using ActionCollisionBuff = std::function<void(const std::shared_ptr<GameBuffData>& buffData)>;

    // The physics tag of a tile type: its name for the direction-changing tiles, else "Untagged".
    static const char* GetTag(BUFF_TYPE type);
    // The four lasers whose beam runs along lines (not LASER_CIRCLE).
    static bool IsLineLaser(BUFF_TYPE type);

    // Binds the record and listener and shows the record's type.
    void SetData(std::shared_ptr<GameBuffData> buffData, ActionCollisionBuff actionCollisionBuff);
    // For a gate entry: the scene object of its exit.
    void SetOutTransform(platform::Node* transOut);
    platform::Node* GetOutTransform() const { return m_transGateOut.get(); }
    // After the field moved: the beam follows the new cell, then the squash.
    void SetNextRound();
    // The 0.3 s fade-out of a removed tile; onComplete runs at its end.
    void ShowHideEffect(std::function<void()> onComplete);
    bool IsHiding() const { return m_coroutineChangeColor.IsRunning(); }
    bool IsTornadoPulsing() const { return m_coroutineTornado.IsRunning(); }

    const std::shared_ptr<GameBuffData>& buffData() const { return m_buffData; }
    EffectLaser* effectLaser() const { return m_effectLaser.get(); }

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(const platform::TriggerEvent& other) override;
    void OnDisable() override;

    // Parts, wired by the template builder (BuffTemplate.cpp).
    platform::BoxCollider* m_boxCollider = nullptr;
    platform::Node* m_transRoot = nullptr;
    platform::SpriteRenderer* m_spriteRenerBuff = nullptr;
    platform::Node* m_objAddBallRotation = nullptr;
    platform::Node* m_objSplash = nullptr;
    platform::Node* m_transCannon = nullptr;
    platform::Node* m_transAim90 = nullptr;
    platform::Node* m_objBar = nullptr;  // kept hidden
    platform::Node* m_transTornadoEffect = nullptr;
    platform::SpriteRenderer* m_spriteRendererEffectTornado = nullptr;
    platform::Node* m_objLaser = nullptr;
    platform::Node* m_objLaserVertical = nullptr;
    platform::Node* m_objLaserHorizontal = nullptr;
    platform::Node* m_objGate = nullptr;
    platform::SpriteRenderer* m_spriteRendererGate = nullptr;
    platform::Node* m_objSkillBall = nullptr;
    std::vector<platform::SpriteRenderer*> m_arrayAllSpriteRenderer;
    platform::AnimationCurve m_curveMoveDown;

private:
    void SetBuff();
    void LoadLaserEffect();
    void DestroyLaserEffect();
    void PlayTornadoEffect();
    void Teleport(platform::Node* ball);
    void SetSplashBall(platform::Node* ball);
    platform::Routine ChangeAim();
    platform::Routine MoveDownEffect();
    platform::Routine HideEffect(std::function<void()> onComplete);

    std::shared_ptr<GameBuffData> m_buffData;
    ActionCollisionBuff m_actionCollisionBuff;
    platform::Ref<platform::Node> m_transGateOut;
    platform::Ref<EffectLaser> m_effectLaser;
    platform::RoutineHandle m_coroutineAim;
    platform::RoutineHandle m_coroutineTornado;
    platform::RoutineHandle m_coroutineChangeColor;
    platform::RoutineHandle m_coroutineMoveDown;
};
