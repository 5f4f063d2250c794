#pragma once
// Whole-number sums that stop at their bounds instead of overflowing (an overflowing signed sum
// is undefined behaviour, and a wrapped total turns a full purse negative).
#include <algorithm>
#include <cstdint>
#include <limits>

namespace platform {

constexpr int32_t SaturatingAdd(int32_t a, int32_t b, int32_t lo = std::numeric_limits<int32_t>::min(),
                                int32_t hi = std::numeric_limits<int32_t>::max()) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, lo, hi));
}

}  // namespace platform
