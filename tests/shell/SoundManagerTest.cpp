// The sound manager on the headless audio record: sources made at start-up, the music's fades
// and restarts, the per-effect throttle on real time, the three-source effect group giving up its
// oldest source, release on game time (held while time stands still), and the two mutes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/HeadlessBackend.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "progression/ControllerSetting.h"
#include "save/Save.h"
#include "save/SaveHolders.h"
#include "shell/SoundFacade.h"
#include "shell/SoundManager.h"
#include "shell/UIButtonParticle.h"
#include "shell/UIManager.h"
#include "support/TestSupport.h"
#include "tables/Data.h"

namespace {

using platform::PlayRecord;
using Effect = SoundManager::SOUND_EFFECT_TYPE;
using Track = SoundManager::SOUND_BGM_TYPE;

// Half a second is 30 of the frames that Frames() runs, and the release test counts on it: a
// source is still held after 27 frames and free after 31. A change here shifts those counts.
constexpr double kEffectSeconds = 0.5;
constexpr double kTrackSeconds = 2.0;

// A mono 16-bit PCM WAV of a quiet tone.
void WriteTone(const std::filesystem::path& file, double seconds) {
    // At this rate a half-second clip has 4000 samples of two bytes each, so its data chunk holds
    // 8000 bytes.
    constexpr int rate = 8000;
    const auto samples = static_cast<uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    // The bytes go out in memory order, which gives the little-endian fields a WAV file needs on a
    // little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own eight bytes: 36 for the remaining headers plus the samples,
    // so 8036 for a half-second clip.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    // Bytes per second: one channel of two bytes per sample, 16000 here. The block size written
    // next is the same two bytes.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    // The wave peaks at 4000 of 32768, about an eighth of full scale.
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(4000 * std::sin(i * 0.2))));
}

// Gives each test a fresh world, an empty play record and tone files of known length in place of
// the real clips, so that frame counts can be worked out from the clip lengths.
class SoundManagerTest : public ::testing::Test {
protected:
    // The order matters: the tones are written before the roots point at them, and the backend is
    // installed before the manager is initialised, so whatever the tests start lands in this
    // fixture's record.
    void SetUp() override {
        platform::World::Reset();
        // Kept so that TearDown can give the resource roots back to the tests that follow.
        m_roots = platform::Resources::Roots();
        std::filesystem::create_directories(m_dir.Path() / "Sounds");
        for (const auto& [type, name] : kSoundEffects)
            WriteTone(m_dir.Path() / "Sounds" / (std::string(name) + ".wav"), kEffectSeconds);
        for (const auto& [type, name] : kSoundBgmTracks)
            WriteTone(m_dir.Path() / "Sounds" / (std::string(name) + ".wav"), kTrackSeconds);
        platform::Resources::SetRoots({m_dir.Path()});
        // A clip cached under the same name from other roots would bring its own length and upset
        // the timing.
        platform::AudioClip::ClearCache();
        m_backend = std::make_unique<platform::HeadlessBackend>();
        platform::World::Get().SetBackend(m_backend.get());
        manager = &SoundManager::Instance();
        manager->Init();
        Frames(6);  // a tenth of a second: every effect's last start (0) is past the throttle
    }
    // The world is reset while its backend still exists, and the pointer is taken out before the
    // backend is deleted, because the world is handed only a raw pointer.
    void TearDown() override {
        platform::Input::Reset();
        platform::World::Reset();
        platform::World::Get().SetBackend(nullptr);
        m_backend.reset();
        platform::AudioClip::ClearCache();
        platform::Resources::SetRoots(m_roots);
    }
    // One frame is a sixtieth of a second: 3 frames make 50 ms, 18 make 0.3 s and 60 make a full
    // second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) platform::World::Get().RunFrame(1 / 60.f);
    }
    const std::vector<PlayRecord>& plays() { return m_backend->audio().plays(); }
    // Counts starts, so an effect that was cut off later still counts.
    int Plays(Effect type) { return m_backend->audio().CountPlays(SoundClipPath(type)); }
    // Keeps the order of the manager's list, oldest start first, which the tests on giving up a
    // source compare.
    std::vector<Effect> SoundingEffects() const {
        std::vector<Effect> types;
        for (auto* data : manager->playingCollisionSources()) types.push_back(data->type);
        return types;
    }

    SoundManager* manager = nullptr;

private:
    testsupport::TempDir m_dir;
    std::vector<std::filesystem::path> m_roots;
    std::unique_ptr<platform::HeadlessBackend> m_backend;
};

TEST_F(SoundManagerTest, StartUpMakesTheSourcesAndInstallsTheManager) {
    platform::Node* root = manager->node();
    EXPECT_EQ(root->name(), "SoundManager");
    EXPECT_TRUE(root->IsPersistent());
    EXPECT_EQ(&SoundManager::Instance(), manager) << "one manager";
    EXPECT_EQ(&SoundFacade::Get(), manager);

    // One music source and thirteen effect sources, the music first.
    ASSERT_EQ(root->childCount(), 14);
    EXPECT_EQ(root->GetChild(0)->name(), "BGM");
    EXPECT_EQ(root->GetChild(1)->name(), "Source 01");
    EXPECT_EQ(root->GetChild(13)->name(), "Source 13");
    EXPECT_TRUE(manager->sourceBGM()->loop());
    EXPECT_FALSE(manager->sourceBGM()->mute());
    EXPECT_EQ(manager->freeSources().size(), 13u);
    EXPECT_EQ(manager->currentBGM(), Track::NONE);

    // A frame is run after the call so that the destruction has taken effect before the facade is
    // asked. After that only the manager's address is compared; it is not used as an object again.
    root->Destroy();
    Frames(1);
    EXPECT_NE(&SoundFacade::Get(), manager) << "a destroyed manager leaves the facade";
}

TEST_F(SoundManagerTest, ATrackChangeFadesOutThenInOnGameTime) {
    manager->PlayBGM(Track::guitar_bgm1);
    EXPECT_EQ(manager->currentBGM(), Track::guitar_bgm1) << "the track is current at once";
    EXPECT_TRUE(plays().empty()) << "it starts after the fade-out";

    // Sixty frames are a second of real time, more than three times the fade, so a fade on real
    // time would have started the track by now.
    platform::Time::SetTimeScale(0);
    Frames(60);
    EXPECT_TRUE(plays().empty()) << "the fade runs on game time";
    platform::Time::SetTimeScale(1);

    // 17 frames are 0.283 s, just short of the fade's 0.3 s; the two after them carry it past the
    // end.
    Frames(17);  // 0.3 s of fade-out, minus the step taken when it started
    EXPECT_TRUE(plays().empty());
    Frames(2);
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays()[0].clip, "Sounds/guitar_bgm1");
    EXPECT_EQ(plays()[0].source, "BGM");
    EXPECT_TRUE(plays()[0].loop);
    // A step of the fade-in adds about 0.056, so the limit leaves room for the few steps that may
    // already have run.
    EXPECT_LT(manager->sourceBGM()->volume(), 0.2f) << "the new track starts silent";

    // Nine frames are half of the 18-frame fade-in. The tolerance of 0.15 covers the steps taken
    // before this point.
    Frames(9);
    const float halfWay = manager->sourceBGM()->volume();
    EXPECT_NEAR(halfWay, 0.5f, 0.15f);
    // One more frame must add exactly one step, (1/60) / 0.3 = 0.0556, which a curved fade would
    // miss.
    Frames(1);
    EXPECT_NEAR(manager->sourceBGM()->volume() - halfWay, (1 / 60.f) / 0.3f, 1e-4f) << "linear";
    // That makes 21 frames since the start was seen, past the 18 the fade needs, so the volume has
    // to rest at exactly 1.
    Frames(11);
    EXPECT_FLOAT_EQ(manager->sourceBGM()->volume(), 1.f);
    EXPECT_FALSE(manager->isBGMChanging());

    // Another track fades the first one out before it switches.
    manager->PlayBGM(Track::guitar_bgm2);
    // Halfway through the fade-out the source must still hold the old clip; the switch comes only
    // at silence.
    Frames(9);
    EXPECT_NEAR(manager->sourceBGM()->volume(), 0.5f, 0.1f);
    EXPECT_EQ(manager->sourceBGM()->clip()->path(), "Sounds/guitar_bgm1");
    // With the nine before, 49 frames have run: enough for both fades, which take 36.
    Frames(40);
    EXPECT_EQ(plays().back().clip, "Sounds/guitar_bgm2");
    EXPECT_FLOAT_EQ(manager->sourceBGM()->volume(), 1.f);
}

TEST_F(SoundManagerTest, PauseThenTheSameTrackRestartsItWithoutAFade) {
    manager->PlayBGM(Track::guitar_bgm3);
    // A second covers the fade-out and the fade-in, so the next requests meet a settled track.
    Frames(60);
    ASSERT_EQ(plays().size(), 1u);

    manager->PlayBGM(Track::guitar_bgm3);
    EXPECT_EQ(plays().size(), 1u) << "the playing track goes on";

    // NONE pauses instead of changing the current track, so a later request for that track has to
    // look at the pause and not just compare types.
    manager->PlayBGM(Track::NONE);
    EXPECT_TRUE(manager->sourceBGM()->isPaused());
    EXPECT_EQ(manager->currentBGM(), Track::guitar_bgm3) << "the track is kept";

    manager->PlayBGM(Track::guitar_bgm3);
    // No frame runs between the request and this check, so the start must happen inside the call.
    ASSERT_EQ(plays().size(), 2u) << "started again at once";
    EXPECT_EQ(plays()[1].clip, "Sounds/guitar_bgm3");
    EXPECT_FLOAT_EQ(plays()[1].volume, 1.f);
    EXPECT_FALSE(manager->isBGMChanging());
    EXPECT_TRUE(manager->sourceBGM()->isPlaying());
}

TEST_F(SoundManagerTest, TheLoweredVolumeHoldsWhileTheTrackPlaysAndEndsWithItsPause) {
    manager->PlayBGM(Track::guitar_bgm1);
    Frames(60);
    manager->ChangeBGMVolume(0.5f);
    // Nine frames are half of a 0.3 s change from 1 to 0.5, hence 0.75; the twelve after them
    // finish it.
    Frames(9);
    EXPECT_NEAR(manager->sourceBGM()->volume(), 0.75f, 0.05f);
    Frames(12);
    EXPECT_FLOAT_EQ(manager->sourceBGM()->volume(), 0.5f);

    manager->PlayBGM(Track::guitar_bgm1);
    Frames(60);
    EXPECT_FLOAT_EQ(manager->sourceBGM()->volume(), 0.5f) << "the playing track goes on as it was";

    // A cleared round lowers the music, pauses it and the next scene plays the same track: the
    // lobby must not stay at half volume for the rest of the run.
    manager->PlayBGM(Track::NONE);
    manager->PlayBGM(Track::guitar_bgm1);
    EXPECT_FLOAT_EQ(manager->sourceBGM()->volume(), 1.f) << "restarted at full volume, without a fade";
    EXPECT_FALSE(manager->isBGMChanging());

    manager->ChangeBGMVolume(0.5f);
    Frames(30);
    // This change starts from a lowered volume and without a pause, the other way back to full
    // volume.
    manager->PlayBGM(Track::guitar_bgm4);
    Frames(60);
    EXPECT_FLOAT_EQ(manager->sourceBGM()->volume(), 1.f) << "a track change brings it back";
}

TEST_F(SoundManagerTest, OneEffectStartsAtMostOnceIn50Milliseconds) {
    manager->PlayEffectSound(Effect::boom);
    manager->PlayEffectSound(Effect::boom);
    manager->PlayEffectSound(Effect::warning);
    EXPECT_EQ(Plays(Effect::boom), 1) << "the repeat in the same frame is dropped";
    EXPECT_EQ(Plays(Effect::warning), 1) << "other effects are not throttled by it";

    Frames(2);  // 33 ms
    manager->PlayEffectSound(Effect::boom);
    EXPECT_EQ(Plays(Effect::boom), 1);

    platform::Time::SetTimeScale(0);  // the throttle runs on real time
    // The dropped request was only 33 ms ago. That this one plays shows that the 50 ms count from
    // the last start and that a dropped request does not extend them.
    Frames(2);                        // 67 ms since the first
    manager->PlayEffectSound(Effect::boom);
    EXPECT_EQ(Plays(Effect::boom), 2);
    platform::Time::SetTimeScale(1);
}

TEST_F(SoundManagerTest, AFourthEffectTakesTheOldestSource) {
    const std::vector<Effect> requested = {Effect::boom, Effect::lightning, Effect::starPoint,
                                           Effect::chestOpen};
    for (Effect type : requested) manager->PlayEffectSound(type);

    // All four start within one frame: a full group cuts off an old effect and does not refuse the
    // new one.
    ASSERT_EQ(plays().size(), 4u);
    for (size_t i = 0; i < requested.size(); ++i) {
        EXPECT_EQ(plays()[i].clip, SoundClipPath(requested[i]));
        EXPECT_EQ(plays()[i].source, SoundTypeName(requested[i]))
            << "a playing source is named after its effect";
    }
    EXPECT_EQ(SoundingEffects(),
              (std::vector<Effect>{Effect::lightning, Effect::starPoint, Effect::chestOpen}));

    // The first effect's source was cut off and went to the back of the free list.
    ASSERT_EQ(manager->freeSources().size(), 10u);
    // Ten free and three sounding make up the thirteen sources, so the one taken away was returned
    // and not lost.
    SoundManager::AudioSourceData* first = manager->freeSources().back();
    EXPECT_EQ(first->audioSource->node()->name(), "source");
    EXPECT_FALSE(first->audioSource->isPlaying());
    EXPECT_EQ(first->audioSource->node()->parent(), manager->node());
    for (auto* data : manager->playingCollisionSources()) EXPECT_TRUE(data->audioSource->isPlaying());
}

TEST_F(SoundManagerTest, SourcesComeBackAfterTheClipOnGameTime) {
    manager->PlayEffectSound(Effect::removeHp);
    ASSERT_EQ(manager->playingCollisionSources().size(), 1u);
    SoundManager::AudioSourceData* data = manager->playingCollisionSources()[0];

    // The clip lasts 30 frames: at 27 the source must still be held, at 31 it must be back.
    Frames(27);  // 0.45 s
    EXPECT_EQ(manager->playingCollisionSources().size(), 1u);
    Frames(4);
    EXPECT_TRUE(manager->playingCollisionSources().empty());
    EXPECT_EQ(manager->freeSources().back(), data);
    EXPECT_EQ(data->audioSource->node()->name(), "source");
    EXPECT_FALSE(data->m_coroutineRelease.IsRunning());

    // While the game stands still a finished effect keeps its source ...
    platform::Time::SetTimeScale(0);
    manager->PlayEffectSound(Effect::boom);
    // Two seconds of real time, four times the clip's length, while no game time passes.
    Frames(120);
    EXPECT_EQ(SoundingEffects(), (std::vector<Effect>{Effect::boom}));
    // ... until three more effects need the group: the oldest is taken.
    for (Effect type : {Effect::warning, Effect::death, Effect::failed}) manager->PlayEffectSound(type);
    EXPECT_EQ(SoundingEffects(), (std::vector<Effect>{Effect::warning, Effect::death, Effect::failed}));

    platform::Time::SetTimeScale(1);
    // The wait for the clip's length begins only now that game time moves again, so it takes the
    // full 30 frames. Afterwards all thirteen sources must be free, the one taken from the first
    // effect included.
    Frames(31);
    EXPECT_TRUE(manager->playingCollisionSources().empty());
    EXPECT_EQ(manager->freeSources().size(), 13u);
}

TEST_F(SoundManagerTest, MutesFollowTheSettings) {
    Save::Reset();
    Data::Reset();
    // The calls below toggle the setting, so the test holds only if effects start switched on.
    ASSERT_TRUE(Save::Setting().saveSetting.EnableSFX);

    Controller::Setting::ChangeSFX();  // effects off
    EXPECT_TRUE(manager->m_isMuteSFX);
    manager->PlayEffectSound(Effect::boom);
    manager->PlayEffectSound(Effect::button);
    EXPECT_TRUE(plays().empty());
    Controller::Setting::ChangeSFX();
    EXPECT_FALSE(manager->m_isMuteSFX);
    // No frame has run since the muted request for the same effect, so a muted request must not
    // count towards the throttle.
    manager->PlayEffectSound(Effect::boom);
    EXPECT_EQ(plays().size(), 1u);

    manager->m_isMuteSFX = true;  // the flag is also written directly
    // A tenth of a second clears the throttle, which leaves the flag as the only reason for the
    // silence.
    Frames(6);
    manager->PlayEffectSound(Effect::boom);
    EXPECT_EQ(plays().size(), 1u);

    ASSERT_FALSE(Save::Setting().saveSetting.EnableBGM);
    Controller::Setting::ChangeBGM();  // music on
    EXPECT_FALSE(manager->sourceBGM()->mute());
    Controller::Setting::ChangeBGM();  // music off: the track still runs, silently
    EXPECT_TRUE(manager->sourceBGM()->mute());
    manager->PlayBGM(Track::guitar_bgm5);
    // Half a second gets past the 0.3 s fade-out, so the start is on record, marked as muted.
    Frames(30);
    EXPECT_TRUE(plays().back().muted);
    EXPECT_TRUE(manager->sourceBGM()->isPlaying());
}

TEST_F(SoundManagerTest, AButtonSoundShowsTheParticleUnderThePointerEvenMuted) {
    platform::Node* particle = UIManager::Instance().m_btnParticle->node();
    ASSERT_FALSE(particle->activeSelf());
    platform::Input::QueuePointerDown({200, 300});
    // The queued press takes effect when a frame runs, so the pointer has a position before the
    // first sound.
    Frames(1);

    manager->SetMuteSFX(true);
    manager->PlayEffectSound(Effect::boom);
    EXPECT_FALSE(particle->activeSelf()) << "only the button sound shows it";
    manager->PlayEffectSound(Effect::button);
    EXPECT_TRUE(particle->activeSelf());
    EXPECT_TRUE(plays().empty());
    const platform::Vec3 first = particle->localPosition();

    platform::Input::QueuePointerMove({500, 900});
    // Eight frames are 133 ms: they take in the pointer's move and let the second button sound
    // past the 50 ms throttle.
    Frames(8);
    manager->PlayEffectSound(Effect::button);
    const platform::Vec3 second = particle->localPosition();
    EXPECT_GT(second.x, first.x) << "it follows the pointer";
    EXPECT_GT(second.y, first.y);
}

}  // namespace
