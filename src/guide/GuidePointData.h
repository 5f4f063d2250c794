#pragma once
// One point of the aim guide's path: a world position (x, y; pos_z is carried along as 500 and the
// drawing ignores it) and whether the slot holds a point at all.
#include "platform/MathTypes.h"

struct GuidePointData {
    static constexpr float kPosZ = 500.f;

    float pos_x = 0;
    float pos_y = 0;
    float pos_z = 0;
    bool isEnable = false;  // false: an empty slot

    GuidePointData() = default;
    explicit GuidePointData(platform::Vec2 p) : pos_x(p.x), pos_y(p.y), pos_z(kPosZ), isEnable(true) {}

    platform::Vec2 xy() const { return {pos_x, pos_y}; }
};
