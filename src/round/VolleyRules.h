#pragma once
// The volley's rules that need no scene object: the direction a shot leaves in, the bend of a
// bounce that left a ball too flat, and where the first landing puts the next launch point.
#include "platform/MathTypes.h"

namespace VolleyRules {

// The shot from the launch point towards a world point: every shot goes upwards, at least
// atan(1/15) above the horizontal; an aim at the launch point itself goes straight up.
platform::Vec2 AimDirection(platform::Vec3 launch, platform::Vec3 target);

// The direction after a bounce with that velocity, for a ball at that world position: a path
// flatter than 1 in 80 to an axis is bent to 1 in 30, away from the wall or floor it would run
// along (a path exactly along an axis turns towards the field's middle). Zero stays zero.
platform::Vec2 FlatAngleCorrected(platform::Vec2 velocity, platform::Vec3 position);

// The next launch point's x for a first landing at x: inside the field's landing limits.
float LandingX(float x, float limit);

}  // namespace VolleyRules
