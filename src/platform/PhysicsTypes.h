#pragma once
// What the physics hands to behaviours and queries: contacts, trigger entries and cast hits.
//
// Contacts and trigger entries are collected during a physics step and delivered after it, so a
// body's velocity read in OnCollisionEnter is the one the solver already produced (a ball reads
// its reflected velocity). Tag, layer and position of the other side are read at delivery time.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Lifetime.h"
#include "platform/MathTypes.h"

namespace platform {

class Node;
class Collider;
class PhysicsBody;

struct ContactPoint {
    Vec2 point;            // world position, halfway between the two surfaces
    float separation = 0;  // negative while the surfaces overlap
};

// OnCollisionEnter: two solid colliders began to touch.
struct Collision {
    Ref<Collider> collider;     // the other side's collider
    Ref<Node> node;             // the other side's node
    Ref<PhysicsBody> body;      // the other side's body; empty for a collider without a body
    Ref<Collider> ownCollider;  // the collider of the receiving side
    std::string tag;            // the other node's tag
    int layer = 0;              // the other node's layer
    Vec3 position;              // the other node's world position
    Vec2 normal;                // unit; points from the other collider towards the receiving one
    int pointCount = 0;         // 1 or 2
    std::array<ContactPoint, 2> points{};

    bool CompareTag(std::string_view t) const { return tag == t; }
    const ContactPoint& GetContact(int index) const { return points[static_cast<size_t>(index)]; }
};

// OnTriggerEnter: a collider began to overlap a trigger (sent to both sides).
struct TriggerEvent {
    Ref<Collider> collider;     // the other side's collider
    Ref<Node> node;             // the other side's node
    Ref<PhysicsBody> body;      // the other side's body, if any
    Ref<Collider> ownCollider;  // the collider of the receiving side
    std::string tag;
    int layer = 0;
    Vec3 position;

    bool CompareTag(std::string_view t) const { return tag == t; }
};

// Which colliders a query sees: solid ones only, all, or triggers only.
enum class QueryTriggers : int32_t { Ignore, Include, Only };

// A ray or circle cast that hit a collider.
struct CastHit {
    Ref<Collider> collider;
    Ref<Node> node;
    Vec2 point;          // on the hit collider's surface
    Vec2 normal;         // unit surface normal at point, pointing out of the hit collider
    Vec2 centroid;       // the cast's origin moved along the cast to where it touches (ray: = point)
    float distance = 0;  // how far the origin travelled: |centroid - origin|
    float fraction = 0;  // distance / cast length; 0 when the cast starts touching
};

}  // namespace platform
