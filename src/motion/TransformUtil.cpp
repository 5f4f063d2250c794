/*
 * Places nodes under a parent and converts between degrees and 2D directions, where 0 points along
 * +x and 90 along +y.
 */
#include "motion/TransformUtil.h"

#include <cmath>

#include "platform/Node.h"

namespace Util::Transform {

using platform::Vec2;
using platform::Vec3;

void SetParent(platform::Node* target, platform::Node* root) {
    SetParent(target, root, false, Vec3{}, Vec3{}, Vec3::One());
}

void SetParent(platform::Node* target, platform::Node* root, bool isWorld, Vec3 position) {
    SetParent(target, root, isWorld, position, Vec3{}, Vec3::One());
}

void SetParent(platform::Node* target, platform::Node* root, bool isWorld, Vec3 position,
               Vec3 localEulerAngles, Vec3 localScale) {
    if (!target) return;
    // Parenting comes first because the local rotation, scale and position set below are relative
    // to the new parent.
    target->SetParent(root, false);
    target->SetLocalEulerAngles(localEulerAngles);
    target->SetLocalScale(localScale);
    if (isWorld)
        target->SetPosition(position);
    else
        target->SetLocalPosition(position);
}

Vec2 GetPosFromAngle(float angle) {
    const float radians = angle * platform::kDeg2Rad;
    return {std::cos(radians), std::sin(radians)};
}

// The length of the direction does not matter: (0, 2) and (0, 5) both give 90.
float GetAngleFromDirection(Vec2 direction) {
    const float degrees = std::atan2(direction.y, direction.x) * platform::kRad2Deg;
    return degrees <= -180.f ? degrees + 360.f : degrees;  // atan2 gives -180 for (-1, -0)
}

}  // namespace Util::Transform
