#pragma once
// Building blocks for the short effects: tones with glides, filtered noise, bells, plucked
// strings and a few finishing stages. Every block adds into a mono buffer at a start time in
// seconds and grows the buffer as needed.
#include <cstdint>

#include "Dsp.h"
#include "PluckedString.h"

namespace soundgen {

enum class Wave { Sine, Triangle, Saw, Square };
enum class Filter { Lowpass, Highpass, Bandpass };

// Linear attack, then an exponential fall with time constant `decay` (0: held), always ending
// with a short fade at `length`, so no block ends in a click.
struct Envelope {
    double attack = 0.002;
    double decay = 0.1;
    double length = 0.3;
};

// An oscillator gliding exponentially from hz0 to hz1 over `glide` seconds (0: the whole
// length), with optional vibrato.
struct Tone {
    Wave wave = Wave::Sine;
    double hz0 = 440.0;
    double hz1 = 440.0;
    double glide = 0.0;
    double vibratoHz = 0.0;
    double vibratoSemitones = 0.0;
};

void AddTone(Mono& out, double start, const Tone& tone, const Envelope& env, double amp);

// Noise through a filter whose corner glides from hz0 to hz1 over the length.
void AddNoise(Mono& out, double start, Filter filter, double hz0, double hz1, double q, const Envelope& env,
              double amp, uint64_t seed);

// A struck bar or bell by frequency modulation: a carrier with a modulator at `ratio` times its
// pitch; non-integer ratios sound metallic. The brightness (index) falls with the note.
void AddBell(Mono& out, double start, double hz, double length, double amp, double ratio = 3.5,
             double index = 2.5);

// A plucked guitar string (see PluckedString.h) at a pitch, held for `length`.
void AddString(Mono& out, double start, double hz, double length, double brightness, double amp,
               uint64_t seed, double slideSemitones = 0.0, double slideTime = 0.0);

void ApplyDrive(Mono& signal, double drive);
void ApplyFilter(Mono& signal, Filter filter, double hz, double q = 0.7);
// A small room: adds `wet` of a reverb tail and lengthens the buffer by `tail` seconds for it.
void ApplyRoom(Mono& signal, double roomSize, double wet, double tail);

double MidiHz(double midi);

}  // namespace soundgen
