/*
 * Keeps a Box2D world and the node tree in agreement, in both directions. Marked bodies and
 * colliders wait in dirty lists until they are turned into b2Body objects and fixtures, bodies
 * before colliders. A step then carries moved nodes into the world, simulates, and writes the
 * results back to the nodes. Transform stamps on both sides tell a node moved by code from one the
 * simulation moved itself. The lists of live bodies and of static colliders store each element's
 * slot in the element, so every entry and exit has to keep the two in step.
 */
#include "platform/PhysicsCore.h"

#include <algorithm>
#include <cmath>

#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PhysicsPolygon.h"

namespace platform::detail {
namespace {

b2BodyType ToBox2D(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            break;
    }
    // Reached by Dynamic and by a value outside the enum, so every input gives a type.
    return b2_dynamicBody;
}

// Both the body's own switch and the state of its behaviour count; creation and later updates ask
// the same question here.
bool WantsSimulation(const PhysicsBody* body) {
    return body->simulated() && body->isActiveAndEnabled();
}

std::string NodeName(const Collider* c) {
    return c->node() ? "'" + c->node()->name() + "'" : "(detached)";
}

// Box2D turns a polygon it cannot use into a 2 x 2 box; pieces too small for it are refused here.
bool UsablePiece(const std::vector<Vec2>& piece) {
    if (piece.size() < 3 || piece.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
    // The area is signed, so a piece wound the other way is refused too. With a slop of 0.005 the
    // area must exceed 0.0001.
    if (PhysicsPolygon::SignedArea(piece) <= 4 * b2_linearSlop * b2_linearSlop) return false;
    // The modulo closes the outline: the last vertex is also measured against the first.
    for (size_t i = 0; i < piece.size(); ++i)
        if ((piece[i] - piece[(i + 1) % piece.size()]).Length() <= b2_linearSlop) return false;
    return true;
}

}  // namespace

// A map squashed flat has no inverse; then only the translation is undone, which avoids dividing
// by zero. Otherwise, scale 2 with tx 4 gives scale 0.5 with tx -2, so world x 10 goes back to 3.
Affine2 Affine2::Inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {1, 0, 0, 1, -tx, -ty};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// The images of the origin and the two unit points fix the whole map: subtracting the origin's
// image leaves the columns (a, b) and (c, d). Depth is dropped.
Affine2 Affine2::OfNode(const Node* node) {
    Vec3 o = node->TransformPoint({0, 0, 0});
    Vec3 x = node->TransformPoint({1, 0, 0});
    Vec3 y = node->TransformPoint({0, 1, 0});
    return {x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y, o.x, o.y};
}

// Only position and rotation are taken out, so any scale stays in what is multiplied on the right.
// For p (2, 0) and a quarter turn, world point (2, 3) becomes (3, 0): it lies along the body's own
// x axis.
Affine2 Affine2::IntoFrame(Vec2 p, float angle) {
    float cs = std::cos(angle), sn = std::sin(angle);
    // Rotation by -angle after moving p to the origin.
    return {cs, -sn, sn, cs, -(cs * p.x + sn * p.y), -(-sn * p.x + cs * p.y)};
}

PhysicsCore::PhysicsCore() : m_world(b2Vec2(0, 0)) {
    m_world.SetContactListener(this);
    m_world.SetContactFilter(this);
    m_world.SetContinuousPhysics(true);
    m_queue.reserve(256);
    m_pairKeys.reserve(256);
    // Taken as the starting point, so Flush refilters only after the layer matrix changes from
    // here on.
    m_matrixVersion = Layers::MatrixVersion();
}

PhysicsCore::~PhysicsCore() {
    // The world (and every body in it) goes with this object; behaviours still pointing at it are
    // detached first so that nothing dangles.
    for (PhysicsBody* b : m_bodies) b->m_body = nullptr;
    for (Collider* c : m_ownBodyColliders) c->m_ownBody = nullptr;
    // The world is a member and is destroyed after this destructor's body has run; cleared
    // pointers keep it from calling into a half destroyed core.
    m_world.SetContactListener(nullptr);
    m_world.SetContactFilter(nullptr);
}

// Constant time, but the order changes: the last body fills the gap. Removing B from A, B, C, D
// leaves A, D, C, with D's index set to 1. A body not in the list is ignored.
void PhysicsCore::RemoveFromList(PhysicsBody* b) {
    if (b->m_listIndex < 0) return;
    auto i = static_cast<size_t>(b->m_listIndex);
    m_bodies[i] = m_bodies.back();
    m_bodies[i]->m_listIndex = b->m_listIndex;
    m_bodies.pop_back();
    // Must come last: when b is itself the back element, the assignment above has just written its
    // old index again.
    b->m_listIndex = -1;
}

void PhysicsCore::RemoveFromList(Collider* c) {
    if (c->m_staticIndex < 0) return;
    auto i = static_cast<size_t>(c->m_staticIndex);
    m_ownBodyColliders[i] = m_ownBodyColliders.back();
    m_ownBodyColliders[i]->m_staticIndex = c->m_staticIndex;
    m_ownBodyColliders.pop_back();
    c->m_staticIndex = -1;
}

// Zero and negative counts become 1, so the solver makes at least one pass of each kind.
void PhysicsCore::SetIterations(int velocity, int position) {
    m_velocityIterations = std::max(1, velocity);
    m_positionIterations = std::max(1, position);
}

void PhysicsCore::HandOver(PhysicsCore& fresh) {
    // Pending flags first, so that MarkDirty on the fresh core takes every object exactly once.
    for (PhysicsBody* b : m_dirtyBodies)
        if (b) b->m_dirty = false;
    for (Collider* c : m_dirtyColliders)
        if (c) c->m_dirty = false;
    // Box2D pointers are dropped here, not destroyed: they belong to this world and go with it.
    // Position is not saved, because CreateBody reads it from the node again.
    for (PhysicsBody* b : m_bodies) {
        for (Collider* c : b->m_colliders) {
            c->m_fixtures.clear();
            c->m_body = nullptr;
            fresh.MarkDirty(c);
        }
        b->m_colliders.clear();
        // The body is made again from these: keep what the simulation had reached.
        const b2Vec2 v = b->m_body->GetLinearVelocity();
        b->m_velocity = {v.x, v.y};
        b->m_angularVelocity = b->m_body->GetAngularVelocity() * kRad2Deg;
        b->m_body = nullptr;
        b->m_listIndex = -1;
        fresh.MarkDirty(b);
    }
    for (Collider* c : m_ownBodyColliders) {
        c->m_fixtures.clear();
        c->m_ownBody = nullptr;
        c->m_staticIndex = -1;
        fresh.MarkDirty(c);
    }
    // Picks up objects that were pending but never built. Those already handed over above carry
    // the dirty flag again, so MarkDirty skips them.
    for (PhysicsBody* b : m_dirtyBodies)
        if (b) fresh.MarkDirty(b);
    for (Collider* c : m_dirtyColliders)
        if (c) fresh.MarkDirty(c);
    m_bodies.clear();
    m_ownBodyColliders.clear();
    m_dirtyBodies.clear();
    m_dirtyColliders.clear();
    // Contacts not yet delivered are dropped.
    m_queue.clear();
}

// The flag keeps a collider in the list once, so several changes before a flush cost one rebuild.
void PhysicsCore::MarkDirty(Collider* c) {
    if (c->m_dirty) return;
    c->m_dirty = true;
    m_dirtyColliders.push_back(c);
}

void PhysicsCore::MarkDirty(PhysicsBody* b) {
    if (b->m_dirty) return;
    b->m_dirty = true;
    m_dirtyBodies.push_back(b);
}

// The slot in the dirty list is emptied, not erased, since Flush walks that list by index. Queued
// contacts are emptied for the same reason: Dispatch may be in the middle of them.
void PhysicsCore::Forget(Collider* c) {
    if (c->m_dirty)
        std::replace(m_dirtyColliders.begin(), m_dirtyColliders.end(), c, static_cast<Collider*>(nullptr));
    c->m_dirty = false;
    DestroyFixtures(c);
    ReleaseOwnBody(c);
    for (QueuedContact& e : m_queue) {
        if (e.a == c) e.a = nullptr;
        if (e.b == c) e.b = nullptr;
    }
}

void PhysicsCore::Forget(PhysicsBody* b) {
    if (b->m_dirty)
        std::replace(m_dirtyBodies.begin(), m_dirtyBodies.end(), b, static_cast<PhysicsBody*>(nullptr));
    b->m_dirty = false;
    // Its colliders lose their fixtures with the b2Body; those that live on become static.
    for (Collider* c : b->m_colliders) {
        // Cleared before DestroyBody frees the fixtures; a handle kept here would be destroyed a
        // second time when the collider is rebuilt.
        c->m_fixtures.clear();
        c->m_body = nullptr;
        MarkDirty(c);
    }
    b->m_colliders.clear();
    if (b->m_body) {
        m_world.DestroyBody(b->m_body);
        b->m_body = nullptr;
        RemoveFromList(b);
    }
}

// Does nothing while already flushing or while the world is inside a step; the lists then keep
// their entries for a later call.
void PhysicsCore::Flush() {
    if (m_flushing || m_world.IsLocked()) return;
    m_flushing = true;
    // Bodies first: a collider looks for its body's b2Body.
    for (size_t i = 0; i < m_dirtyBodies.size(); ++i) {
        PhysicsBody* b = m_dirtyBodies[i];
        if (!b) continue;
        b->m_dirty = false;
        ApplyBody(b);
    }
    m_dirtyBodies.clear();
    // The size is read afresh each round because CreateBody can append colliders. The flag is
    // cleared before the call, so a collider whose body is created on its own behalf can be marked
    // again and is then rebuilt in this same loop.
    for (size_t i = 0; i < m_dirtyColliders.size(); ++i) {
        Collider* c = m_dirtyColliders[i];
        if (!c) continue;
        c->m_dirty = false;
        ApplyCollider(c);
    }
    m_dirtyColliders.clear();
    // Box2D keeps its earlier filtering decision for contacts that already exist; Refilter makes
    // it ask ShouldCollide again under the new matrix.
    if (m_matrixVersion != Layers::MatrixVersion()) {
        m_matrixVersion = Layers::MatrixVersion();
        for (b2Body* body = m_world.GetBodyList(); body; body = body->GetNext())
            for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    }
    m_flushing = false;
}

void PhysicsCore::PrepareQuery() {
    Flush();
    // Inside a step bodies cannot be moved, so the query then sees the world as it stands.
    if (!m_world.IsLocked()) SyncFromNodes();
}

void PhysicsCore::CreateBody(PhysicsBody* b) {
    Node* n = b->node();
    Vec3 p = n->position();
    float angle = n->rotationZ() * kDeg2Rad;
    b2BodyDef def;
    def.type = ToBox2D(b->m_type);
    def.position.Set(p.x, p.y);
    def.angle = angle;
    // The velocity stored on the behaviour is what a body starts with, whether it was set before
    // creation or saved by HandOver.
    def.linearVelocity.Set(b->m_velocity.x, b->m_velocity.y);
    def.angularVelocity = b->m_angularVelocity * kDeg2Rad;
    def.bullet = b->m_bullet;
    def.fixedRotation = b->m_fixedRotation;
    def.enabled = WantsSimulation(b);
    def.userData.pointer = reinterpret_cast<uintptr_t>(b);
    b->m_body = m_world.CreateBody(&def);
    b->m_listIndex = static_cast<int>(m_bodies.size());
    m_bodies.push_back(b);
    // Recording the stamp and pose now keeps the next SyncFromNodes from taking the new body for
    // one moved by code.
    b->m_syncedStamp = n->transformStamp();
    b->m_syncedScale = n->lossyScale();
    b->m_lastPosition = {p.x, p.y};
    b->m_lastAngle = angle;
    // Colliders below that were static until now move onto the body.
    std::vector<Collider*> below;
    n->GetBehavioursInChildren<Collider>(below, true);
    // A collider under a nested body finds that one first and is left alone; one attached to a
    // body further up is taken over.
    for (Collider* c : below)
        if (c->m_body != b && c->isActiveAndEnabled() && c->node()->GetBehaviourInParent<PhysicsBody>() == b)
            MarkDirty(c);
}

// A body on an inactive node gets no b2Body yet. An existing one is changed in place, so its
// fixtures survive a change of type or a spell of being disabled.
void PhysicsCore::ApplyBody(PhysicsBody* b) {
    Node* n = b->node();
    if (!n) return;
    if (!b->m_body) {
        if (n->activeInHierarchy()) CreateBody(b);
        return;
    }
    b2Body* body = b->m_body;
    if (body->GetType() != ToBox2D(b->m_type)) body->SetType(ToBox2D(b->m_type));
    body->SetBullet(b->m_bullet);
    body->SetFixedRotation(b->m_fixedRotation);
    bool want = WantsSimulation(b);
    if (body->IsEnabled() != want) body->SetEnabled(want);
}

// Every call rebuilds from nothing and ends in one of three states: no fixtures, fixtures on the
// nearest body above, or fixtures on a static body of its own. That static body is reused when the
// collider stays in the last state.
void PhysicsCore::ApplyCollider(Collider* c) {
    Node* n = c->node();
    DestroyFixtures(c);
    if (!n || !c->isActiveAndEnabled()) {
        ReleaseOwnBody(c);
        return;
    }
    c->m_layer = n->layer();
    if (!Layers::IsValid(c->m_layer))
        Log::Warning("Physics: collider on " + NodeName(c) + " has layer " + std::to_string(c->m_layer) +
                     ", outside 0.." + std::to_string(Layers::kCount - 1) + "; it collides with nothing");
    c->m_builtStamp = n->transformStamp();
    if (PhysicsBody* target = n->GetBehaviourInParent<PhysicsBody>()) {
        ReleaseOwnBody(c);
        if (!target->m_body) CreateBody(target);
        Node* bn = target->node();
        // Collider space to world, then world to body frame. Box2D bodies have no scale, so it
        // must end up in the shape: for a body at (3, 0) with scale 2, a child collider at local
        // (1, 0) sits at world (5, 0) and lands at (2, 0).
        Affine2 toBody =
            Affine2::IntoFrame(bn->position().xy(), bn->rotationZ() * kDeg2Rad) * Affine2::OfNode(n);
        // Attached before the fixtures are built, so a collider whose shape is refused is still
        // found and tried again when the body's scale changes.
        c->m_body = target;
        target->m_colliders.push_back(c);
        BuildFixtures(c, target->m_body, toBody);
        return;
    }
    Affine2 world = Affine2::OfNode(n);
    // The angle is that of the transformed x axis. With a quarter turn and scale 2, (a, b) is (0,
    // 2) and the angle 90 degrees; toBody is then a plain scale of 2.
    float angle = std::atan2(world.b, world.a);
    Affine2 toBody = Affine2::IntoFrame({world.tx, world.ty}, angle) * world;
    if (!c->m_ownBody) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(world.tx, world.ty);
        def.angle = angle;
        c->m_ownBody = m_world.CreateBody(&def);
        c->m_staticIndex = static_cast<int>(m_ownBodyColliders.size());
        m_ownBodyColliders.push_back(c);
    } else {
        c->m_ownBody->SetTransform(b2Vec2(world.tx, world.ty), angle);
    }
    // What is left once position and angle are removed; SyncFromNodes compares against it to tell
    // a move from a change of shape. The translation is zero here and needs no storing.
    c->m_linear[0] = toBody.a;
    c->m_linear[1] = toBody.b;
    c->m_linear[2] = toBody.c;
    c->m_linear[3] = toBody.d;
    BuildFixtures(c, c->m_ownBody, toBody);
}

bool PhysicsCore::BuildFixtures(Collider* c, b2Body* target, const Affine2& toBody) {
    LocalShape shape = c->GetLocalShape();
    b2FixtureDef def;
    def.friction = c->m_friction;
    def.restitution = c->m_restitution;
    def.restitutionThreshold = 0;  // every impact bounces, however slow
    def.density = 1;
    def.isSensor = c->m_trigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(c);

    auto refuse = [&](const std::string& why) {
        // Once per collider until it builds again: a node squashed to zero scale every frame
        // must not flood the log.
        if (!c->m_shapeRefused) Log::Error("Physics: collider on " + NodeName(c) + " " + why);
        c->m_shapeRefused = true;
        return false;
    };

    if (shape.circle) {
        float sx = std::sqrt(toBody.a * toBody.a + toBody.b * toBody.b);
        float sy = std::sqrt(toBody.c * toBody.c + toBody.d * toBody.d);
        // A circle cannot become an ellipse, so the larger axis wins: radius 0.5 under scale (2,
        // 1) becomes 1.
        float radius = shape.radius * std::max(sx, sy);
        // Written as a negated comparison so that NaN is refused as well.
        if (!(radius >= b2_linearSlop) || !std::isfinite(radius))
            return refuse("has a circle of radius " + std::to_string(radius) +
                          " in the world; it is left out");
        b2CircleShape circle;
        Vec2 p = toBody.Apply(shape.center);
        circle.m_p.Set(p.x, p.y);
        circle.m_radius = radius;
        // CreateFixture clones the shape, so pointing at a local is enough.
        def.shape = &circle;
        c->m_fixtures.push_back(target->CreateFixture(&def));
        c->m_shapeRefused = false;
        return true;
    }

    std::vector<Vec2> points;
    points.reserve(shape.points.size());
    for (Vec2 p : shape.points) points.push_back(toBody.Apply(p));
    auto pieces = PhysicsPolygon::SplitConvex(points, b2_maxPolygonVertices, b2_linearSlop);
    if (pieces.empty())
        return refuse("has an outline of " + std::to_string(shape.points.size()) +
                      " points that is degenerate or crosses itself; it is left out");
    bool any = false;
    for (const auto& piece : pieces) {
        // Only the unusable piece is dropped; the collider is refused when no piece remains.
        if (!UsablePiece(piece)) continue;
        b2Vec2 v[b2_maxPolygonVertices];
        for (size_t i = 0; i < piece.size(); ++i) v[i].Set(piece[i].x, piece[i].y);
        b2PolygonShape poly;
        poly.Set(v, static_cast<int32>(piece.size()));
        def.shape = &poly;
        c->m_fixtures.push_back(target->CreateFixture(&def));
        any = true;
    }
    if (!any) return refuse("is too small to collide (under " + std::to_string(b2_linearSlop) + " units)");
    c->m_shapeRefused = false;
    return true;
}

// Also detaches the collider from its body, which changes that body's m_colliders: do not call it
// while walking that list. A static body of its own is kept for reuse.
void PhysicsCore::DestroyFixtures(Collider* c) {
    b2Body* body = c->m_ownBody ? c->m_ownBody : (c->m_body ? c->m_body->m_body : nullptr);
    if (body)
        for (b2Fixture* f : c->m_fixtures) body->DestroyFixture(f);
    c->m_fixtures.clear();
    if (c->m_body) {
        std::erase(c->m_body->m_colliders, c);
        c->m_body = nullptr;
    }
}

void PhysicsCore::ReleaseOwnBody(Collider* c) {
    if (!c->m_ownBody) return;
    for (b2Fixture* f : c->m_fixtures) c->m_ownBody->DestroyFixture(f);
    c->m_fixtures.clear();
    m_world.DestroyBody(c->m_ownBody);
    c->m_ownBody = nullptr;
    RemoveFromList(c);
}

void PhysicsCore::Refilter(Collider* c) {
    // ShouldCollide reads this copy of the layer, so it has to be updated before the fixtures are
    // filtered again.
    c->m_layer = c->node()->layer();
    for (b2Fixture* f : c->m_fixtures) f->Refilter();
}

void PhysicsCore::SyncFromNodes() {
    for (size_t i = 0; i < m_bodies.size(); ++i) {
        PhysicsBody* b = m_bodies[i];
        Node* n = b->node();
        uint64_t stamp = n->transformStamp();
        if (stamp != b->m_syncedStamp) {
            // Moved by code (or with a parent): the body goes where the node is.
            b->m_syncedStamp = stamp;
            Vec3 p = n->position();
            float angle = n->rotationZ() * kDeg2Rad;
            // The stamp can change without the pose changing, for instance by scale alone; the
            // body is then left where it is.
            if (p.x != b->m_lastPosition.x || p.y != b->m_lastPosition.y || angle != b->m_lastAngle) {
                b->m_body->SetTransform(b2Vec2(p.x, p.y), angle);
                b->m_lastPosition = {p.x, p.y};
                b->m_lastAngle = angle;
            }
            Vec3 scale = n->lossyScale();
            if (scale != b->m_syncedScale) {
                b->m_syncedScale = scale;
                // A copy, because ApplyCollider takes each collider out of m_colliders and appends
                // it again.
                std::vector<Collider*> attached = b->m_colliders;
                for (Collider* c : attached) ApplyCollider(c);
            }
        }
        for (Collider* c : b->m_colliders)
            if (c->m_layer != c->node()->layer()) Refilter(c);
    }
    for (size_t i = 0; i < m_ownBodyColliders.size(); ++i) {
        Collider* c = m_ownBodyColliders[i];
        Node* n = c->node();
        if (c->m_layer != n->layer()) Refilter(c);
        uint64_t stamp = n->transformStamp();
        if (stamp == c->m_builtStamp) continue;
        c->m_builtStamp = stamp;
        Affine2 world = Affine2::OfNode(n);
        float angle = std::atan2(world.b, world.a);
        Affine2 toBody = Affine2::IntoFrame({world.tx, world.ty}, angle) * world;
        // Recomputing the angle leaves rounding noise in the matrix; without a tolerance a wall
        // that merely turns could be rebuilt at every sync.
        const float eps = 1e-5f;
        bool sameShape =
            std::fabs(toBody.a - c->m_linear[0]) < eps && std::fabs(toBody.b - c->m_linear[1]) < eps &&
            std::fabs(toBody.c - c->m_linear[2]) < eps && std::fabs(toBody.d - c->m_linear[3]) < eps;
        if (sameShape) {
            const b2Transform& xf = c->m_ownBody->GetTransform();
            if (xf.p.x != world.tx || xf.p.y != world.ty || c->m_ownBody->GetAngle() != angle)
                c->m_ownBody->SetTransform(b2Vec2(world.tx, world.ty), angle);
        } else {
            ApplyCollider(c);  // scaled: the shape itself changes
        }
    }
}

void PhysicsCore::WriteBack() {
    for (PhysicsBody* b : m_bodies) {
        b2Body* body = b->m_body;
        // Bodies that are static, disabled or asleep are not moved by the step, so their nodes
        // stay untouched.
        if (body->GetType() == b2_staticBody || !body->IsEnabled() || !body->IsAwake()) continue;
        b2Vec2 p = body->GetPosition();
        float angle = body->GetAngle();
        if (p.x == b->m_lastPosition.x && p.y == b->m_lastPosition.y && angle == b->m_lastAngle) continue;
        Node* n = b->node();
        Vec2 local{p.x, p.y};
        if (Node* parent = n->parent()) {
            uint64_t ps = parent->transformStamp();
            // The inverse is recomputed only when the parent has moved. For a parent at (10, 0)
            // with scale 2 it holds 0.5 and -5, so world x 14 becomes local x 2.
            if (ps != b->m_parentStamp) {
                Affine2 inv = Affine2::OfNode(parent).Inverse();
                float* m = b->m_parentInverse;
                m[0] = inv.a, m[1] = inv.b, m[2] = inv.c, m[3] = inv.d, m[4] = inv.tx, m[5] = inv.ty;
                b->m_parentStamp = ps;
            }
            const float* m = b->m_parentInverse;
            local = {m[0] * p.x + m[2] * p.y + m[4], m[1] * p.x + m[3] * p.y + m[5]};
        }
        // The simulation knows no depth, so the node keeps its own z.
        n->SetLocalPosition({local.x, local.y, n->localPosition().z});
        if (angle != b->m_lastAngle) n->SetRotationZ(angle * kRad2Deg);
        b->m_lastPosition = {p.x, p.y};
        b->m_lastAngle = angle;
        // Read after the setters, so that the stamp includes these writes; otherwise the next sync
        // would take them for a move by code.
        b->m_syncedStamp = n->transformStamp();
    }
}

void PhysicsCore::Step(float dt) {
    // Refuses zero, negative and NaN time steps.
    if (!(dt > 0)) return;
    // A step would append contacts to the queue that Dispatch is walking.
    if (m_dispatching) {
        Log::Error("Physics: Step called from a contact callback; ignored");
        return;
    }
    // The order matters: bodies must exist before nodes are synced to them, and moved nodes must
    // reach the world before it is simulated. Contacts found in the step stay queued until
    // Dispatch is called.
    Flush();
    SyncFromNodes();
    m_world.Step(dt, m_velocityIterations, m_positionIterations);
    WriteBack();
}

}  // namespace platform::detail
