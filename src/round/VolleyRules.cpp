#include "round/VolleyRules.h"

#include <algorithm>
#include <cmath>

namespace VolleyRules {
namespace {

using platform::Vec2;

constexpr float kEpsilon = 0.00001f;
constexpr float kMaxAimRatio = 15.f;  // |dx / dy| of the flattest shot
constexpr float kFlatRatio = 80.f;    // |major / minor| above this counts as flat
constexpr float kBend = 30.f;         // the minor component becomes |major| / 30

Vec2 Normalized(Vec2 v) {
    float len = v.Length();
    if (len <= kEpsilon) return {0, 0};
    return v * (1.f / len);
}

}  // namespace

Vec2 AimDirection(platform::Vec3 launch, platform::Vec3 target) {
    const float dy = std::fabs(target.y - launch.y);
    float r = (target.x - launch.x) / dy;
    if (std::isnan(r)) r = 0;  // aimed at the launch point itself: straight up
    r = std::clamp(r, -kMaxAimRatio, kMaxAimRatio);
    return Vec2{r, 1}.Normalized();
}

Vec2 FlatAngleCorrected(Vec2 v, platform::Vec3 posi) {
    float x = v.x, y = v.y;
    if (std::fabs(x) > std::fabs(y)) {
        float a = std::fabs(x / kBend);
        if (y == 0)
            y = posi.y > 0 ? -a : a;
        else if (std::fabs(x / y) > kFlatRatio)
            y = a;
    } else {
        float a = std::fabs(y / kBend);
        if (x == 0)
            x = posi.x > 0 ? -a : a;
        else if (std::fabs(y / x) > kFlatRatio)
            x = a;
    }
    return Normalized({x, y});
}

float LandingX(float x, float limit) {
    return std::clamp(x, -limit, limit);
}

}  // namespace VolleyRules
