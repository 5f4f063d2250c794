/*
 * Builds drum hits from sine tones, filtered noise and square waves, and mixes them into an
 * existing mono buffer. AddDrum picks the length and the recipe, a Writer marks out the part of
 * the buffer the hit may fill, and the recipe computes one sample at a time and adds it there.
 * Filters, envelopes and noise start fresh with each hit, so equal arguments give the same sound.
 */
#include "Drums.h"

#include <algorithm>

namespace soundgen {
namespace {

// The six detuned square partials of a classic analogue hi-hat: clangorous, not pitched.
constexpr double kMetalHz[6] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};

// Each partial keeps its place in its cycle from 0 to 1 and gives +1 in the first half and -1 in
// the second. Dividing the sum by six keeps the result between -1 and 1.
class Metal {
public:
    double Next() {
        double sum = 0.0;
        for (int i = 0; i < 6; ++i) {
            m_phase[i] += kMetalHz[i] * 1.7 / kSampleRate;
            if (m_phase[i] >= 1.0) m_phase[i] -= 1.0;
            sum += m_phase[i] < 0.5 ? 1.0 : -1.0;
        }
        return sum / 6.0;
    }

private:
    double m_phase[6] = {};
};

// exp(-t / tau) sample by sample, by one multiplication each.
class Decay {
public:
    // Next returns the value before multiplying, so the first sample is exactly 1; after tau
    // seconds it is down to about 0.37.
    explicit Decay(double tau) : m_factor(std::exp(-1.0 / (tau * kSampleRate))) {}
    double Next() {
        double v = m_value;
        m_value *= m_factor;
        return v;
    }

private:
    double m_factor;
    double m_value = 1.0;
};

// Member order matters: count is worked out from out and first, which must be set before it. A
// start beyond the end gives count 0 and the recipes add nothing; a hit that runs over the end is
// shortened to what is left.
struct Writer {
    Mono& out;
    size_t first;
    size_t count;
    Writer(Mono& o, double start, double length)
        : out(o),
          first(Samples(start)),
          count(first < o.size() ? std::min(Samples(length), o.size() - first) : 0) {}
    void Add(size_t n, double value) {
        // The last 2 ms fade out, so a hit cut by its length never clicks.
        size_t fade = Samples(0.002);
        // With 1000 samples and a fade of 100, sample 900 still has full gain, 950 gets 0.5 and
        // 999 gets 0.01. There is no range check, so n must stay below count.
        double g = n + fade > count ? static_cast<double>(count - n) / static_cast<double>(fade) : 1.0;
        out[first + n] += static_cast<float>(value * g);
    }
};

void Kick(Writer& w, double v, Rng& rng) {
    OnePoleLowpass click;
    click.SetCutoff(3000);
    double phase = 0.0;
    Decay sweep(0.025), body(0.28), tickDecay(0.003);
    for (size_t n = 0; n < w.count; ++n) {
        // The pitch falls from 168 Hz towards 48 Hz and is near 92 Hz after 25 ms. Adding up the
        // phase keeps the wave unbroken while the frequency moves.
        phase += (48.0 + 120.0 * sweep.Next()) / kSampleRate;
        double tone = std::sin(2 * kPi * phase) * body.Next();
        double tick = click.Process(rng.Bipolar()) * tickDecay.Next() * 0.6;
        // Dividing by tanh(1.6) maps an input of 1 back to 1, and louder peaks level off near
        // 1.08. Velocity is applied afterwards, so soft hits keep the same tone colour.
        w.Add(n, std::tanh(1.6 * (tone + tick)) / std::tanh(1.6) * v);
    }
}

void Snare(Writer& w, double v, Rng& rng) {
    Biquad band = Biquad::Bandpass(3200, 0.7);
    Biquad low = Biquad::Highpass(900, 0.7);
    Decay toneFall(0.05), rattleFall(0.13);
    for (size_t n = 0; n < w.count; ++n) {
        double t = n / kSampleRate;
        // The two tones die away in 50 ms against 130 ms for the noise, so the end of the hit is
        // almost all rattle.
        double tone = (std::sin(2 * kPi * 182 * t) + 0.6 * std::sin(2 * kPi * 331 * t)) * toneFall.Next();
        double rattle = low.Process(band.Process(rng.Bipolar())) * rattleFall.Next() * 2.2;
        w.Add(n, (0.45 * tone + rattle) * v);
    }
}

void Rim(Writer& w, double v, Rng& rng) {
    Biquad band = Biquad::Bandpass(2500, 2.0);
    for (size_t n = 0; n < w.count; ++n) {
        double t = n / kSampleRate;
        double knock = std::sin(2 * kPi * 1700 * t) * std::exp(-t / 0.007);
        w.Add(n, (0.7 * knock + band.Process(rng.Bipolar()) * 1.5 * std::exp(-t / 0.01)) * v);
    }
}

void Clap(Writer& w, double v, Rng& rng) {
    Biquad band = Biquad::Bandpass(1200, 1.4);
    for (size_t n = 0; n < w.count; ++n) {
        double t = n / kSampleRate;
        // Three hands a few milliseconds apart, then the room.
        double env = 0.0;
        // The largest burst wins instead of the sum, so no overlap rises above 1. At 11 ms the
        // first burst is down to about 0.06 when the second jumps back to 1.
        for (double at : {0.0, 0.011, 0.022}) {
            if (t >= at) env = std::max(env, std::exp(-(t - at) / 0.004));
        }
        // The tail starts at half level and overtakes the third burst about 3 ms later.
        if (t >= 0.022) env = std::max(env, 0.5 * std::exp(-(t - 0.022) / 0.09));
        w.Add(n, band.Process(rng.Bipolar()) * env * 2.5 * v);
    }
}

void Cymbal(Writer& w, double v, Rng& rng, double highpassHz, double decay, double metalMix) {
    // Two equal filters in a row cut the lows more steeply than one. Each needs its own object
    // because it remembers past samples.
    Biquad hp1 = Biquad::Highpass(highpassHz, 0.7), hp2 = Biquad::Highpass(highpassHz, 0.7);
    Biquad air = Biquad::Peak(10000, 0.8, 4.0);
    Metal metal;
    Decay fall(decay);
    for (size_t n = 0; n < w.count; ++n) {
        double t = n / kSampleRate;
        double source = metalMix * metal.Next() + (1.0 - metalMix) * rng.Bipolar();
        // The short ramp over 0.8 ms starts the hit from zero, which avoids a click at the front.
        double env = fall.Next() * std::min(1.0, t / 0.0008);
        w.Add(n, air.Process(hp2.Process(hp1.Process(source))) * env * 1.4 * v);
    }
}

void Shaker(Writer& w, double v, Rng& rng) {
    Biquad hp = Biquad::Highpass(6000, 0.7);
    for (size_t n = 0; n < w.count; ++n) {
        double t = n / kSampleRate;
        // The level climbs in a straight line for 12 ms and then decays; max holds the exponent at
        // zero during the climb. At 6 ms the envelope is 0.5, at 52 ms about 0.37.
        double env = std::min(1.0, t / 0.012) * std::exp(-std::max(0.0, t - 0.012) / 0.04);
        w.Add(n, hp.Process(rng.Bipolar()) * env * 0.8 * v);
    }
}

void Tom(Writer& w, double v, Rng& rng, double hz) {
    double phase = 0.0;
    OnePoleLowpass skin;
    skin.SetCutoff(1500);
    for (size_t n = 0; n < w.count; ++n) {
        double t = n / kSampleRate;
        // The pitch starts 1.6 times too high and settles within a few times 40 ms: the low tom
        // goes from about 157 Hz down to 98 Hz.
        phase += hz * (1.0 + 0.6 * std::exp(-t / 0.04)) / kSampleRate;
        double body = std::sin(2 * kPi * phase) * std::exp(-t / 0.22);
        w.Add(n, (body + skin.Process(rng.Bipolar()) * 0.4 * std::exp(-t / 0.02)) * v);
    }
}

}  // namespace

// The shaker is counted here as well, although it has a recipe of its own.
bool IsCymbal(Drum drum) {
    switch (drum) {
        case Drum::ClosedHat:
        case Drum::OpenHat:
        case Drum::Ride:
        case Drum::Crash:
        case Drum::Shaker:
            return true;
        default:
            return false;
    }
}

// In seconds. Some hits are cut while still sounding: the crash is at about 9 percent after 2.6 s,
// so the Writer's closing fade matters. A value without a case gets 0.5.
double DrumLength(Drum drum) {
    switch (drum) {
        case Drum::Kick:
            return 0.6;
        case Drum::Snare:
            return 0.45;
        case Drum::Rim:
            return 0.08;
        case Drum::Clap:
            return 0.35;
        case Drum::ClosedHat:
            return 0.12;
        case Drum::OpenHat:
            return 0.6;
        case Drum::Ride:
            return 1.4;
        case Drum::Crash:
            return 2.6;
        case Drum::Shaker:
            return 0.14;
        case Drum::TomLow:
        case Drum::TomHigh:
            return 0.7;
    }
    return 0.5;
}

// Adds to what the buffer holds and never makes it longer, so the caller has to size it first.
// Velocity is a plain factor on the finished sound.
void AddDrum(Mono& out, Drum drum, double start, double velocity, uint64_t seed) {
    Writer w(out, start, DrumLength(drum));
    Rng rng(seed);
    switch (drum) {
        case Drum::Kick:
            Kick(w, velocity, rng);
            break;
        case Drum::Snare:
            Snare(w, velocity, rng);
            break;
        case Drum::Rim:
            Rim(w, velocity, rng);
            break;
        case Drum::Clap:
            Clap(w, velocity, rng);
            break;
        case Drum::ClosedHat:
            Cymbal(w, velocity * 0.8, rng, 7000, 0.03, 0.5);
            break;
        case Drum::OpenHat:
            Cymbal(w, velocity * 0.8, rng, 6500, 0.22, 0.5);
            break;
        case Drum::Ride:
            Cymbal(w, velocity * 0.7, rng, 4500, 0.55, 0.65);
            break;
        case Drum::Crash:
            Cymbal(w, velocity, rng, 3500, 1.1, 0.35);
            break;
        case Drum::Shaker:
            Shaker(w, velocity, rng);
            break;
        case Drum::TomLow:
            Tom(w, velocity, rng, 98);
            break;
        case Drum::TomHigh:
            Tom(w, velocity, rng, 147);
            break;
    }
}

}  // namespace soundgen
