#pragma once
// Small synchronous helpers for parenting and angles.
#include "platform/MathTypes.h"

namespace platform {
class Node;
}

namespace Util::Transform {

// Parents target under root (a scene root when root is null) without keeping its world placement:
// local position (0, 0, 0), rotation (0, 0, 0), scale (1, 1, 1).
void SetParent(platform::Node* target, platform::Node* root);
// As above, placed at `position`: in world space when isWorld, else in root's space.
void SetParent(platform::Node* target, platform::Node* root, bool isWorld, platform::Vec3 position);
void SetParent(platform::Node* target, platform::Node* root, bool isWorld, platform::Vec3 position,
               platform::Vec3 localEulerAngles, platform::Vec3 localScale);

// The unit direction (cos, sin) of `angle` degrees.
platform::Vec2 GetPosFromAngle(float angle);
// The angle of `direction` in degrees, in (-180, 180].
float GetAngleFromDirection(platform::Vec2 direction);

}  // namespace Util::Transform
