/*
 * Computes filter coefficients from frequency, Q and decibels, and advances the shaper, reverb and
 * echo one sample at a time. The biquad factories convert the frequency through Omega and finish
 * in Normalised, so a filter comes back with empty state, ready for Process or as the source of a
 * Retune. Reverb and PingPongDelay keep circular lines between calls, so samples must be fed in
 * time order.
 */
#include "Dsp.h"

#include <algorithm>

namespace soundgen {

Biquad Biquad::Normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    Biquad f;
    // Dividing by a0 here lets Process leave that coefficient out of its per-sample sum.
    f.m_b0 = b0 / a0;
    f.m_b1 = b1 / a0;
    f.m_b2 = b2 / a0;
    f.m_a1 = a1 / a0;
    f.m_a2 = a2 / a0;
    return f;
}

namespace {
// Cutoffs are clamped below Nyquist so a sweep can never make a filter unstable.
double Omega(double hz) {
    // The range is 10 to 19845 Hz, which keeps the angle strictly between 0 and pi. Its sine is
    // then positive, and so is alpha for a positive q.
    return 2.0 * kPi * std::clamp(hz, 10.0, 0.45 * kSampleRate) / kSampleRate;
}
}  // namespace

Biquad Biquad::Lowpass(double hz, double q) {
    double w = Omega(hz), c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    return Normalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::Highpass(double hz, double q) {
    double w = Omega(hz), c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    return Normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::Bandpass(double hz, double q) {
    double w = Omega(hz), c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    return Normalised(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::Peak(double hz, double q, double gainDb) {
    // Dividing by 40 gives the square root of the wanted amplitude, because a multiplies alpha
    // above and divides it below. For 12 dB, a is about 2 and the centre gain a * a about 4.
    double a = std::pow(10.0, gainDb / 40.0);
    double w = Omega(hz), c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    return Normalised(1 + alpha * a, -2 * c, 1 - alpha * a, 1 + alpha / a, -2 * c, 1 - alpha / a);
}

Biquad Biquad::LowShelf(double hz, double gainDb) {
    double a = std::pow(10.0, gainDb / 40.0);
    // The factor sqrt(2) / 2 fixes Q at 0.707, so the shelf has no q parameter. Low frequencies
    // end up at gain a * a, high ones at 1; HighShelf mirrors this.
    double w = Omega(hz), c = std::cos(w), alpha = std::sin(w) / 2.0 * std::sqrt(2.0);
    double s = 2 * std::sqrt(a) * alpha;
    return Normalised(a * ((a + 1) - (a - 1) * c + s), 2 * a * ((a - 1) - (a + 1) * c),
                      a * ((a + 1) - (a - 1) * c - s), (a + 1) + (a - 1) * c + s,
                      -2 * ((a - 1) + (a + 1) * c), (a + 1) + (a - 1) * c - s);
}

Biquad Biquad::HighShelf(double hz, double gainDb) {
    double a = std::pow(10.0, gainDb / 40.0);
    double w = Omega(hz), c = std::cos(w), alpha = std::sin(w) / 2.0 * std::sqrt(2.0);
    double s = 2 * std::sqrt(a) * alpha;
    return Normalised(a * ((a + 1) + (a - 1) * c + s), -2 * a * ((a - 1) + (a + 1) * c),
                      a * ((a + 1) + (a - 1) * c - s), (a + 1) - (a - 1) * c + s, 2 * ((a - 1) - (a + 1) * c),
                      (a + 1) - (a - 1) * c - s);
}

namespace {
// tanh by a rational approximation (within 2e-4 of it, exactly odd and bounded by 1): the
// shaper runs on every sample of every driven part.
double FastTanh(double x) {
    // Beyond these limits the fraction below would keep growing, roughly as x / 28, instead of
    // levelling off.
    if (x > 4.97) return 1.0;
    if (x < -4.97) return -1.0;
    double x2 = x * x;
    double a = x * (135135.0 + x2 * (17325.0 + x2 * (378.0 + x2)));
    double b = 135135.0 + x2 * (62370.0 + x2 * (3150.0 + x2 * 28.0));
    return std::clamp(a / b, -1.0, 1.0);
}
}  // namespace

Overdrive::Overdrive(double drive)
    : m_gain(1.0 + 12.0 * drive),
      m_bias(0.15 * drive),
      m_biasShaped(FastTanh(0.15 * drive)),
      m_scale(0.9 / FastTanh(m_gain * 0.5 + 0.5)) {}

double Overdrive::Process(double x) const {
    // Subtracting the shaped bias keeps silence at zero; the remaining DC is removed downstream.
    return (FastTanh(x * m_gain + m_bias) - m_biasShaped) * m_scale;
}

// Returns a correction for an upward jump of 2 at the phase wrap, nonzero only within one
// increment of it. With dt 0.01, phase 0.995 gives 0.25 and phase 0.005 gives -0.25. Callers
// subtract it for a downward jump. dt must stay below 0.5 so the two windows cannot overlap.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Room size 0 to 1 maps to a feedback of 0.7 to 0.98; it must stay below 1 for the tail to die
// away.
Reverb::Reverb(double roomSize, double damping) : m_feedback(0.7 + 0.28 * roomSize), m_damp(damping) {
    static const int kCombLengths[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int kAllpassLengths[4] = {556, 441, 341, 225};
    constexpr int kSpread = 23;
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 8; ++i) m_combs[side][i].line.assign(kCombLengths[i] + side * kSpread, 0.0);
        for (int i = 0; i < 4; ++i)
            m_allpasses[side][i].line.assign(kAllpassLengths[i] + side * kSpread, 0.0);
    }
}

double Reverb::DecaySeconds() const {
    // The last comb on the right is the longest, 1617 + 23 = 1640 samples or 37 ms, so it decays
    // slowest. At room size 0.5 the feedback is 0.84, which takes about 40 passes, or 1.47 s.
    double longest = static_cast<double>(m_combs[1][7].line.size()) / kSampleRate;
    return longest * std::log(1e-3) / std::log(m_feedback);
}

double Reverb::RunComb(Comb& c, double x) {
    // Reading before overwriting the same slot makes the delay exactly one line length. The store
    // is a lowpass inside the loop, so highs fade faster than lows.
    double out = c.line[c.pos];
    c.store = out * (1.0 - m_damp) + c.store * m_damp;
    c.line[c.pos] = x + c.store * m_feedback;
    if (++c.pos == c.line.size()) c.pos = 0;
    return out;
}

double Reverb::RunAllpass(Allpass& a, double x) {
    // A unit impulse comes out as -1 at once, then as 1, 0.5, 0.25 at successive line lengths.
    double buffered = a.line[a.pos];
    double out = buffered - x;
    a.line[a.pos] = x + buffered * 0.5;
    if (++a.pos == a.line.size()) a.pos = 0;
    return out;
}

void Reverb::Process(double inLeft, double inRight, double& outLeft, double& outRight) {
    // The small factor offsets the build-up in the combs: a steady input grows by 1 / (1 -
    // m_feedback) in each, 50 times at 0.98, and eight are summed.
    double input = (inLeft + inRight) * 0.015 + kAntiDenormal;
    double out[2] = {0.0, 0.0};
    for (int side = 0; side < 2; ++side) {
        for (auto& comb : m_combs[side]) out[side] += RunComb(comb, input);
        for (auto& allpass : m_allpasses[side]) out[side] = RunAllpass(allpass, out[side]);
    }
    outLeft = out[0];
    outRight = out[1];
}

// At least one sample keeps the lines non-empty for Process. Both must have equal length because
// they share m_pos.
PingPongDelay::PingPongDelay(double seconds, double feedback, double toneHz)
    : m_left(std::max<size_t>(1, Samples(seconds)), 0.0),
      m_right(std::max<size_t>(1, Samples(seconds)), 0.0),
      m_feedback(feedback) {
    m_toneLeft.SetCutoff(toneHz);
    m_toneRight.SetCutoff(toneHz);
}

double PingPongDelay::DecaySeconds() const {
    // The logarithm below needs a positive feedback; without feedback there is a single echo, on
    // the left.
    if (m_feedback <= 0.0) return static_cast<double>(m_left.size()) / kSampleRate;
    return static_cast<double>(m_left.size()) / kSampleRate * (1.0 + std::log(1e-3) / std::log(m_feedback));
}

void PingPongDelay::Process(double inLeft, double inRight, double& outLeft, double& outRight) {
    // Both old values must be read before the slot is overwritten. Input enters only the left
    // line, so with feedback 0.5 and ignoring the tone filters, a pulse is heard left at 1, right
    // at 0.5, then left at 0.25.
    outLeft = m_left[m_pos];
    outRight = m_right[m_pos];
    // Each side feeds the other, so repeats alternate left and right.
    m_left[m_pos] = m_toneLeft.Process((inLeft + inRight) * 0.5 + outRight * m_feedback);
    m_right[m_pos] = m_toneRight.Process(outLeft * m_feedback);
    if (++m_pos == m_left.size()) m_pos = 0;
}

}  // namespace soundgen
