#pragma once
// Rounding of single-precision products to the nearest integer with halves going to the even
// neighbour (12.5 -> 12, 13.5 -> 14), as the game's score and bonus arithmetic requires.
#include <cmath>
#include <cstdint>

inline int32_t RoundHalfEven(float value) {
    // nearbyint follows the current rounding mode, which is round-to-nearest-even by default
    // and never changed by the game.
    return static_cast<int32_t>(std::nearbyint(value));
}
