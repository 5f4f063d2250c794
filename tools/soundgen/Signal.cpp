/*
 * Brings finished signals to a set level and measures them. A track takes one gain from the joint
 * RMS of both sides, an effect takes one from its loudest 50 ms and is then trimmed and faded;
 * both go through the same soft limiter and peak cap. Analyse condenses a signal into figures, and
 * the two check functions compare those with fixed limits and return the first problem as text.
 * Mastering changes the samples, so figures taken before it say nothing about the result.
 */
#include "Signal.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace soundgen {
namespace {

constexpr double kTrackRms = 0.16;       // about -16 dBFS over the whole loop
constexpr double kEffectLoudness = 0.2;  // about -14 dBFS in the loudest moment
// Must stay below kPeakCeiling, because SoftLimit divides by the distance between the two.
constexpr double kLimiterKnee = 0.6;

// Transparent below the knee, then bends smoothly towards the ceiling and never crosses it.
double SoftLimit(double x) {
    double a = std::fabs(x);
    if (a <= kLimiterKnee) return x;
    double room = kPeakCeiling - kLimiterKnee;
    // tanh has slope 1 at zero, so the curve leaves the knee without a kink. An input of 0.8 gives
    // 0.6 + 0.29 * tanh(0.2 / 0.29), about 0.773; an input of 2.0 lands just under 0.89.
    double y = kLimiterKnee + room * std::tanh((a - kLimiterKnee) / room);
    return x < 0 ? -y : y;
}

double Peak(const Mono& s) {
    double peak = 0.0;
    for (float x : s) peak = std::max(peak, static_cast<double>(std::fabs(x)));
    return peak;
}

// Only ever turns a signal down, with one factor for all samples, so the waveform keeps its shape.
void CapPeak(Mono& s) {
    double peak = Peak(s);
    if (peak <= kPeakCeiling) return;
    double g = kPeakCeiling / peak;
    for (auto& x : s) x = static_cast<float>(x * g);
}

}  // namespace

double ActiveRms(const Mono& signal) {
    size_t window = Samples(0.05);
    std::vector<double> powers;
    for (size_t start = 0; start < signal.size(); start += window) {
        size_t end = std::min(signal.size(), start + window);
        double sum = 0.0;
        for (size_t i = start; i < end; ++i) sum += static_cast<double>(signal[i]) * signal[i];
        // The last window may be shorter than 50 ms, so each sum is divided by the window's own
        // length.
        powers.push_back(sum / static_cast<double>(end - start));
    }
    if (powers.empty()) return 0.0;
    double loudest = *std::max_element(powers.begin(), powers.end());
    double sum = 0.0;
    size_t count = 0;
    for (double p : powers) {
        // These are powers, not amplitudes, so 1e-3 means 30 dB. In an all-zero signal the
        // threshold is 0 too; every window counts and the result is 0.
        if (p >= loudest * 1e-3) sum += p, ++count;
    }
    return count == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(count));
}

double MomentaryLoudness(const Mono& signal) {
    if (signal.empty()) return 0.0;
    Biquad lows = Biquad::Highpass(150, 0.5);
    Biquad presence = Biquad::HighShelf(1500, 4.0);
    // Running sum of the weighted energy: prefix[k] covers the first k samples, so any window
    // costs one subtraction however much the windows overlap. The extra entry lets a window end at
    // the last sample.
    std::vector<double> prefix(signal.size() + 1, 0.0);
    for (size_t i = 0; i < signal.size(); ++i) {
        double w = presence.Process(lows.Process(signal[i]));
        prefix[i + 1] = prefix[i] + w * w;
    }
    // A clip shorter than 50 ms is measured as a single window over its whole length.
    size_t window = std::min(signal.size(), Samples(0.05));
    size_t hop = std::max<size_t>(1, Samples(0.005));
    double loudest = 0.0;
    for (size_t start = 0; start + window <= signal.size(); start += hop) {
        loudest = std::max(loudest, (prefix[start + window] - prefix[start]) / static_cast<double>(window));
    }
    return std::sqrt(loudest);
}

void MasterTrack(Mono& left, Mono& right) {
    double sum = 0.0;
    for (size_t i = 0; i < left.size(); ++i)
        sum += static_cast<double>(left[i]) * left[i] + right[i] * right[i];
    // Pooling both sides gives them one shared gain, which keeps the stereo balance. The loop
    // indexes right by left's size, so right must be at least as long. The floor of 1 avoids
    // dividing by zero for an empty track.
    double rms = std::sqrt(sum / std::max<double>(1.0, 2.0 * static_cast<double>(left.size())));
    double gain = rms > 0.0 ? kTrackRms / rms : 1.0;
    for (auto* side : {&left, &right}) {
        for (auto& x : *side) x = static_cast<float>(SoftLimit(x * gain));
        CapPeak(*side);
    }
}

// The order matters: an offset would distort the peak that trimming relies on, so it goes first;
// the fades come after the trim because they must shape the new ends.
void MasterEffect(Mono& signal) {
    Biquad dc = Biquad::Highpass(25, 0.7);
    for (auto& x : signal) x = static_cast<float>(dc.Process(x));

    double loudness = MomentaryLoudness(signal);
    double gain = loudness > 0.0 ? kEffectLoudness / loudness : 1.0;
    for (auto& x : signal) x = static_cast<float>(SoftLimit(x * gain));

    // Cut what lies 60 dB under the peak at either end: a late start feels laggy, a long silent
    // tail keeps one of the few effect sources busy.
    double floor = Peak(signal) * 1e-3;
    // For a silent signal the floor is 0 and nothing lies strictly below it, so nothing is cut.
    size_t first = 0, last = signal.size();
    while (first < signal.size() && std::fabs(signal[first]) < floor) ++first;
    while (last > first && std::fabs(signal[last - 1]) < floor) --last;
    // Keeps up to 5 ms beyond the last loud sample, so that the 10 ms fade-out falls partly on the
    // quiet tail.
    last = std::min(signal.size(), last + Samples(0.005));
    signal = Mono(signal.begin() + static_cast<std::ptrdiff_t>(first),
                  signal.begin() + static_cast<std::ptrdiff_t>(last));

    // The quarter limit stops the two fades from overlapping in a tiny clip. Under four samples
    // both lengths are 0 and the loops, with their divisions, are skipped.
    size_t fadeIn = std::min(signal.size() / 4, Samples(0.0005));
    size_t fadeOut = std::min(signal.size() / 4, Samples(0.01));
    for (size_t i = 0; i < fadeIn; ++i) signal[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    for (size_t i = 0; i < fadeOut; ++i) {
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    }
    CapPeak(signal);
}

SignalStats Analyse(const Mono& signal) {
    SignalStats s;
    if (signal.empty()) return s;
    // Two filters in series give a steeper edge than one, so less energy from just beyond the
    // cutoff leaks into the share.
    Biquad high1 = Biquad::Highpass(12000, 0.7), high2 = Biquad::Highpass(12000, 0.7);
    Biquad low1 = Biquad::Lowpass(30, 0.7), low2 = Biquad::Lowpass(30, 0.7);
    double sum = 0.0, energy = 0.0, highEnergy = 0.0, lowEnergy = 0.0, stepEnergy = 0.0;
    for (size_t i = 0; i < signal.size(); ++i) {
        double x = signal[i];
        if (!std::isfinite(x)) {
            // Leaves the other figures incomplete, which is why CheckCommon tests finite before it
            // reads any of them.
            s.finite = false;
            return s;
        }
        s.peak = std::max(s.peak, std::fabs(x));
        sum += x;
        energy += x * x;
        double h = high2.Process(high1.Process(x)), l = low2.Process(low1.Process(x));
        highEnergy += h * h;
        lowEnergy += l * l;
        if (i > 0) stepEnergy += (x - signal[i - 1]) * (x - signal[i - 1]);
    }
    double n = static_cast<double>(signal.size());
    s.rms = std::sqrt(energy / n);
    s.dcOffset = sum / n;
    s.highBandShare = energy > 0.0 ? highEnergy / energy : 0.0;
    s.lowBandShare = energy > 0.0 ? lowEnergy / energy : 0.0;
    s.loudness = MomentaryLoudness(signal);
    s.typicalStep = signal.size() > 1 ? std::sqrt(stepEnergy / (n - 1.0)) : 0.0;
    s.seamJump = std::fabs(static_cast<double>(signal.front()) - signal.back());
    return s;
}

namespace {
std::string Describe(const char* what, double value) {
    char text[96];
    std::snprintf(text, sizeof text, "%s (%.4g)", what, value);
    return text;
}

std::string CheckCommon(const SignalStats& s) {
    if (!s.finite) return "not a finite signal (NaN or infinity)";
    if (s.peak < 0.05) return Describe("nearly silent: peak", s.peak);
    // The small margin allows for rounding when samples are stored as float.
    if (s.peak > kPeakCeiling + 1e-4) return Describe("peak above the ceiling", s.peak);
    if (std::fabs(s.dcOffset) > 0.003) return Describe("DC offset", s.dcOffset);
    if (s.highBandShare > 0.5)
        return Describe("mostly hiss or aliasing above 12 kHz: share", s.highBandShare);
    if (s.lowBandShare > 0.3) return Describe("mostly rumble below 30 Hz: share", s.lowBandShare);
    return {};
}
}  // namespace

std::string CheckEffect(const SignalStats& stats) {
    return CheckCommon(stats);
}

// The allowed jump scales with the material: a typical step of 0.01 permits 0.0601. The constant
// keeps a very smooth signal from failing over a tiny difference.
std::string CheckTrackSide(const SignalStats& stats) {
    std::string problem = CheckCommon(stats);
    if (!problem.empty()) return problem;
    // A seamless loop steps across its seam like anywhere else in the signal.
    if (stats.seamJump > 6.0 * stats.typicalStep + 1e-4)
        return Describe("click at the loop seam: jump", stats.seamJump);
    return {};
}

}  // namespace soundgen
