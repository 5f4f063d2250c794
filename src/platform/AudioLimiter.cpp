#include "platform/AudioLimiter.h"

#include <algorithm>
#include <cmath>

namespace platform {

AudioLimiter::AudioLimiter(int sampleRate)
    : m_release(1.f - std::exp(-1.f / (kReleaseSeconds * static_cast<float>(std::max(1, sampleRate))))) {}

void AudioLimiter::Process(float* samples, size_t frames, int channels) {
    if (!samples || channels <= 0) return;
    for (size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * static_cast<size_t>(channels);
        float peak = 0;
        for (int c = 0; c < channels; ++c) {
            // A NaN from a broken clip would poison the gain for good: it is silenced instead.
            if (!std::isfinite(frame[c])) frame[c] = 0;
            frame[c] *= kHeadroom;
            peak = std::max(peak, std::fabs(frame[c]));
        }
        m_gain += (1.f - m_gain) * m_release;
        // A hair under the ceiling, so the rounding of the product cannot pass it.
        if (peak * m_gain > kCeiling) m_gain = kCeiling / peak * 0.99999f;
        for (int c = 0; c < channels; ++c) frame[c] *= m_gain;
    }
}

}  // namespace platform
