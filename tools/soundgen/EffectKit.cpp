/*
 * Renders effects by layering generated sounds into a shared buffer and then processing that
 * buffer in place. The tone, noise and bell blocks call Reserve, then add waveform times
 * EnvelopeAt times amp for each sample; AddString hands the synthesis to AddPluck instead. The
 * Apply functions act on whatever the buffer holds at that moment, so call order matters: layers
 * added after a drive or filter stay untouched by it.
 */
#include "EffectKit.h"

#include <algorithm>

namespace soundgen {
namespace {

// Makes room for [start, start + length) and returns the first sample index.
size_t Reserve(Mono& out, double start, double length) {
    // The buffer only grows, and new samples are silent, so earlier layers survive. Start and
    // length are truncated separately, so the end matches the last index the callers' loops write.
    // An index is returned because resizing may move the data.
    size_t first = Samples(start);
    size_t end = first + Samples(length);
    if (out.size() < end) out.resize(end, 0.0f);
    return first;
}

double EnvelopeAt(const Envelope& env, double t) {
    // Zero attack starts at full level. With attack 0.01, decay 0.1 and length 0.3, the level at
    // 0.11 s is 1/e, about 0.37; at 0.2975 s the closing fade halves what the decay has left.
    double level = env.attack > 0.0 && t < env.attack ? t / env.attack : 1.0;
    if (env.decay > 0.0 && t > env.attack) level *= std::exp(-(t - env.attack) / env.decay);
    double fade = 0.005;
    if (t > env.length - fade) level *= std::max(0.0, (env.length - t) / fade);
    return level;
}

double Oscillator(Wave wave, double phase, double increment) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(2.0 * kPi * phase);
        case Wave::Triangle:
            return 1.0 - 4.0 * std::fabs(phase - 0.5);
        case Wave::Saw:
            // The saw drops from 1 to -1 at the wrap, so the upward-step correction is subtracted.
            return 2.0 * phase - 1.0 - PolyBlep(phase, increment);
        case Wave::Square: {
            double v = phase < 0.5 ? 1.0 : -1.0;
            // The square rises at phase 0 and falls at 0.5; shifting by half a cycle brings the
            // fall to the wrap, where PolyBlep works. With increment 0.01, phase 0.505 gives -1 +
            // 0.25 = -0.75.
            return v + PolyBlep(phase, increment) - PolyBlep(std::fmod(phase + 0.5, 1.0), increment);
        }
    }
    return 0.0;
}

Biquad MakeFilter(Filter filter, double hz, double q) {
    switch (filter) {
        case Filter::Lowpass:
            return Biquad::Lowpass(hz, q);
        case Filter::Highpass:
            return Biquad::Highpass(hz, q);
        case Filter::Bandpass:
            return Biquad::Bandpass(hz, q);
    }
    return Biquad::Lowpass(hz, q);
}

}  // namespace

double MidiHz(double midi) {
    return MidiToHz(midi);
}

void AddTone(Mono& out, double start, const Tone& tone, const Envelope& env, double amp) {
    size_t first = Reserve(out, start, env.length);
    size_t count = Samples(env.length);
    double glide = tone.glide > 0.0 ? tone.glide : env.length;
    double phase = 0.0;
    for (size_t n = 0; n < count; ++n) {
        double t = static_cast<double>(n) / kSampleRate;
        // Equal times give equal pitch ratios: halfway from 420 to 840 Hz is 594 Hz, not 630. Both
        // ends must be positive. The minimum holds hz1 once the glide is over.
        double hz = tone.hz0 * std::pow(tone.hz1 / tone.hz0, std::min(1.0, t / glide));
        if (tone.vibratoSemitones > 0.0) {
            hz *= std::pow(2.0, tone.vibratoSemitones * std::sin(2.0 * kPi * tone.vibratoHz * t) / 12.0);
        }
        // Staying under half a cycle per sample keeps PolyBlep's windows apart and lets one
        // subtraction wrap the phase.
        double increment = std::min(hz / kSampleRate, 0.49);
        out[first + n] +=
            static_cast<float>(Oscillator(tone.wave, phase, increment) * EnvelopeAt(env, t) * amp);
        // Summing increments keeps the wave continuous while the pitch moves; computing the phase
        // as hz * t would make it jump.
        phase += increment;
        if (phase >= 1.0) phase -= 1.0;
    }
}

void AddNoise(Mono& out, double start, Filter filter, double hz0, double hz1, double q, const Envelope& env,
              double amp, uint64_t seed) {
    size_t first = Reserve(out, start, env.length);
    size_t count = Samples(env.length);
    Rng rng(seed);
    Biquad f = MakeFilter(filter, hz0, q);
    // A band-pass passes a narrow slice of the noise; make up its level so amp means the same.
    double makeup = filter == Filter::Bandpass ? std::sqrt(q) * 2.0 : 1.0;
    for (size_t n = 0; n < count; ++n) {
        double t = static_cast<double>(n) / kSampleRate;
        // Coefficients are refreshed every 32 samples, about 0.7 ms, to avoid the power and
        // trigonometry on each sample. Retune is used because assigning a new filter would clear
        // its state and click.
        if (n % 32 == 0) f.Retune(MakeFilter(filter, hz0 * std::pow(hz1 / hz0, t / env.length), q));
        out[first + n] += static_cast<float>(f.Process(rng.Bipolar()) * makeup * EnvelopeAt(env, t) * amp);
    }
}

void AddBell(Mono& out, double start, double hz, double length, double amp, double ratio, double index) {
    size_t first = Reserve(out, start, length);
    size_t count = Samples(length);
    Envelope env{0.001, length / 4.0, length};
    for (size_t n = 0; n < count; ++n) {
        double t = static_cast<double>(n) / kSampleRate;
        // Modulation fades with length / 6 but loudness with length / 4, so the bell mellows
        // before it goes quiet. For length 0.6 and index 1.8, after 0.1 s the index is 0.66 while
        // the level is still about 0.52.
        double modulation = index * std::exp(-t / (length / 6.0)) * std::sin(2.0 * kPi * hz * ratio * t);
        out[first + n] +=
            static_cast<float>(std::sin(2.0 * kPi * hz * t + modulation) * EnvelopeAt(env, t) * amp);
    }
}

void AddString(Mono& out, double start, double hz, double length, double brightness, double amp,
               uint64_t seed, double slideSemitones, double slideTime) {
    Pluck p;
    p.start = start;
    p.hz = hz;
    p.hold = length;
    p.decay = std::max(0.1, length);
    p.release = 0.05;
    p.brightness = brightness;
    p.pickPosition = 0.15;
    p.velocity = 1.0;
    p.slideSemitones = slideSemitones;
    p.slideTime = slideTime;
    // The string can outlast its hold, so the room comes from PluckLength, after p is filled in.
    // Sizing voice from the grown buffer then lets both share the same sample positions.
    Reserve(out, start, PluckLength(p));
    // A separate buffer lets amp scale this string alone, not the layers already in out.
    Mono voice(out.size(), 0.0f);
    AddPluck(voice, p, seed);
    for (size_t i = 0; i < out.size(); ++i) out[i] += static_cast<float>(voice[i] * amp);
}

void ApplyDrive(Mono& signal, double drive) {
    DcBlocker dc;
    Overdrive shaper(drive);
    // The shaper's asymmetry leaves an offset that the blocker removes, so it must come second.
    // The whole mix is shaped at once, so its level decides how hard it distorts.
    for (auto& x : signal) x = static_cast<float>(dc.Process(shaper.Process(x)));
}

void ApplyFilter(Mono& signal, Filter filter, double hz, double q) {
    Biquad f = MakeFilter(filter, hz, q);
    for (auto& x : signal) x = static_cast<float>(f.Process(x));
}

void ApplyRoom(Mono& signal, double roomSize, double wet, double tail) {
    // Lengthening first feeds silence through the loop, which lets the reverb ring on past the
    // original end.
    signal.resize(signal.size() + Samples(tail), 0.0f);
    Reverb room(roomSize, 0.5);
    for (auto& x : signal) {
        double l = 0.0, r = 0.0;
        room.Process(x, x, l, r);
        // The dry signal stays at full level; wet scales the average of both sides, raised
        // threefold. A wet of 0.2 therefore adds 0.3 * (l + r).
        x = static_cast<float>(x + wet * 0.5 * (l + r) * 3.0);
    }
}

}  // namespace soundgen
