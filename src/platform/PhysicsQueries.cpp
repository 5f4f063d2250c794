/*
 * Answers circle casts and rays against the colliders of the physics world and turns Box2D's
 * results into CastHit values. Both kinds reject unusable input, call PrepareQuery before reading
 * the world, and filter fixtures through Seen. CircleCastAll collects candidates from a box around
 * the sweep, settles those touching at the start by distance and the others by a shape cast, then
 * sorts and reduces them to one hit per collider. Raycast leaves the search to Box2D and narrows
 * it through a callback.
 */
#include "platform/PhysicsQueries.h"

#include <algorithm>
#include <cmath>

#include "platform/Node.h"
#include "platform/PhysicsCore.h"
#include "platform/PhysicsWorld.h"

namespace platform::Physics {
namespace {

using detail::PhysicsCore;

// Rejects fixtures without a collider, which is why the code that builds hits can use ColliderOf's
// result without a null check.
bool Seen(const b2Fixture* f, uint32_t mask, QueryTriggers triggers) {
    const Collider* c = PhysicsCore::ColliderOf(f);
    if (!c || !c->isActiveAndEnabled()) return false;
    if ((mask & Layers::Bit(c->node()->layer())) == 0) return false;
    switch (triggers) {
        case QueryTriggers::Ignore:
            return !f->IsSensor();
        case QueryTriggers::Only:
            return f->IsSensor();
        case QueryTriggers::Include:
            break;
    }
    return true;
}

// Collects fixtures whose bounds overlap the box; returning true keeps the query going. These are
// candidates only, and the exact tests follow.
struct Gather final : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

// The point of the fixture's core geometry closest to p (polygons without Box2D's skin; a circle
// target is its centre, its radius handled by the caller).
b2DistanceOutput Closest(const b2Fixture* f, b2Vec2 p) {
    // A circle of radius 0 stands for the point p. With useRadii off, the distance runs to the
    // core geometry, and callers subtract the radii themselves.
    b2CircleShape point;
    point.m_radius = 0;
    b2DistanceInput in;
    in.proxyA.Set(f->GetShape(), 0);
    in.proxyB.Set(&point, 0);
    in.transformA = f->GetBody()->GetTransform();
    in.transformB.Set(p, 0);
    in.useRadii = false;
    b2SimplexCache cache;
    // Tells b2Distance that there is no earlier simplex to start from; the cache is not
    // initialised otherwise.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out;
}

CastHit MakeHit(b2Fixture* f, Vec2 origin, Vec2 dir, float length, float lambda, Vec2 fallbackNormal) {
    const bool circleTarget = f->GetShape()->GetType() == b2Shape::e_circle;
    const float targetRadius = circleTarget ? f->GetShape()->m_radius : 0.f;
    CastHit hit;
    Collider* c = PhysicsCore::ColliderOf(f);
    hit.collider = c;
    hit.node = c->node();
    hit.fraction = lambda;
    // lambda is the fraction of the cast covered: 0.25 of a length of 8 puts the centroid 2 along
    // dir.
    hit.distance = lambda * length;
    hit.centroid = origin + dir * hit.distance;
    // Normal and point from the closest points where the circle touches: exact, whatever the
    // cast's own witness points were.
    b2DistanceOutput at = Closest(f, b2Vec2(hit.centroid.x, hit.centroid.y));
    Vec2 base{at.pointA.x, at.pointA.y};
    Vec2 away = hit.centroid - base;
    // With the centroid on or inside the core geometry there is no usable direction away from it,
    // so the caller's normal is taken.
    hit.normal = away.SqrLength() > 1e-12f ? away.Normalized() : fallbackNormal;
    // For a circle target, base is its centre and the step of one radius reaches the surface; for
    // other shapes targetRadius is 0 and base is the point itself.
    hit.point = base + hit.normal * targetRadius;
    return hit;
}

}  // namespace

std::vector<CastHit> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                   uint32_t layerMask, QueryTriggers triggers) {
    std::vector<CastHit> hits;
    Vec2 dir = direction.Normalized();
    // Written as a negation so that a NaN distance is refused too. Distance 0 is allowed and
    // reports only what is touched at the origin.
    if (dir.SqrLength() == 0 || !(distance >= 0) || !std::isfinite(distance)) return hits;
    radius = std::max(radius, b2_polygonRadius);
    PhysicsCore& core = PhysicsWorld::Get().core();
    core.PrepareQuery();

    Vec2 end = origin + dir * distance;
    // Leaves room for the moving circle, the target's skin and the slop, so a shape that is just
    // touched is not lost in the box query.
    float margin = radius + b2_polygonRadius + b2_linearSlop;
    b2AABB box;
    box.lowerBound.Set(std::min(origin.x, end.x) - margin, std::min(origin.y, end.y) - margin);
    box.upperBound.Set(std::max(origin.x, end.x) + margin, std::max(origin.y, end.y) + margin);
    Gather gather;
    core.world().QueryAABB(&gather, box);

    const float touching = 0.5f * b2_linearSlop;
    for (b2Fixture* f : gather.found) {
        if (!Seen(f, layerMask, triggers)) continue;
        const b2Shape* shape = f->GetShape();
        const bool circleTarget = shape->GetType() == b2Shape::e_circle;
        const float targetRadius = circleTarget ? shape->m_radius : 0.f;

        b2DistanceOutput start = Closest(f, b2Vec2(origin.x, origin.y));
        // The gap between the surfaces: a box edge 0.5 from the origin and a radius of 0.5 give 0,
        // which counts as touching.
        if (start.distance - targetRadius - radius <= touching) {
            // away points from the target to the origin. Above a floor it is (0, 0.5), so a cast
            // along (1, 0) has a dot product of 0 and passes, while one along (0, -1) hits. Inside
            // the core geometry away means nothing, so that case is always a hit, with -dir as the
            // normal.
            Vec2 away = origin - Vec2{start.pointA.x, start.pointA.y};
            bool inside = start.distance <= 1e-6f;
            if (!inside && Vec2::Dot(away, dir) >= 0) continue;  // leaving it: not in the way
            hits.push_back(MakeHit(f, origin, dir, distance, 0, -dir));
            continue;
        }
        if (distance == 0) continue;
        b2CircleShape moving;
        // b2ShapeCast stops one skin short of a circle; a larger moving circle evens that out.
        moving.m_radius = radius + (circleTarget ? b2_polygonRadius : 0.f);
        // The target is A and stands still; B carries the whole sweep, so out.lambda is a fraction
        // of distance.
        b2ShapeCastInput in;
        in.proxyA.Set(shape, 0);
        in.proxyB.Set(&moving, 0);
        in.transformA = f->GetBody()->GetTransform();
        in.transformB.Set(b2Vec2(origin.x, origin.y), 0);
        in.translationB.Set(dir.x * distance, dir.y * distance);
        b2ShapeCastOutput out;
        if (!b2ShapeCast(&out, &in)) continue;
        hits.push_back(MakeHit(f, origin, dir, distance, std::clamp(out.lambda, 0.f, 1.f),
                               Vec2{out.normal.x, out.normal.y}));
    }
    // Sorting comes first because the loop below keeps the first hit of each collider: A at 2, B
    // at 3, A at 5 becomes A at 2, B at 3. Equal distances stay in the order they were gathered.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const CastHit& a, const CastHit& b) { return a.distance < b.distance; });
    // One hit per collider (a collider can be several pieces): the closest.
    std::vector<CastHit> unique;
    unique.reserve(hits.size());
    for (CastHit& h : hits) {
        bool seen = std::any_of(unique.begin(), unique.end(),
                                [&](const CastHit& u) { return u.collider == h.collider; });
        if (!seen) unique.push_back(std::move(h));
    }
    return unique;
}

std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                  uint32_t layerMask, QueryTriggers triggers) {
    std::vector<CastHit> hits = CircleCastAll(origin, radius, direction, distance, layerMask, triggers);
    if (hits.empty()) return std::nullopt;
    return std::move(hits.front());
}

std::optional<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                               QueryTriggers triggers) {
    Vec2 dir = direction.Normalized();
    // Unlike a circle cast, a ray needs a length above 0.
    if (dir.SqrLength() == 0 || !(distance > 0) || !std::isfinite(distance)) return std::nullopt;
    PhysicsCore& core = PhysicsWorld::Get().core();
    core.PrepareQuery();

    // Box2D reports fixtures in no particular order. Each accepted hit shortens the ray to its
    // fraction, so after one at 0.8 a later one at 0.3 replaces it, and the last accepted hit is
    // the closest.
    struct Closest final : b2RayCastCallback {
        uint32_t mask;
        QueryTriggers triggers;
        b2Fixture* fixture = nullptr;
        b2Vec2 point, normal;
        float fraction = 1;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
            if (!Seen(f, mask, triggers)) return -1;  // ignore and go on
            fixture = f;
            point = p;
            normal = n;
            fraction = frac;
            return frac;  // clip: only closer hits from now on
        }
    } cb;
    cb.mask = layerMask;
    cb.triggers = triggers;
    Vec2 end = origin + dir * distance;
    core.world().RayCast(&cb, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
    if (!cb.fixture) return std::nullopt;
    CastHit hit;
    Collider* c = PhysicsCore::ColliderOf(cb.fixture);
    hit.collider = c;
    hit.node = c->node();
    hit.point = {cb.point.x, cb.point.y};
    hit.normal = {cb.normal.x, cb.normal.y};
    // A ray has no radius, so its centre touches at the hit point itself.
    hit.centroid = hit.point;
    hit.fraction = cb.fraction;
    hit.distance = cb.fraction * distance;
    return hit;
}

}  // namespace platform::Physics
