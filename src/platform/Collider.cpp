/*
 * Tells the physics core when a collider's state changes; the setters only store the value and
 * mark the collider dirty, and the core does the rebuilding. Setting an equal value returns early
 * and causes no rebuild.
 */
#include "platform/Collider.h"

#include "platform/PhysicsCore.h"
#include "platform/PhysicsWorld.h"

namespace platform {
namespace {
detail::PhysicsCore& Core() {
    return PhysicsWorld::Get().core();
}
}  // namespace

Collider::~Collider() {
    Core().Forget(this);
}

void Collider::OnEnable() {
    Core().MarkDirty(this);
}
void Collider::OnDisable() {
    Core().MarkDirty(this);
}

void Collider::ShapeChanged() {
    // Before the collider is attached to a node there is no transform to place it with, so setters
    // only store their values.
    if (node()) Core().MarkDirty(this);
}

void Collider::SetOffset(Vec2 offset) {
    if (m_offset == offset) return;
    m_offset = offset;
    ShapeChanged();
}

void Collider::SetTrigger(bool trigger) {
    if (m_trigger == trigger) return;
    m_trigger = trigger;
    ShapeChanged();
}

void Collider::SetFriction(float friction) {
    if (m_friction == friction) return;
    m_friction = friction;
    ShapeChanged();
}

void Collider::SetRestitution(float restitution) {
    if (m_restitution == restitution) return;
    m_restitution = restitution;
    ShapeChanged();
}

}  // namespace platform
