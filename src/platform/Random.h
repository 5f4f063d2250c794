#pragma once
// The one random source of the game. Seeding it (command line --seed) makes a headless run repeat
// exactly: every draw of the game goes through here, in the order the frame loop makes them.
#include <cstdint>

namespace platform::Random {

void Seed(uint64_t seed);
// A uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);
// A uniform float in [minInclusive, maxInclusive] (both bounds can come out).
float Range(float minInclusive, float maxInclusive);
// A uniform float in [0, 1].
float Value();

}  // namespace platform::Random
