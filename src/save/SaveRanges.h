#pragma once
// The ranges the whole-number fields of the save records are read in (RecordFields.h lists which
// field takes which). They are far wider than play reaches, so no honest save meets them, and
// narrow enough that sums of a few such values cannot overflow 32 bits: a damaged or edited
// value (a flipped bit, INT_MAX in a copy) is refused where it is read instead of overflowing
// later.
#include <cstdint>
#include <limits>

namespace Save {

struct SaveRange {
    int32_t min = std::numeric_limits<int32_t>::min();
    int32_t max = std::numeric_limits<int32_t>::max();
    bool Contains(int32_t v) const { return v >= min && v <= max; }
};

// The game's levels; a level record or a count of cleared levels past this names no level.
inline constexpr int32_t kLevelCount = 1000;
// Gems the player can hold; gem sums saturate here (Controller::User).
inline constexpr int32_t kMaxGem = 999'999'999;

inline constexpr SaveRange kIndexRange{0, 99'999};       // rows of a table
inline constexpr SaveRange kCountRange{0, 99'999'999};   // items, balls, rewards taken
inline constexpr SaveRange kGemRange{0, kMaxGem};        // gems, coins
inline constexpr SaveRange kLevelRange{1, kLevelCount};  // a level number
inline constexpr SaveRange kClearedLevelRange{0, kLevelCount};
inline constexpr SaveRange kStarRange{0, 3};

}  // namespace Save
