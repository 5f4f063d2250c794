#pragma once
// One ball of the volley: a node on layer "ball" with a physics body, a circle collider and two
// sprites, made from the template "GameBallItem" by the ball volley.
//
// The physics reflects the ball; after every contact the ball restores its own speed, bends a
// nearly flat flight away from the axis, and resolves two simultaneous contacts on bricks of one
// row (or column) as a bounce off one flat face. Entering a direction tile (its trigger tag names
// the tile type) turns it; touching the floor ("end") or a saw ("sawtooth") switches its physics
// off and reports to the volley. Bricks take their damage from the contact themselves.
//
// The ball's tag records the gates it has passed (the gate tiles write it); the ball never
// changes it.
#include <array>
#include <functional>
#include <memory>

#include "field/IBallLook.h"
#include "platform/Behaviour.h"
#include "platform/Lifetime.h"
#include "platform/MathTypes.h"
#include "platform/Routine.h"

namespace platform {
class Node;
class PhysicsBody;
class CircleCollider;
class SpriteRenderer;
class Sprite;
struct Collision;
struct TriggerEvent;
}  // namespace platform

class GameBallItem : public platform::Behaviour, public IBallLook {
public:
    // The volley's landing handler: the ball and the x (world) of its first contact point.
    using OnCollisionEnd = std::function<void(GameBallItem* ball, float posiX)>;
    using OnCollisionSawtooth = std::function<void(GameBallItem* ball)>;

    // Size of the splash-ball look, world units.
    static constexpr float kSplashSpriteSize = 0.58f;

    // Stores the receivers; physics off; landing effect hidden; look refreshed.
    void Init(OnCollisionEnd onCollisionEnd, OnCollisionSawtooth onCollisionSawtooth);
    // Fires the ball: it keeps `speed` along `direction` (normalised) from now on.
    void ShotBall(platform::Vec2 direction, float speed);
    // The same direction at another speed.
    void ChangeSpeed(float speed);
    // Turns the flight by `degrees` (counter-clockwise), at the same speed.
    void Bend(float degrees);
    // Body simulated and collider enabled, or neither.
    void SetActivePhysics(bool isActive);
    // Look and collider size from the selected ball, or the splash look (see the .cpp).
    void SetBallSptite() override;

    // The flat-angle correction of a bounced velocity: a flight within atan(1/80) of an axis, or
    // exactly along it, is bent by atan(1/30) away from it. Returns a unit vector (or zero).
    platform::Vec2 GetBallDirection(platform::Vec2 velocity) const;
    // The double-contact rule for one contact of the current burst.
    void CheckMultiCollisiion(const platform::Collision& collision);

    platform::Vec2 direction() const { return m_direction; }
    float speed() const { return m_speed; }
    bool IsPhysicsActive() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnTriggerEnter(const platform::TriggerEvent& other) override;

    // Parts, wired by the template builder.
    platform::PhysicsBody* m_rigidbody2D = nullptr;
    platform::CircleCollider* m_circleCollider2D = nullptr;
    platform::Node* m_objArriveEffect = nullptr;
    platform::SpriteRenderer* m_spriteRendererBall = nullptr;
    platform::SpriteRenderer* m_spriteRendererBallEffect = nullptr;
    std::shared_ptr<const platform::Sprite> m_spriteSkillBall;

private:
    platform::Routine ResetCollision();
    void SetVelocity(platform::Vec2 velocity);

    float m_speed = 0;
    platform::Vec2 m_direction{0, 1};
    platform::Vec2 m_prev{0, 1};
    std::array<platform::Ref<platform::Node>, 2> m_arrayTransCollision;
    std::array<platform::Vec3, 2> m_arrayCollisionPosi{};  // world positions of the two touched objects
    int m_isCollisionCount = 0;
    platform::RoutineHandle m_coroutineResetCollision;
    OnCollisionEnd m_onCollisionEnd;
    OnCollisionSawtooth m_onCollisionSawtooth;
};
