#pragma once
// The one random source of the game. Seeding it (command line --seed) makes a headless run repeat
// exactly: every draw of the game goes through here, in the order the frame loop makes them.
#include <cstdint>

namespace platform::Random {

void Seed(uint64_t seed);
// The seed of the run (the command line's --seed, else one drawn at start-up). Each round seeds
// the source afresh from it (DeriveSeed), so what ran before a round does not change its draws.
void SetRunSeed(uint64_t seed);
uint64_t RunSeed();
// A well-mixed seed for stream `stream` of `seed` (splitmix64): neighbouring streams share no
// sequence.
uint64_t DeriveSeed(uint64_t seed, uint64_t stream);
// A uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);
// A uniform float in [minInclusive, maxInclusive] (both bounds can come out).
float Range(float minInclusive, float maxInclusive);
// A uniform float in [0, 1].
float Value();

// Draws made since the last Seed, and a return to the point after `draws` of them: a recorded
// round puts its stream where it stood at each action.
uint64_t Draws();
void SetDraws(uint64_t draws);

// Draws for looks only (shakes, crackles, particle picks, flight curves): a stream of their own,
// seeded with the game's, so how many frames a look ran never moves the draws of the play.
namespace Look {
int Range(int minInclusive, int maxExclusive);
float Range(float minInclusive, float maxInclusive);
}  // namespace Look

}  // namespace platform::Random
