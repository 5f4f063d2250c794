#pragma once
// The physics world: a Box2D world with no gravity behind PhysicsBody and the colliders, driven by
// the frame loop (World::RunFrame calls Step, then DispatchContacts, once per fixed step).
//
// PhysicsWorld::Get() makes it on first use and installs it into the World; it outlives
// World::Reset() (bodies and colliders go with their nodes). Renew() swaps in a new Box2D world:
// Box2D keeps the history of a world (free lists of bodies, contacts and broad-phase proxies,
// and with them the order in which pairs are found and solved), so two rounds on one world play
// differently from the same start; a round starts on a renewed one.
//
// Order within a step:
//   1. pending changes: new, removed, switched or reshaped colliders and bodies
//   2. nodes to bodies: static colliders whose node moved, bodies whose node was moved by code,
//      layer changes
//   3. the simulation step; contacts are queued, nothing else changes
//   4. bodies to nodes: moving bodies write their position and rotation
// then DispatchContacts delivers the queue (see PhysicsTypes.h). Changes made in callbacks that
// need the simulation to be idle (a collider switched off) are applied before the next step or
// query; velocities are set at once.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/World.h"

namespace platform {

class Collider;
class PhysicsBody;
namespace detail {
class PhysicsCore;
}

class PhysicsWorld final : public IPhysicsSystem {
public:
    static PhysicsWorld& Get();
    // Makes this the World's physics again (after a test swapped in another one).
    void Install();

    void Step(float dt) override;
    void DispatchContacts() override;
    // Applies pending changes now; queries do this themselves.
    void Flush();
    // A new Box2D world, as if the process had just started. Bodies and colliders still alive
    // are built in it again at the next flush; contacts not yet delivered are dropped.
    void Renew();

    // Solver iterations per step (Box2D's usual 8 and 3).
    void SetIterations(int velocity, int position);

    // Figures for tests and measurements.
    int BodyCount() const;        // simulation bodies, the static ones of colliders included
    int ContactCount() const;     // pairs whose bounds overlap
    size_t QueuedEvents() const;  // contacts and trigger entries waiting for DispatchContacts

    detail::PhysicsCore& core() { return *m_core; }

private:
    PhysicsWorld();
    std::unique_ptr<detail::PhysicsCore> m_core;
};

}  // namespace platform
