#pragma once
// A plucked string after Karplus and Strong, with the usual extensions: a tuned fractional delay
// (so the pitch is exact and can bend or slide), a loop filter whose decay is set per note, a
// pick-position comb on the excitation, pick brightness, and damping when the note is released.
#include <cstdint>

#include "Dsp.h"

namespace soundgen {

struct Pluck {
    double start = 0.0;         // seconds into the buffer
    double hz = 220.0;          // pitch once any slide has arrived
    double velocity = 0.8;      // 0..1: loudness and, a little, brightness of the pick
    double hold = 1.0;          // seconds before the fretting hand damps the string
    double decay = 2.0;         // seconds to fall by 60 dB while held
    double release = 0.08;      // seconds to fall by 60 dB once damped
    double brightness = 0.6;    // 0 (dark, thumb) .. 1 (bright, pick near the bridge)
    double pickPosition = 0.2;  // fraction of the string length from the bridge (0.05..0.5)
    double slideSemitones = 0;  // starts this far off the pitch and glides to it
    double slideTime = 0.0;     // seconds the glide takes
    double vibratoDepth = 0.0;  // semitones, peak
    double vibratoRate = 5.5;   // Hz
    double vibratoDelay = 0.2;  // seconds before vibrato fades in
};

// Adds the string's sound into out (mono) from out[Samples(p.start)] on; the note is cut at the end
// of the buffer. seed picks the excitation noise.
void AddPluck(Mono& out, const Pluck& p, uint64_t seed);

// Seconds the note lasts including its damped ring, for sizing buffers.
double PluckLength(const Pluck& p);

}  // namespace soundgen
