#pragma once
// Colliders: the shapes of a node in the physics world (see ColliderShapes.h for circle, box
// and polygon). A collider belongs to the nearest PhysicsBody on its node or above it; without
// one it is a static collider that follows its node (a tween moving a brick row moves it).
//
// The shape is given in the node's local space: an offset plus the shape's size, so it follows
// the node's world position, rotation and scale, the scale of its parents included. A collider
// of a body on a child node keeps its place on the body as it was when it was attached.
//
// The collider's layer and tag are its node's (read when contacts are delivered). Changes of the
// shape, the trigger flag or the material take effect before the next step or query; switching
// the collider off and on (SetEnabled, or its node's active flag) works at any time, also from a
// contact callback.
//
// Contacts are delivered to the enabled behaviours of the collider's node and, when the body sits
// on another node, of the body's node; see PhysicsTypes.h.
#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/MathTypes.h"

class b2Body;
class b2Fixture;

namespace platform {

class PhysicsBody;
namespace detail {
class PhysicsCore;
}

// A collider's outline in its node's local space, before the node's transform.
struct LocalShape {
    bool circle = false;
    Vec2 center;               // circle
    float radius = 0;          // circle
    std::vector<Vec2> points;  // polygon, in order (either winding; concave outlines are split)
};

class Collider : public Behaviour {
public:
    ~Collider() override;

    Vec2 offset() const { return m_offset; }
    void SetOffset(Vec2 offset);

    // A trigger reports OnTriggerEnter and is passed through.
    bool isTrigger() const { return m_trigger; }
    void SetTrigger(bool trigger);

    // Friction 0 and restitution 1 make an elastic bounce with the speed kept; every impact
    // bounces, however slow. Of two colliders in contact the higher restitution and the
    // geometric mean of the frictions apply.
    float friction() const { return m_friction; }
    void SetFriction(float friction);
    float restitution() const { return m_restitution; }
    void SetRestitution(float restitution);

    // The body this collider is attached to in the simulation, or nullptr for a static collider
    // of its own or one not yet in the simulation.
    PhysicsBody* attachedBody() const { return m_body; }

    void OnEnable() override;
    void OnDisable() override;

    virtual LocalShape GetLocalShape() const = 0;

protected:
    Collider() = default;
    // Called by the shape setters: rebuild before the next step or query.
    void ShapeChanged();

private:
    friend class detail::PhysicsCore;

    Vec2 m_offset;
    bool m_trigger = false;
    float m_friction = 0.2f;
    float m_restitution = 0;

    // Bookkeeping of the physics core.
    std::vector<b2Fixture*> m_fixtures;
    PhysicsBody* m_body = nullptr;  // the body the fixtures hang on, when not m_ownBody
    b2Body* m_ownBody = nullptr;    // static body of a collider without a PhysicsBody
    int m_staticIndex = -1;         // slot in the core's list of own-body colliders
    bool m_dirty = false;
    bool m_shapeRefused = false;       // the last build was refused (logged once)
    int m_layer = 0;                   // the node's layer the fixtures were filtered with
    uint64_t m_builtStamp = 0;         // node transform stamp at the last build or move
    float m_linear[4] = {1, 0, 0, 1};  // shape matrix relative to the own body's frame
    uint64_t m_positionStamp = 0;      // cache of the node's world position for deliveries
    Vec3 m_position;
};

}  // namespace platform
