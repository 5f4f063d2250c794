#pragma once
// Outline geometry for polygon colliders: the physics takes convex pieces of a few points only,
// so longer or concave outlines are split here. Pure functions, no engine state.
#include <vector>

#include "platform/MathTypes.h"

namespace platform::PhysicsPolygon {

// Positive for a counter-clockwise outline.
float SignedArea(const std::vector<Vec2>& outline);
// True when no two non-adjacent edges touch or cross.
bool IsSimple(const std::vector<Vec2>& outline);
// Convex pieces, each counter-clockwise with 3..maxVertices points, that cover the outline
// exactly. Points closer than weld to their neighbour and points on a straight edge are dropped
// first. Empty for a degenerate (fewer than 3 points, no area) or self-intersecting outline.
std::vector<std::vector<Vec2>> SplitConvex(const std::vector<Vec2>& outline, int maxVertices, float weld);

}  // namespace platform::PhysicsPolygon
