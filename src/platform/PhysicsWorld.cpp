/*
 * Forwards the World's physics calls to a detail::PhysicsCore, which does the simulation work. The
 * singleton is created and installed into the World on the first Get, and Renew is the one place
 * that replaces the core behind it.
 */
#include "platform/PhysicsWorld.h"

#include "platform/PhysicsCore.h"

namespace platform {

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed, like the World: behaviours torn down at exit still find it.
    static PhysicsWorld* instance = [] {
        auto* w = new PhysicsWorld();
        w->Install();
        return w;
    }();
    return *instance;
}

PhysicsWorld::PhysicsWorld() : m_core(std::make_unique<detail::PhysicsCore>()) {}

void PhysicsWorld::Install() {
    World::Get().SetPhysics(this);
}

void PhysicsWorld::Step(float dt) {
    m_core->Step(dt);
}
void PhysicsWorld::DispatchContacts() {
    m_core->Dispatch();
}
void PhysicsWorld::Flush() {
    m_core->Flush();
}
void PhysicsWorld::Renew() {
    auto fresh = std::make_unique<detail::PhysicsCore>();
    // A new core does not know the solver settings, so they are carried over before the swap.
    fresh->SetIterations(m_core->velocityIterations(), m_core->positionIterations());
    // HandOver needs both cores alive; the assignment below destroys the old one, so a reference
    // kept from core() ends here.
    m_core->HandOver(*fresh);
    m_core = std::move(fresh);
}
void PhysicsWorld::SetIterations(int velocity, int position) {
    m_core->SetIterations(velocity, position);
}
int PhysicsWorld::BodyCount() const {
    return m_core->world().GetBodyCount();
}
int PhysicsWorld::ContactCount() const {
    return m_core->world().GetContactCount();
}
size_t PhysicsWorld::QueuedEvents() const {
    return m_core->QueuedEvents();
}

}  // namespace platform
