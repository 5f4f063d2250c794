#pragma once
// Turns a Song into a stereo loop that repeats without a seam.
//
// The loop is exact because every stage keeps the signal periodic:
// - notes and hits are summed into a buffer longer than the loop; what rings past the end is
//   added back onto the head, which is what a listener hears when the loop restarts;
// - memoryless stages (overdrive, soft limiting) keep a periodic signal periodic;
// - stages with memory (filters, reverb, echo) first run over the last seconds of the loop to
//   reach the state they would have on a repeat, then over the loop itself.
#include "Song.h"

namespace soundgen {

struct Stereo {
    Mono left;
    Mono right;
};

Stereo RenderSong(const Song& song);

// Adds what rings past `loopSamples` back onto the head and shortens the buffer to the loop.
void FoldTail(Mono& buffer, size_t loopSamples);

}  // namespace soundgen
