#pragma once
// What a round starts from besides its map and the save state: a new physics world, a fresh step
// clock and a random stream of its own, derived from the run's seed and the level. Nothing else
// carries over from earlier rounds, so a round plays the same whatever the process ran before it,
// and a round's course follows from its map, its save state, its seed and the player's inputs.
#include <cstdint>

namespace RoundStart {

// The round's random seed for `level` in a run seeded with `runSeed`. A classic round's comes from
// its classic seed instead.
uint64_t SeedFor(uint64_t runSeed, int32_t level);

// Called by the game field builder before anything of the round exists; records the seed in
// Data::Ingame().roundSeed.
void Begin();

}  // namespace RoundStart
