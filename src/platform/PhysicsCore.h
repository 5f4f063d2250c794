#pragma once
// The Box2D side of the physics, shared by the physics sources of src/platform. Game code never
// includes this header (only src/platform sees Box2D).
//
// Bookkeeping: a PhysicsBody owns one b2Body; a collider owns its fixtures, hung on its body's
// b2Body or on a static b2Body of its own. Structural changes (fixtures made or destroyed, bodies
// switched or retyped) wait in dirty lists until Flush, which runs before every step and query,
// so they are never made while Box2D is inside a step. Contacts are copied out of the Box2D
// callback into a queue that Dispatch delivers after the step.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "platform/Collider.h"
#include "platform/PhysicsBody.h"
#include "platform/PhysicsTypes.h"

namespace platform::detail {

// 2D affine map: p' = [a c; b d] p + (tx, ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine2 Inverse() const;
    // The node's local-to-world map (position, rotation and the scale of the whole chain).
    static Affine2 OfNode(const Node* node);
    // The map from world space into a body frame at position p turned by angle (radians).
    static Affine2 IntoFrame(Vec2 p, float angle);
};

struct QueuedContact {
    Collider* a = nullptr;  // emptied when the collider goes away before delivery
    Collider* b = nullptr;
    bool trigger = false;
    bool duplicate = false;
    Vec2 normal;  // from a towards b
    int pointCount = 0;
    ContactPoint points[2];
};

class PhysicsCore final : public b2ContactListener, public b2ContactFilter {
public:
    PhysicsCore();
    ~PhysicsCore() override;

    b2World& world() { return m_world; }
    void SetIterations(int velocity, int position);
    int velocityIterations() const { return m_velocityIterations; }
    int positionIterations() const { return m_positionIterations; }
    // Hands every body and collider still registered here over to `fresh`, which builds them
    // anew at its next flush; this core is left empty (its world holds nothing the scene uses).
    void HandOver(PhysicsCore& fresh);

    void MarkDirty(Collider* collider);
    void MarkDirty(PhysicsBody* body);
    void Forget(Collider* collider);
    void Forget(PhysicsBody* body);

    // Pending changes, then nodes to bodies: what a query needs to see the scene as it is now.
    void Flush();
    void PrepareQuery();
    void Step(float dt);
    void Dispatch();
    size_t QueuedEvents() const { return m_queue.size(); }

    static Collider* ColliderOf(const b2Fixture* fixture) {
        return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
    }
    // A collider's node position, cached until its node moves.
    Vec3 PositionOf(Collider* collider);

    // b2ContactListener, b2ContactFilter: called by Box2D inside a step (or inside DestroyBody).
    void BeginContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    void ApplyBody(PhysicsBody* body);
    void CreateBody(PhysicsBody* body);
    void ApplyCollider(Collider* collider);
    bool BuildFixtures(Collider* collider, b2Body* target, const Affine2& toBody);
    void DestroyFixtures(Collider* collider);
    void ReleaseOwnBody(Collider* collider);
    void Refilter(Collider* collider);
    void RemoveFromList(PhysicsBody* body);
    void RemoveFromList(Collider* collider);
    void SyncFromNodes();
    void WriteBack();
    void MarkDuplicates();
    void Deliver(size_t index, bool sideA);

    b2World m_world;
    int m_velocityIterations = 8;
    int m_positionIterations = 3;
    std::vector<PhysicsBody*> m_bodies;         // every PhysicsBody with a b2Body
    std::vector<Collider*> m_ownBodyColliders;  // colliders on a static b2Body of their own
    std::vector<PhysicsBody*> m_dirtyBodies;
    std::vector<Collider*> m_dirtyColliders;
    std::vector<QueuedContact> m_queue;  // reused: no allocation once warm
    struct PairKey {
        uintptr_t lo, hi;
        size_t index;
    };
    std::vector<PairKey> m_pairKeys;
    uint64_t m_matrixVersion = 0;
    bool m_flushing = false;
    bool m_dispatching = false;
};

}  // namespace platform::detail
