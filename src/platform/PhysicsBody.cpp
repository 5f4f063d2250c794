/*
 * Each setter stores its value in the behaviour, so it survives without a b2Body. Velocities and
 * the bullet flag then go straight to the b2Body if there is one; type, simulation and fixed
 * rotation queue the body for the core's next Flush. Getters for motion prefer the live b2Body
 * over the stored value.
 */
#include "platform/PhysicsBody.h"

#include "platform/PhysicsCore.h"
#include "platform/PhysicsWorld.h"

namespace platform {
namespace {
detail::PhysicsCore& Core() {
    return PhysicsWorld::Get().core();
}
}  // namespace

PhysicsBody::~PhysicsBody() {
    Core().Forget(this);
}

void PhysicsBody::OnEnable() {
    Core().MarkDirty(this);
}
void PhysicsBody::OnDisable() {
    Core().MarkDirty(this);
}

void PhysicsBody::SetBodyType(BodyType type) {
    if (m_type == type) return;
    m_type = type;
    // Without a node there is nothing to queue; CreateBody reads m_type when the b2Body is made.
    if (node()) Core().MarkDirty(this);
}

Vec2 PhysicsBody::velocity() const {
    if (!m_body) return m_velocity;
    b2Vec2 v = m_body->GetLinearVelocity();
    return {v.x, v.y};
}

void PhysicsBody::SetVelocity(Vec2 velocity) {
    m_velocity = velocity;
    if (m_body) m_body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

float PhysicsBody::angularVelocity() const {
    // Box2D works in radians, the stored value is in degrees.
    return m_body ? m_body->GetAngularVelocity() * kRad2Deg : m_angularVelocity;
}

void PhysicsBody::SetAngularVelocity(float degreesPerSecond) {
    m_angularVelocity = degreesPerSecond;
    if (m_body) m_body->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void PhysicsBody::SetSimulated(bool simulated) {
    if (m_simulated == simulated) return;
    m_simulated = simulated;
    if (node()) Core().MarkDirty(this);
}

void PhysicsBody::SetBullet(bool bullet) {
    m_bullet = bullet;
    if (m_body) m_body->SetBullet(bullet);
}

void PhysicsBody::SetFixedRotation(bool fixed) {
    if (m_fixedRotation == fixed) return;
    m_fixedRotation = fixed;
    if (node()) Core().MarkDirty(this);
}

Vec2 PhysicsBody::position() const {
    if (m_body) {
        b2Vec2 p = m_body->GetPosition();
        return {p.x, p.y};
    }
    // Without a b2Body this is the last synced position, not a fresh read of the node.
    return m_lastPosition;
}

}  // namespace platform
