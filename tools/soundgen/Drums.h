#pragma once
// A synthesised drum kit: every hit is made from oscillators and filtered noise, so a kit needs no
// samples. Hits add into a mono buffer; the track pans the kit and the cymbals apart.
#include <cstdint>

#include "Dsp.h"

namespace soundgen {

enum class Drum { Kick, Snare, Rim, Clap, ClosedHat, OpenHat, Ride, Crash, Shaker, TomLow, TomHigh };

// Cymbals and shakers go to their own bus (panned off centre, brighter reverb).
bool IsCymbal(Drum drum);

// Adds one hit at `start` seconds with velocity 0..1; seed picks its noise.
void AddDrum(Mono& out, Drum drum, double start, double velocity, uint64_t seed);

// Seconds a hit rings, for sizing buffers.
double DrumLength(Drum drum);

}  // namespace soundgen
