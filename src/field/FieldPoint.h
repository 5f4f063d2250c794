#pragma once
// A cell of the field grid: column x from the left, row y from the bottom. PositionData is the
// name the laser tile placement uses, PointData the one of the start items.
#include <cstdint>

struct PointData {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const PointData&) const = default;
};

using PositionData = PointData;
