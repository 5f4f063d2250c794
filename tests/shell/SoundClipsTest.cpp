// Every music track and sound effect has a real clip under its resource name: present, audible,
// not clipped, of a length that suits its use, and (for tracks) looping without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "platform/Resources.h"
#include "tables/SoundTypes.h"

namespace {

struct Pcm {
    int channels = 0;
    int rate = 0;
    std::vector<std::vector<double>> sides;  // samples per channel, full scale = 1
    double Seconds() const { return sides.empty() ? 0.0 : static_cast<double>(sides[0].size()) / rate; }
};

uint32_t U32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t U16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

// Reads a 16-bit PCM WAV file; on a malformed file sets `error` and returns nothing.
std::optional<Pcm> ReadWav(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    Pcm pcm;
    int bits = 0;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        std::string id = bytes.substr(at, 4);
        size_t size = U32(bytes, at + 4);
        size_t body = at + 8;
        if (body + size > bytes.size()) {
            error = "chunk '" + id + "' runs past the end of the file";
            return std::nullopt;
        }
        if (id == "fmt " && size >= 16) {
            if (U16(bytes, body) != 1) {
                error = "not integer PCM";
                return std::nullopt;
            }
            pcm.channels = U16(bytes, body + 2);
            pcm.rate = static_cast<int>(U32(bytes, body + 4));
            bits = U16(bytes, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat || bits != 16 || pcm.channels < 1 || pcm.channels > 2) {
                error = "data before a 16-bit mono/stereo format chunk";
                return std::nullopt;
            }
            size_t frames = size / (2u * static_cast<size_t>(pcm.channels));
            pcm.sides.assign(static_cast<size_t>(pcm.channels), std::vector<double>(frames));
            for (size_t f = 0; f < frames; ++f) {
                for (int c = 0; c < pcm.channels; ++c) {
                    auto v = static_cast<int16_t>(U16(bytes, body + (f * pcm.channels + c) * 2));
                    pcm.sides[static_cast<size_t>(c)][f] = v / 32768.0;
                }
            }
            return pcm;
        }
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    error = "no data chunk";
    return std::nullopt;
}

struct SideStats {
    double peak = 0.0;
    double mean = 0.0;
    size_t longestFullScaleRun = 0;  // consecutive samples at full scale: hard clipping
    double typicalStep = 0.0;        // RMS of the sample-to-sample difference
    double loudness = 0.0;           // loudest 50 ms window, lows below ~150 Hz played down
};

SideStats Measure(const std::vector<double>& x, int rate) {
    SideStats s;
    size_t run = 0;
    double sum = 0.0, steps = 0.0;
    for (size_t i = 0; i < x.size(); ++i) {
        double a = std::fabs(x[i]);
        s.peak = std::max(s.peak, a);
        sum += x[i];
        run = a >= 32766.0 / 32768.0 ? run + 1 : 0;
        s.longestFullScaleRun = std::max(s.longestFullScaleRun, run);
        if (i > 0) steps += (x[i] - x[i - 1]) * (x[i] - x[i - 1]);
    }
    s.mean = x.empty() ? 0.0 : sum / static_cast<double>(x.size());
    s.typicalStep = x.size() > 1 ? std::sqrt(steps / static_cast<double>(x.size() - 1)) : 0.0;

    // First-order high-pass at 150 Hz, so a bass-heavy boom is not taken for a loud one.
    double a = std::exp(-2.0 * std::numbers::pi * 150.0 / rate), previousIn = 0.0, previousOut = 0.0;
    std::vector<double> prefix(x.size() + 1, 0.0);
    for (size_t i = 0; i < x.size(); ++i) {
        double y = a * (previousOut + x[i] - previousIn);
        previousIn = x[i];
        previousOut = y;
        prefix[i + 1] = prefix[i] + y * y;
    }
    size_t window = std::min(x.size(), static_cast<size_t>(rate / 20));
    for (size_t start = 0; window > 0 && start + window <= x.size(); start += window / 4 + 1) {
        s.loudness = std::max(s.loudness, std::sqrt((prefix[start + window] - prefix[start]) / window));
    }
    return s;
}

double Rms(const std::vector<double>& x, size_t begin, size_t end) {
    double sum = 0.0;
    for (size_t i = begin; i < end; ++i) sum += x[i] * x[i];
    return end > begin ? std::sqrt(sum / static_cast<double>(end - begin)) : 0.0;
}

struct Clip {
    std::string name;
    std::string path;
    bool isTrack;
};

void PrintTo(const Clip& clip, std::ostream* out) {
    *out << clip.path;
}

std::vector<Clip> AllClips() {
    std::vector<Clip> clips;
    for (const auto& [type, name] : kSoundBgmTracks)
        clips.push_back({std::string(name), SoundClipPath(type), true});
    for (const auto& [type, name] : kSoundEffects)
        clips.push_back({std::string(name), SoundClipPath(type), false});
    return clips;
}

// Effects that fire many times a second in play (every contact, every break, every button):
// the sound manager has three effect sources, so these must free theirs quickly.
bool IsFrequentEffect(const std::string& name) {
    for (const char* frequent :
         {"brickImpact", "brickImpact_useSkill", "brickExplosion", "button", "addBallTouch"}) {
        if (name == frequent) return true;
    }
    return false;
}

std::optional<Pcm> LoadClip(const Clip& clip, std::string& error) {
    auto file = platform::Resources::Find(clip.path, {".wav", ".ogg"});
    if (!file) {
        error = "no clip for resource " + clip.path;
        return std::nullopt;
    }
    if (file->extension() != ".wav") {
        error = "found " + file->string() + ", but only WAV clips can be checked here";
        return std::nullopt;
    }
    auto pcm = ReadWav(file->string(), error);
    if (!pcm) error = file->string() + ": " + error;
    return pcm;
}

class SoundClipTest : public testing::TestWithParam<Clip> {};

TEST_P(SoundClipTest, IsAudibleUnclippedAndOfFittingLength) {
    const Clip& clip = GetParam();
    std::string error;
    auto pcm = LoadClip(clip, error);
    ASSERT_TRUE(pcm) << error;
    EXPECT_TRUE(pcm->rate == 44100 || pcm->rate == 22050) << clip.name << ": rate " << pcm->rate;

    double seconds = pcm->Seconds();
    if (clip.isTrack) {
        EXPECT_GE(seconds, 30.0) << clip.name;
        EXPECT_LE(seconds, 90.0) << clip.name;
    } else {
        EXPECT_GE(seconds, 0.03) << clip.name;
        EXPECT_LE(seconds, IsFrequentEffect(clip.name) ? 0.35 : 3.5) << clip.name;
    }
    for (const auto& side : pcm->sides) {
        SideStats s = Measure(side, pcm->rate);
        EXPECT_GT(s.peak, 0.05) << clip.name << " is silent or nearly so";
        EXPECT_LT(s.peak, 0.99) << clip.name << " reaches full scale";
        EXPECT_LT(s.longestFullScaleRun, 2u) << clip.name << " clips hard";
        EXPECT_LT(std::fabs(s.mean), 0.005) << clip.name << " has a DC offset";
    }
}

INSTANTIATE_TEST_SUITE_P(AllClips, SoundClipTest, testing::ValuesIn(AllClips()),
                         [](const testing::TestParamInfo<Clip>& info) { return info.param.name; });

class MusicLoopTest : public testing::TestWithParam<Clip> {};

// The track restarts without a click: the step from the last sample to the first is like any
// other step of the signal, and the level does not jump across the seam.
TEST_P(MusicLoopTest, LoopsWithoutAClick) {
    const Clip& clip = GetParam();
    std::string error;
    auto pcm = LoadClip(clip, error);
    ASSERT_TRUE(pcm) << error;
    for (const auto& side : pcm->sides) {
        ASSERT_GT(side.size(), static_cast<size_t>(pcm->rate));
        SideStats s = Measure(side, pcm->rate);
        double jump = std::fabs(side.back() - side.front());
        EXPECT_LE(jump, 6.0 * s.typicalStep)
            << clip.name << ": jump " << jump << ", typical step " << s.typicalStep;

        // Across the seam the level may rise (a downbeat after the end of a phrase) but not
        // fall far, as after a fade-in or a missing tail, and the end must not fade out.
        size_t edge = static_cast<size_t>(pcm->rate / 4);
        double tail = Rms(side, side.size() - edge, side.size()), head = Rms(side, 0, edge);
        double riseDb = 20.0 * std::log10(std::max(head, 1e-9) / std::max(tail, 1e-9));
        EXPECT_GT(riseDb, -10.0) << clip.name << ": the first quarter second is " << -riseDb
                                 << " dB quieter than the last";
        EXPECT_LT(riseDb, 20.0) << clip.name << ": the last quarter second is " << riseDb
                                << " dB quieter than the first";
    }
}

std::vector<Clip> Tracks() {
    auto clips = AllClips();
    clips.erase(std::remove_if(clips.begin(), clips.end(), [](const Clip& c) { return !c.isTrack; }),
                clips.end());
    return clips;
}

INSTANTIATE_TEST_SUITE_P(Tracks, MusicLoopTest, testing::ValuesIn(Tracks()),
                         [](const testing::TestParamInfo<Clip>& info) { return info.param.name; });

// One effect far quieter or louder than the others would vanish under or blare over the rest.
TEST(SoundEffectLevels, AllSitAtASimilarLoudness) {
    std::vector<std::pair<double, std::string>> levels;
    for (const Clip& clip : AllClips()) {
        if (clip.isTrack) continue;
        std::string error;
        auto pcm = LoadClip(clip, error);
        ASSERT_TRUE(pcm) << error;
        levels.emplace_back(20.0 * std::log10(std::max(Measure(pcm->sides[0], pcm->rate).loudness, 1e-9)),
                            clip.name);
    }
    std::sort(levels.begin(), levels.end());
    double median = levels[levels.size() / 2].first;
    for (const auto& [db, name] : levels) {
        EXPECT_NEAR(db, median, 6.0) << name << " sits at " << db << " dB against the median " << median
                                     << " dB";
    }
}

TEST(SoundTypes, NamesAndClipPathsFollowTheValues) {
    for (const auto& [type, name] : kSoundEffects) {
        EXPECT_EQ(SoundTypeName(type), name);
        EXPECT_EQ(SoundEffectTypeFromName(name), type);
        EXPECT_EQ(SoundClipPath(type), "Sounds/" + std::string(name));
    }
    for (const auto& [type, name] : kSoundBgmTracks) {
        EXPECT_EQ(SoundBgmTypeFromName(name), type);
        EXPECT_EQ(SoundClipPath(type), "Sounds/" + std::string(name));
    }
    EXPECT_EQ(SoundClipPath(SOUND_BGM_TYPE::guitar_bgm1), "Sounds/guitar_bgm1");
    EXPECT_EQ(SoundClipPath(SOUND_EFFECT_TYPE::brickImpact), "Sounds/brickImpact");
    EXPECT_EQ(SoundClipPath(SOUND_EFFECT_TYPE::warning), "Sounds/warning");
    EXPECT_EQ(static_cast<int>(SOUND_EFFECT_TYPE::warning), 36);

    // NONE is a value in data files but has no clip.
    EXPECT_EQ(SoundBgmTypeFromName("NONE"), SOUND_BGM_TYPE::NONE);
    EXPECT_EQ(SoundTypeName(SOUND_BGM_TYPE::NONE), "NONE");
    EXPECT_EQ(SoundClipPath(SOUND_BGM_TYPE::NONE), "");

    // Names are exact; values outside the enumerations have neither name nor clip.
    EXPECT_FALSE(SoundEffectTypeFromName("itemLanding"));
    EXPECT_FALSE(SoundEffectTypeFromName(""));
    EXPECT_FALSE(SoundBgmTypeFromName("guitar_bgm6"));
    EXPECT_EQ(SoundClipPath(static_cast<SOUND_EFFECT_TYPE>(37)), "");
    EXPECT_EQ(SoundClipPath(static_cast<SOUND_BGM_TYPE>(5)), "");
    EXPECT_EQ(SoundTypeName(static_cast<SOUND_EFFECT_TYPE>(-1)), "");
}

}  // namespace
