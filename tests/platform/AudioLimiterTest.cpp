// The mix's last stage: overlapping clips never leave the sample range, a lone clip passes with
// only the headroom taken off, and the gain comes back after a burst.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/AudioLimiter.h"

namespace {
using platform::AudioLimiter;

constexpr int kRate = 44100;

// Stereo frames of `voices` sines of the given amplitude each, slightly detuned so their peaks
// meet now and then, as the hits of a volley do.
std::vector<float> Voices(int voices, float amplitude, double seconds) {
    const size_t frames = static_cast<size_t>(seconds * kRate);
    std::vector<float> out(frames * 2, 0.f);
    for (size_t f = 0; f < frames; ++f) {
        double sum = 0;
        for (int v = 0; v < voices; ++v)
            sum += amplitude * std::sin(2 * M_PI * (330.0 + 7.0 * v) * f / kRate);
        out[2 * f] = out[2 * f + 1] = static_cast<float>(sum);
    }
    return out;
}

float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

TEST(AudioLimiterTest, OverlappingClipsStayBelowTheCeilingAndStillSound) {
    for (int voices : {2, 4, 8, 16}) {
        SCOPED_TRACE(voices);
        AudioLimiter limiter(kRate);
        std::vector<float> mix = Voices(voices, 0.9f, 0.5);
        ASSERT_GT(Peak(mix), 1.f) << "the fixture must overload a plain sum";
        limiter.Process(mix.data(), mix.size() / 2, 2);
        EXPECT_LE(Peak(mix), AudioLimiter::kCeiling);
        EXPECT_GT(Peak(mix), 0.8f * AudioLimiter::kCeiling) << "limited, not muted";
    }
}

TEST(AudioLimiterTest, AQuietClipLosesOnlyTheHeadroomAndTheGainComesBackAfterABurst) {
    AudioLimiter limiter(kRate);
    std::vector<float> quiet = Voices(1, 0.5f, 0.1);
    std::vector<float> expected = quiet;
    limiter.Process(quiet.data(), quiet.size() / 2, 2);
    for (size_t i = 0; i < quiet.size(); ++i)
        ASSERT_FLOAT_EQ(quiet[i], expected[i] * AudioLimiter::kHeadroom) << i;
    EXPECT_FLOAT_EQ(limiter.gain(), 1.f);

    std::vector<float> burst = Voices(8, 0.9f, 0.2);
    limiter.Process(burst.data(), burst.size() / 2, 2);
    EXPECT_LT(limiter.gain(), 0.5f);
    std::vector<float> after = Voices(1, 0.5f, 1.0);
    limiter.Process(after.data(), after.size() / 2, 2);
    EXPECT_GT(limiter.gain(), 0.99f) << "recovered within a second";
}

TEST(AudioLimiterTest, ABrokenSampleIsSilencedWithoutSilencingWhatFollows) {
    AudioLimiter limiter(kRate);
    std::vector<float> mix = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                              0.5f, -0.5f};
    limiter.Process(mix.data(), 2, 2);
    EXPECT_EQ(mix[0], 0.f);
    EXPECT_EQ(mix[1], 0.f);
    EXPECT_FLOAT_EQ(mix[2], 0.5f * AudioLimiter::kHeadroom);
    EXPECT_FLOAT_EQ(mix[3], -0.5f * AudioLimiter::kHeadroom);
}

}  // namespace
