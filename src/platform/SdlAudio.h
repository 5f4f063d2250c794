#pragma once
// Internal to the engine: the SDL_mixer side of audio. The window backend opens the mixer on the
// system's sound device and plays through SdlAudioDevice; the headless backend (and tests) open
// it on SDL's silent driver only to decode clips, so lengths and load errors are the same.
#include <SDL_mixer.h>

#include <vector>

#include "platform/AudioClip.h"
#include "platform/AudioDevice.h"

namespace platform {

struct AudioClip::Samples {
    Mix_Chunk* chunk = nullptr;
    ~Samples();
};

namespace Audio {

// Opens the mixer once: on the sound device, or on the silent driver when silent is set or the
// device cannot be opened (logged). False only when neither works.
bool OpenMixer(bool silent);
bool MixerOpen();
bool MixerSilent();
// Frees every cached clip, then closes the mixer.
void CloseMixer();

}  // namespace Audio

class SdlAudioDevice : public IAudioDevice {
public:
    Voice CreateVoice() override;
    void DestroyVoice(Voice voice) override;
    void Play(Voice voice, const AudioClip& clip, bool loop, float gain, bool muted,
              std::string_view sourceName) override;
    void Stop(Voice voice) override;
    void Pause(Voice voice) override;
    void Resume(Voice voice) override;
    void SetGain(Voice voice, float gain, bool muted) override;
    bool IsActive(Voice voice) const override;
    double Position(Voice voice) const override;

private:
    struct Channel {
        bool used = false;
        bool paused = false;
        bool loop = false;
        double length = 0;
        double startedAt = 0;  // seconds on the performance counter
        double pausedAt = 0;
    };
    static double Now();
    Channel* At(Voice voice);
    const Channel* At(Voice voice) const;
    std::vector<Channel> m_channels;
};

}  // namespace platform
