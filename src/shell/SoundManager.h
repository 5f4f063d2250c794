#pragma once
// The game's sound: one background track at a time on a looping source, faded out and in over
// 0.3 s of game time when the track changes, and sound effects on a pool of 13 sources of which
// at most three sound at once (the fourth request takes the oldest one's source).
//
// Effects are throttled per kind: a request for an effect that started less than 0.05 s of real
// time ago is dropped; different effects never throttle each other. A source goes back to the
// pool when its clip has played for its length in game time, so under time scale 0 (pause) a
// finished effect keeps its source until time runs again. Every request for `button` also shows
// the button particle under the pointer, muted or not.
//
// All clips ("Sounds/<name>", one per enumeration value) are loaded by Init; nothing loads
// during play. One instance, on a persistent scene object "SoundManager" made on first use;
// it installs itself as the sound facade the controllers talk to.
#include <map>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Routine.h"
#include "shell/SoundFacade.h"
#include "tables/SoundTypes.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

class SoundManager : public platform::Behaviour, public ISoundManager {
public:
    using SOUND_BGM_TYPE = ::SOUND_BGM_TYPE;
    using SOUND_EFFECT_TYPE = ::SOUND_EFFECT_TYPE;

    struct AudioClipData {
        std::shared_ptr<const platform::AudioClip> m_audioClip;  // null when the file is missing
        float m_volume = 1;
    };

    struct AudioSourceData {
        platform::AudioSource* audioSource = nullptr;
        SOUND_EFFECT_TYPE type = SOUND_EFFECT_TYPE::addBall50;  // the effect it plays (while in a group)
        platform::RoutineHandle m_coroutineRelease;             // gives the source back when the clip ends
    };

    // The pool has room for a first group of up to sourceCount sources beside the effect group;
    // every effect uses the effect group, so the first group is never filled and not kept.
    static constexpr int sourceCount = 10;
    static constexpr int collisionSoundCount = 3;     // effects sounding at once
    static constexpr int kEffectSourceCount = 13;     // pooled effect sources
    static constexpr double kThrottleSeconds = 0.05;  // real time between two starts of one effect
    static constexpr float kFadeSeconds = 0.3f;       // each half of a track change, game time

    // The manager on the persistent object "SoundManager", made when there is none.
    static SoundManager& Instance();

    // Loads every clip and makes the music source ("BGM") and the effect sources
    // ("Source 01".."Source 13"); the music starts unmuted. Called once at start-up.
    void Init();

    // Plays a track. The current track again: goes on when it is playing (at its volume), or
    // restarts it when it is not (after PlayBGM(NONE)), without a fade and at volume 1. Another
    // track: fades the music out, switches and fades in to volume 1. NONE pauses the music and
    // keeps the current track.
    void PlayBGM(SOUND_BGM_TYPE type) override;
    // Fades the music volume to target over 0.3 s of game time (linear).
    void ChangeBGMVolume(float target);
    void MuteBGM(bool isMute) override;
    void SetMuteSFX(bool isMute) override { m_isMuteSFX = isMute; }
    void PlayEffectSound(SOUND_EFFECT_TYPE type) override;

    // Read access for the shell and tests.
    SOUND_BGM_TYPE currentBGM() const { return m_currentBGM; }
    platform::AudioSource* sourceBGM() const { return m_sourceBGM; }
    const std::vector<AudioSourceData*>& playingCollisionSources() const {
        return m_listPlayingCollisionSourceData;
    }
    const std::vector<AudioSourceData*>& freeSources() const { return m_listSourceDatas; }
    bool isBGMChanging() const { return m_coroutineChangeBGM.IsRunning(); }

    // Effects are dropped while set; the setting controller may also write it directly.
    bool m_isMuteSFX = false;

    void OnDestroy() override;

private:
    void MakeSources();
    // Takes a source into the effect group, giving back the oldest when three are in use.
    AudioSourceData* TakeSource();
    void ReleaseSource(AudioSourceData* data);
    void ShowButtonParticle();
    platform::Routine ChangeBGM(SOUND_BGM_TYPE type);
    platform::Routine FadeBGMVolume(float target);
    platform::Routine ReleaseAfter(AudioSourceData* data, double seconds);

    platform::AudioSource* m_sourceBGM = nullptr;
    std::map<SOUND_BGM_TYPE, AudioClipData> m_dicBGMDatas;
    std::map<SOUND_EFFECT_TYPE, AudioClipData> m_dicSoundDatas;
    std::vector<std::unique_ptr<AudioSourceData>> m_sourceDatas;     // owns every pooled source's record
    std::vector<AudioSourceData*> m_listSourceDatas;                 // free sources, taken from the front
    std::vector<AudioSourceData*> m_listPlayingCollisionSourceData;  // effects sounding, oldest first
    std::map<SOUND_EFFECT_TYPE, double> m_dicLastPlayTime;           // real time of each effect's last start
    platform::RoutineHandle m_coroutineChangeBGM;
    SOUND_BGM_TYPE m_currentBGM = SOUND_BGM_TYPE::NONE;
};
