#pragma once
// Levels and checks of finished signals: loudness matching, peak ceilings, trimming, and the
// numbers the generator verifies before it writes a clip (no one listens to the build).
#include <string>

#include "Dsp.h"

namespace soundgen {

inline constexpr double kPeakCeiling = 0.89;  // -1 dBFS: headroom for the player's resampler

// RMS over the parts of the signal that play (50 ms windows within 30 dB of the loudest).
double ActiveRms(const Mono& signal);

// Loudness as heard in a short moment: the loudest 50 ms window, with the lows below ~150 Hz
// weighted down the way the ear does.
double MomentaryLoudness(const Mono& signal);

// Music: both sides to one loudness, peaks rounded off by a memoryless limiter (it keeps the
// loop periodic), then under the ceiling.
void MasterTrack(Mono& left, Mono& right);

// Effects: DC removed, brought to one momentary loudness with peaks softly limited, trailing
// silence cut and the ends faded, so every effect sits at the same level and frees its source soon.
void MasterEffect(Mono& signal);

struct SignalStats {
    double peak = 0.0;
    double rms = 0.0;
    double dcOffset = 0.0;       // mean sample value
    double highBandShare = 0.0;  // part of the energy above ~12 kHz
    double lowBandShare = 0.0;   // part of the energy below ~30 Hz
    double loudness = 0.0;       // MomentaryLoudness
    double typicalStep = 0.0;    // RMS of the sample-to-sample difference
    double seamJump = 0.0;       // |last - first|: a loop's step across its seam
    bool finite = true;
};

SignalStats Analyse(const Mono& signal);

// Empty when the clip passes; else what is wrong with it.
std::string CheckEffect(const SignalStats& stats);
std::string CheckTrackSide(const SignalStats& stats);

}  // namespace soundgen
