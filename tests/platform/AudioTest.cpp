/*
 * Checks how clips are loaded and how sources play them without a sound device. Each test writes a
 * short tone into a temporary resource root, and the headless backend records each play, so the
 * tests can read what would have been heard. Playback time advances with the frames that the
 * fixture runs, which makes positions predictable from frame counts. The resource roots, the clip
 * cache and the world are shared by the whole process, so the fixture sets them up and puts them
 * back around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>

#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/HeadlessBackend.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "support/TestSupport.h"

using namespace platform;

namespace {

// A mono 16-bit PCM WAV of a sine tone.
void WriteTone(const std::filesystem::path& file, double seconds, int rate = 22050) {
    std::filesystem::create_directories(file.parent_path());
    // 0.5 s at 22050 samples per second gives 11025 samples of two bytes each.
    auto samples = static_cast<uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    // The bytes are written as they lie in memory, which gives the little-endian order of WAV on a
    // little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size counts what follows this field: 36 bytes of headers plus the samples, 22086 for the
    // half-second tone.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    // The format block: its size, PCM, one channel, the sample rate, bytes per second, bytes per
    // sample and bits per sample. The byte rate is twice the sample rate because a mono sample has
    // two bytes.
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.1))));
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        // Kept so that TearDown can restore the roots for other tests in the same process.
        saved = Resources::Roots();
        Resources::SetRoots({dir.Path()});
        // Clips are cached by path, so one left from an earlier test could hide the file written
        // next.
        AudioClip::ClearCache();
        WriteTone(dir.Path() / "Sounds" / "beep.wav", 0.5);
        backend = std::make_unique<HeadlessBackend>();
        World::Get().SetBackend(backend.get());
        source = Node::Create("Source 01")->AddBehaviour<AudioSource>();
    }
    void TearDown() override {
        // The order matters: the world goes first, with the sources in it, and then lets go of the
        // backend before that is destroyed.
        World::Reset();
        World::Get().SetBackend(nullptr);
        backend.reset();
        AudioClip::ClearCache();
        Resources::SetRoots(saved);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Get().RunFrame(1 / 60.f);
    }

    testsupport::TempDir dir;
    std::vector<std::filesystem::path> saved;
    // Owned by the test. The world is given a plain pointer.
    std::unique_ptr<HeadlessBackend> backend;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, ClipsLoadByResourcePathWithTheirLength) {
    auto clip = AudioClip::Load("Sounds/beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "beep");
    EXPECT_NEAR(clip->length(), 0.5, 0.01);
    // The same pointer shows that the second call found the cached clip.
    EXPECT_EQ(AudioClip::Load("Sounds/beep").get(), clip.get()) << "loaded once";

    // Capturing starts after the successful loads, so the line count below covers just the missing
    // clip.
    Log::Capture log;
    EXPECT_EQ(AudioClip::Load("Sounds/nothing"), nullptr);
    EXPECT_EQ(AudioClip::Load("Sounds/nothing"), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u) << "a missing clip is reported once";
    EXPECT_TRUE(log.Contains("Sounds/nothing"));

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load reads it.
    std::ofstream(dir.Path() / "Sounds" / "broken.wav") << "not a sound";
    EXPECT_EQ(AudioClip::Load("Sounds/broken"), nullptr);
    EXPECT_TRUE(log.Contains("broken.wav")) << "the unreadable file is named";
}

TEST_F(AudioTest, HeadlessPlaybackIsRecordedAndRunsOnTheFrameClock) {
    source->SetClip(AudioClip::Load("Sounds/beep"));
    source->SetVolume(0.7f);
    source->Play();
    ASSERT_EQ(backend->audio().plays().size(), 1u);
    // A reference into the recorded list, read before the second Play adds to it.
    const PlayRecord& rec = backend->audio().plays()[0];
    EXPECT_EQ(rec.clip, "Sounds/beep");
    EXPECT_EQ(rec.source, "Source 01");
    EXPECT_FLOAT_EQ(rec.volume, 0.7f);
    EXPECT_FALSE(rec.loop);
    EXPECT_TRUE(source->isPlaying());

    Frames(15);  // a quarter of a second
    EXPECT_NEAR(source->time(), 0.25, 0.02);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // A full second, longer than the clip, so a clock that kept running would have ended it.
    Frames(60);
    EXPECT_NEAR(source->time(), 0.25, 0.02) << "paused time stands still";
    source->UnPause();
    // 15 and 12 played frames make 0.45 s. Four more reach 0.52 s, past the end of the clip.
    Frames(12);  // 0.45 s into the clip
    EXPECT_TRUE(source->isPlaying());
    Frames(4);
    EXPECT_FALSE(source->isPlaying()) << "the half-second clip has run out";
    EXPECT_EQ(source->time(), 0.0);

    source->SetLoop(true);
    source->SetMute(true);
    source->Play();
    // Two seconds are about four passes of the clip, and the position must wrap to stay below its
    // length.
    Frames(120);
    EXPECT_TRUE(source->isPlaying()) << "a looping clip keeps playing";
    EXPECT_LT(source->time(), 0.5);
    EXPECT_TRUE(backend->audio().plays().back().muted) << "muted sources still play, silently";
    // One record for each Play call: resuming from a pause and looping round add none.
    EXPECT_EQ(backend->audio().CountPlays("Sounds/beep"), 2);

    source->node()->SetActive(false);
    EXPECT_FALSE(source->isPlaying()) << "deactivating stops the sound";
}

TEST_F(AudioTest, PlayRestartsAndDisabledSourcesRefuse) {
    source->SetClip(AudioClip::Load("Sounds/beep"));
    source->Play();
    // Moves the position to 0.2 s, so the return to zero is visible.
    Frames(12);
    source->Play();
    EXPECT_NEAR(source->time(), 0.0, 1e-6) << "Play starts from the beginning";
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    // Both refusals below are judged by the record count, which stays at the two plays made so
    // far.
    Log::Capture log;
    source->SetEnabled(false);
    source->Play();
    EXPECT_TRUE(log.Contains("disabled audio source"));
    EXPECT_EQ(backend->audio().plays().size(), 2u);
    // Enabled again, so that the missing clip is the one reason left for not playing.
    source->SetEnabled(true);
    source->SetClip(nullptr);
    source->Play();
    EXPECT_EQ(backend->audio().plays().size(), 2u) << "no clip, nothing to play";
}

}  // namespace
