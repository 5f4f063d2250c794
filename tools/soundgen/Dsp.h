#pragma once
// Small signal-processing blocks shared by the music and the effects. Everything runs in double
// precision at one sample rate and is deterministic: no clock, no global state, own noise source.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kSampleRate = 44100.0;

using Mono = std::vector<float>;

// Added to the input of recursive filters: keeps their state out of the denormal range in long
// silences, where the arithmetic would otherwise slow down a hundredfold. It lies 400 dB down.
inline constexpr double kAntiDenormal = 1e-20;

inline size_t Samples(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<size_t>(seconds * kSampleRate);
}
inline double MidiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}
inline double DbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

// splitmix64: fixed output for a fixed seed on every platform (the standard distributions are not).
class Rng {
public:
    explicit Rng(uint64_t seed) : m_state(seed) {}
    uint64_t Next() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double Bipolar() { return Uniform() * 2.0 - 1.0; }
    double Range(double a, double b) { return a + (b - a) * Uniform(); }

private:
    uint64_t m_state;
};

// Mixes two numbers into a seed, so every note or hit gets its own noise.
inline uint64_t SeedOf(uint64_t a, uint64_t b) {
    return Rng(a * 0x100000001B3ull ^ (b + 0x51ED27ull)).Next();
}

class OnePoleLowpass {
public:
    void SetCutoff(double hz) { m_a = std::exp(-2.0 * kPi * hz / kSampleRate); }
    double Process(double x) {
        x += kAntiDenormal;
        return m_z = x + m_a * (m_z - x);
    }

private:
    double m_a = 0.0;
    double m_z = 0.0;
};

// Removes DC (offset from asymmetric shaping, leftovers of glides) with a 10 Hz corner.
class DcBlocker {
public:
    double Process(double x) {
        x += kAntiDenormal;
        double y = x - m_x1 + 0.99857 * m_y1;
        m_x1 = x;
        m_y1 = y;
        return y;
    }

private:
    double m_x1 = 0.0;
    double m_y1 = 0.0;
};

// Second-order sections after the well-known audio-EQ cookbook formulas; transposed direct form II.
class Biquad {
public:
    static Biquad Lowpass(double hz, double q);
    static Biquad Highpass(double hz, double q);
    static Biquad Bandpass(double hz, double q);  // 0 dB at the centre
    static Biquad Peak(double hz, double q, double gainDb);
    static Biquad LowShelf(double hz, double gainDb);
    static Biquad HighShelf(double hz, double gainDb);

    // Keeps the state, so a swept filter changes its coefficients without a click.
    void Retune(const Biquad& other) {
        m_b0 = other.m_b0, m_b1 = other.m_b1, m_b2 = other.m_b2, m_a1 = other.m_a1, m_a2 = other.m_a2;
    }
    double Process(double x) {
        x += kAntiDenormal;
        double y = m_b0 * x + m_z1;
        m_z1 = m_b1 * x - m_a1 * y + m_z2;
        m_z2 = m_b2 * x - m_a2 * y;
        return y;
    }

private:
    static Biquad Normalised(double b0, double b1, double b2, double a0, double a1, double a2);
    double m_b0 = 1.0, m_b1 = 0.0, m_b2 = 0.0, m_a1 = 0.0, m_a2 = 0.0;
    double m_z1 = 0.0, m_z2 = 0.0;
};

// Smooth saturation with a little asymmetry (even harmonics, as a driven valve stage gives).
// drive 0 is nearly clean; the output stays within about +-1.2 for any input.
class Overdrive {
public:
    explicit Overdrive(double drive);
    double Process(double x) const;

private:
    double m_gain, m_bias, m_biasShaped, m_scale;
};

// A band-limited saw / square step correction (polyBLEP) for oscillators with a phase in [0, 1).
double PolyBlep(double phase, double increment);

// Stereo reverb: eight damped feedback combs and four allpasses per side (the classic
// Schroeder-Moorer layout), the right side detuned for width. Output is wet only.
class Reverb {
public:
    Reverb(double roomSize, double damping);
    // Seconds for the tail to fall by 60 dB (an upper bound: damping shortens it further).
    double DecaySeconds() const;
    void Process(double inLeft, double inRight, double& outLeft, double& outRight);

private:
    struct Comb {
        std::vector<double> line;
        size_t pos = 0;
        double store = 0.0;
    };
    struct Allpass {
        std::vector<double> line;
        size_t pos = 0;
    };
    double RunComb(Comb& c, double x);
    static double RunAllpass(Allpass& a, double x);

    double m_feedback;
    double m_damp;
    Comb m_combs[2][8];
    Allpass m_allpasses[2][4];
};

// Feedback echo with a darker repeat each time; ping-pongs between the sides.
class PingPongDelay {
public:
    PingPongDelay(double seconds, double feedback, double toneHz);
    double DecaySeconds() const;  // for the repeats to fall by 60 dB
    void Process(double inLeft, double inRight, double& outLeft, double& outRight);

private:
    std::vector<double> m_left, m_right;
    size_t m_pos = 0;
    double m_feedback;
    OnePoleLowpass m_toneLeft, m_toneRight;
};

}  // namespace soundgen
