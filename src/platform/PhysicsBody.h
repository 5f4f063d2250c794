#pragma once
// A physics body on a node: the node then moves with the simulation.
//
//   auto* body = ball->AddBehaviour<PhysicsBody>();   // dynamic by default
//   ball->AddBehaviour<CircleCollider>()->SetRadius(0.11f);
//   body->SetVelocity(direction * speed);
//
// Colliders on the node and its descendants belong to the nearest body above them; colliders
// with no body above them form static bodies of their own (bricks, walls).
//
// Sync with the node, once per step: a dynamic (or moving kinematic) body writes its position
// and rotation to its node after the step; a node moved by code (teleported) or a static body's
// node moved by a tween carries the body along before the next step, velocity unchanged.
// Scale comes from the nodes: a body under a scaled parent has scaled colliders.
//
// There is no gravity and no damping. Angles and angular velocities are in degrees.
#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/MathTypes.h"

class b2Body;

namespace platform {

class Collider;
namespace detail {
class PhysicsCore;
}

enum class BodyType : int32_t { Static, Kinematic, Dynamic };

class PhysicsBody final : public Behaviour {
public:
    PhysicsBody() = default;
    explicit PhysicsBody(BodyType type) : m_type(type) {}
    ~PhysicsBody() override;

    BodyType bodyType() const { return m_type; }
    void SetBodyType(BodyType type);

    // World units per second. Setting takes effect at once, also from a contact callback.
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    // A body that is not simulated does not move, collide or report contacts; its colliders
    // stay attached and come back with it.
    bool simulated() const { return m_simulated; }
    void SetSimulated(bool simulated);

    // Continuous collision against other moving bodies as well (against static colliders it is
    // always on).
    bool isBullet() const { return m_bullet; }
    void SetBullet(bool bullet);

    // Contacts never turn the body (balls keep their rotation).
    bool fixedRotation() const { return m_fixedRotation; }
    void SetFixedRotation(bool fixed);

    // The body's world position in the simulation (the node's position after each step).
    Vec2 position() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsCore;
    friend class Collider;

    BodyType m_type = BodyType::Dynamic;
    bool m_simulated = true;
    bool m_bullet = false;
    bool m_fixedRotation = false;
    Vec2 m_velocity;  // kept for a body not yet in the simulation
    float m_angularVelocity = 0;

    // Bookkeeping of the physics core.
    b2Body* m_body = nullptr;
    std::vector<Collider*> m_colliders;  // attached colliders
    int m_listIndex = -1;                // slot in the core's body list
    bool m_dirty = false;
    uint64_t m_syncedStamp = 0;  // node transform stamp the body was last synced with
    Vec3 m_syncedScale{1, 1, 1};
    Vec2 m_lastPosition;         // what the last sync wrote or read
    float m_lastAngle = 0;       // radians
    uint64_t m_parentStamp = 0;  // cache of the parent's inverse transform
    float m_parentInverse[6] = {1, 0, 0, 1, 0, 0};
};

}  // namespace platform
