#include "PluckedString.h"

#include <algorithm>
#include <array>

namespace soundgen {
namespace {

constexpr size_t kLineSize = 8192;  // holds a period down to 5.4 Hz, far below any note used
constexpr size_t kLineMask = kLineSize - 1;

// Loop gain that makes the fundamental fall 60 dB in t60 seconds through the two-tap loop
// filter (1 - b) + b z^-1; higher partials fall faster, as on a real string.
double LoopGain(double hz, double t60, double b) {
    double w = 2.0 * kPi * hz / kSampleRate;
    double magnitude = std::sqrt((1 - b) * (1 - b) + b * b + 2 * b * (1 - b) * std::cos(w));
    return std::min(std::pow(10.0, -3.0 / (hz * std::max(t60, 0.005))) / magnitude, 0.99995);
}

// Four-point Lagrange interpolation: reads between samples without the damping of a linear read.
double ReadFractional(const std::array<double, kLineSize>& line, double position) {
    double base = std::floor(position);
    double d = position - base;
    auto i = static_cast<size_t>(static_cast<int64_t>(base) + static_cast<int64_t>(kLineSize));
    double xm1 = line[(i - 1) & kLineMask], x0 = line[i & kLineMask];
    double x1 = line[(i + 1) & kLineMask], x2 = line[(i + 2) & kLineMask];
    return -d * (d - 1) * (d - 2) / 6.0 * xm1 + (d + 1) * (d - 1) * (d - 2) / 2.0 * x0 -
           (d + 1) * d * (d - 2) / 2.0 * x1 + (d + 1) * d * (d - 1) / 6.0 * x2;
}

double Smoothstep(double s) {
    s = std::clamp(s, 0.0, 1.0);
    return s * s * (3.0 - 2.0 * s);
}

}  // namespace

double PluckLength(const Pluck& p) {
    // Beyond 1.2 decay times the string is ~70 dB down; holding it longer adds nothing audible.
    return std::min(p.hold, p.decay * 1.2) + p.release * 1.1 + 0.01;
}

void AddPluck(Mono& out, const Pluck& p, uint64_t seed) {
    size_t first = Samples(p.start);
    if (first >= out.size() || p.hz <= 0.0) return;
    size_t total = std::min(Samples(PluckLength(p)), out.size() - first);
    size_t holdEnd = Samples(std::min(p.hold, p.decay * 1.2));

    static std::array<double, kLineSize> line;  // one string at a time; reused to save allocations
    line.fill(0.0);

    double heldB = 0.5 - 0.42 * std::clamp(p.brightness, 0.0, 1.0);
    double startHz = p.hz * std::pow(2.0, p.slideSemitones / 12.0);

    // Excitation: one period of noise, softened by the pick, then the comb that the pick position
    // cuts into the spectrum (x[n] - x[n - P]); its samples sum to zero, so no DC enters the loop.
    double period = kSampleRate / startHz;
    auto burst = static_cast<size_t>(std::max(4.0, period));
    auto pickDelay = static_cast<size_t>(std::clamp(p.pickPosition, 0.02, 0.5) * period);
    std::vector<double> noise(burst);
    Rng rng(seed);
    OnePoleLowpass pick;
    pick.SetCutoff(600.0 + 9000.0 * p.brightness * (0.5 + 0.5 * p.velocity));
    double energy = 0.0;
    for (auto& n : noise) {
        n = pick.Process(rng.Bipolar());
        energy += n * n;
    }
    double scale = p.velocity / std::sqrt(std::max(energy / static_cast<double>(burst), 1e-12));
    std::vector<double> excitation(burst + pickDelay, 0.0);
    for (size_t i = 0; i < excitation.size(); ++i) {
        double now = i < burst ? noise[i] : 0.0;
        double earlier = i >= pickDelay && i - pickDelay < burst ? noise[i - pickDelay] : 0.0;
        excitation[i] = (now - earlier) * scale * 0.5;
    }

    double gain = LoopGain(startHz, p.decay, heldB);
    double b = heldB;
    double hz = startHz, targetB = heldB, targetGain = gain;
    double previousRead = 0.0;
    size_t write = 0;
    size_t fadeStart = total > 256 ? total - 256 : 0;
    for (size_t n = 0; n < total; ++n) {
        // Pitch and loop settings move at a control rate of one update per 32 samples.
        if ((n & 31) == 0) {
            double t = static_cast<double>(n) / kSampleRate;
            double semis = 0.0;
            if (p.slideTime > 0.0) semis += p.slideSemitones * (1.0 - Smoothstep(t / p.slideTime));
            if (p.vibratoDepth > 0.0) {
                double fadeIn = std::clamp((t - p.vibratoDelay) / 0.3, 0.0, 1.0);
                semis += p.vibratoDepth * fadeIn * std::sin(2.0 * kPi * p.vibratoRate * t);
            }
            hz = semis == 0.0 ? p.hz : p.hz * std::pow(2.0, semis / 12.0);
            // Damping after the hold: the loop loses energy fast and turns dark.
            bool damped = n >= holdEnd;
            targetB = damped ? 0.5 : heldB;
            targetGain = LoopGain(hz, damped ? p.release : p.decay, targetB);
        }
        // Glided over ~3 ms so damping never steps the level.
        b += (targetB - b) * 0.01;
        gain += (targetGain - gain) * 0.01;

        // The loop filter delays by about b samples; the line is shortened to keep the pitch.
        double delay = std::clamp(kSampleRate / hz - b, 3.0, static_cast<double>(kLineSize - 4));
        double read = ReadFractional(line, static_cast<double>(write) - delay);
        double y = gain * ((1.0 - b) * read + b * previousRead);
        if (n < excitation.size()) y += excitation[n];
        previousRead = read;
        line[write & kLineMask] = y;
        ++write;

        double fade =
            n >= fadeStart ? static_cast<double>(total - n) / static_cast<double>(total - fadeStart) : 1.0;
        out[first + n] += static_cast<float>(y * fade);
    }
}

}  // namespace soundgen
