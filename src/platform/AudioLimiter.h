#pragma once
// The last stage of the sound mix: a fixed headroom gain, then a peak limiter, so that any number
// of overlapping clips (a volley's hits over the music) never leaves the sample range.
//
// The mixer adds its channels in floating point without clamping; this stage sees the sum. The
// gain drops at once to what keeps the loudest channel of a frame at the ceiling (no frame ever
// passes it) and recovers exponentially with the release time, so a single hit keeps its attack
// and a burst of hits is turned down as one, not flattened sample by sample.
#include <cstddef>

namespace platform {

class AudioLimiter {
public:
    static constexpr float kHeadroom = 0.7071f;  // -3 dB before the limiter
    static constexpr float kCeiling = 0.944f;    // -0.5 dBFS: nothing louder leaves the mix
    static constexpr float kReleaseSeconds = 0.12f;

    explicit AudioLimiter(int sampleRate = 44100);

    // Limits interleaved samples in place: frames x channels floats.
    void Process(float* samples, size_t frames, int channels);

    // The gain the limiter applies now, beside the headroom (1 when nothing is limited).
    float gain() const { return m_gain; }

private:
    float m_gain = 1;
    float m_release;  // share of the distance back to 1 regained per frame
};

}  // namespace platform
