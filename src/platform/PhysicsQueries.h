#pragma once
// Queries against the physics world as it is now (pending collider changes and moved nodes are
// taken in first). Geometry is the colliders' own: a cast touches a box at its edges.
//
// A cast that starts touching or overlapping a collider hits it at distance 0 when it moves into
// it, and passes it when it moves away or along it (a cast from a contact point after a bounce
// goes on). Hits are reported once per collider.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Layers.h"
#include "platform/MathTypes.h"
#include "platform/PhysicsTypes.h"

namespace platform::Physics {

// A circle of radius (at least 0.01) moved from origin along direction (normalised here) over
// distance. Colliders on layers outside layerMask are not seen. Closest hit, or nothing.
std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                  uint32_t layerMask = Layers::kAll,
                                  QueryTriggers triggers = QueryTriggers::Include);
// Every hit along the cast, closest first.
std::vector<CastHit> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                   uint32_t layerMask = Layers::kAll,
                                   QueryTriggers triggers = QueryTriggers::Include);
// A ray. A ray starting inside a collider does not hit that collider.
std::optional<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask = Layers::kAll,
                               QueryTriggers triggers = QueryTriggers::Include);

}  // namespace platform::Physics
