// Contacts: copied out of Box2D's callback during the step, delivered after it.
#include <algorithm>

#include "platform/Layers.h"
#include "platform/Node.h"
#include "platform/PhysicsCore.h"

namespace platform::detail {

bool PhysicsCore::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    const Collider* a = ColliderOf(fa);
    const Collider* b = ColliderOf(fb);
    return a && b && Layers::Collides(a->m_layer, b->m_layer);
}

void PhysicsCore::BeginContact(b2Contact* contact) {
    // Inside the step: copy, change nothing.
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider* a = ColliderOf(fa);
    Collider* b = ColliderOf(fb);
    if (!a || !b) return;
    QueuedContact& e = m_queue.emplace_back();
    e.a = a;
    e.b = b;
    e.trigger = fa->IsSensor() || fb->IsSensor();
    if (!e.trigger) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        e.pointCount = std::min(contact->GetManifold()->pointCount, 2);
        e.normal = {wm.normal.x, wm.normal.y};
        for (int i = 0; i < e.pointCount; ++i)
            e.points[i] = {{wm.points[i].x, wm.points[i].y}, wm.separations[i]};
    }
}

Vec3 PhysicsCore::PositionOf(Collider* c) {
    Node* n = c->node();
    uint64_t stamp = n->transformStamp();
    if (stamp != c->m_positionStamp) {
        c->m_position = n->position();
        c->m_positionStamp = stamp;
    }
    return c->m_position;
}

void PhysicsCore::MarkDuplicates() {
    // The same two colliders can begin touching more than once in a step (a collider made of
    // several pieces, a contact found again by the continuous solver): the first one counts.
    if (m_queue.size() < 2) return;
    m_pairKeys.clear();
    for (size_t i = 0; i < m_queue.size(); ++i) {
        auto x = reinterpret_cast<uintptr_t>(m_queue[i].a), y = reinterpret_cast<uintptr_t>(m_queue[i].b);
        m_pairKeys.push_back({std::min(x, y), std::max(x, y), i});
    }
    std::sort(m_pairKeys.begin(), m_pairKeys.end(), [](const PairKey& l, const PairKey& r) {
        if (l.lo != r.lo) return l.lo < r.lo;
        if (l.hi != r.hi) return l.hi < r.hi;
        return l.index < r.index;
    });
    for (size_t i = 1; i < m_pairKeys.size(); ++i)
        if (m_pairKeys[i].lo == m_pairKeys[i - 1].lo && m_pairKeys[i].hi == m_pairKeys[i - 1].hi)
            m_queue[m_pairKeys[i].index].duplicate = true;
}

void PhysicsCore::Dispatch() {
    if (m_queue.empty() || m_dispatching) return;
    m_dispatching = true;
    MarkDuplicates();
    // Callbacks cannot add entries (nothing begins outside a step), but they can empty them by
    // ending a collider's life, so every entry is read afresh.
    for (size_t i = 0; i < m_queue.size(); ++i) {
        if (m_queue[i].duplicate) continue;
        Deliver(i, true);
        Deliver(i, false);
    }
    m_queue.clear();
    m_dispatching = false;
}

namespace {

// Every enabled behaviour of the node, for as long as the node stays active and alive. The list
// is walked by index: a callback may add behaviours.
template <class F>
void SendTo(Node* target, F&& call) {
    const auto& list = target->behaviours();
    for (size_t k = 0; k < list.size(); ++k) {
        if (!target->activeInHierarchy() || target->IsDestroyed()) return;
        Behaviour* b = list[k].get();
        if (b->isActiveAndEnabled()) call(b);
    }
}

bool CanReceive(const Collider* self) {
    Node* n = self->node();
    if (!n || n->IsDestroyed() || !self->isActiveAndEnabled()) return false;
    const PhysicsBody* body = self->attachedBody();
    return !body || (body->simulated() && body->isActiveAndEnabled());
}

}  // namespace

void PhysicsCore::Deliver(size_t index, bool sideA) {
    const QueuedContact& e = m_queue[index];
    Collider* self = sideA ? e.a : e.b;
    Collider* other = sideA ? e.b : e.a;
    if (!self || !other || !CanReceive(self)) return;
    Node* node = self->node();
    Node* otherNode = other->node();
    Node* bodyNode = self->attachedBody() ? self->attachedBody()->node() : nullptr;
    if (bodyNode == node) bodyNode = nullptr;

    if (e.trigger) {
        TriggerEvent ev;
        ev.collider = other;
        ev.node = otherNode;
        ev.body = other->attachedBody();
        ev.ownCollider = self;
        ev.tag = otherNode->tag();
        ev.layer = otherNode->layer();
        ev.position = PositionOf(other);
        SendTo(node, [&](Behaviour* b) { b->OnTriggerEnter(ev); });
        if (bodyNode) SendTo(bodyNode, [&](Behaviour* b) { b->OnTriggerEnter(ev); });
        return;
    }
    Collision col;
    col.collider = other;
    col.node = otherNode;
    col.body = other->attachedBody();
    col.ownCollider = self;
    col.tag = otherNode->tag();
    col.layer = otherNode->layer();
    col.position = PositionOf(other);
    col.normal = sideA ? -e.normal : e.normal;  // the queue keeps it from a towards b
    col.pointCount = e.pointCount;
    for (int i = 0; i < e.pointCount; ++i) col.points[static_cast<size_t>(i)] = e.points[i];
    SendTo(node, [&](Behaviour* b) { b->OnCollisionEnter(col); });
    if (bodyNode) SendTo(bodyNode, [&](Behaviour* b) { b->OnCollisionEnter(col); });
}

}  // namespace platform::detail
