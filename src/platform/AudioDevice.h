#pragma once
// Where audio sources send their sound: the mixer of the window backend, or the headless
// recorder. One device is current; without one set, a headless recorder serves (tests).
//
// A voice is one source's mixer channel; a source plays one clip at a time on it.
#include <string_view>

namespace platform {

class AudioClip;

class IAudioDevice {
public:
    using Voice = int;
    virtual ~IAudioDevice() = default;
    virtual Voice CreateVoice() = 0;
    virtual void DestroyVoice(Voice voice) = 0;
    // Starts the clip from its beginning; sourceName is what a recording shows.
    virtual void Play(Voice voice, const AudioClip& clip, bool loop, float gain, bool muted,
                      std::string_view sourceName) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void Pause(Voice voice) = 0;
    virtual void Resume(Voice voice) = 0;
    virtual void SetGain(Voice voice, float gain, bool muted) = 0;
    // A clip is on the voice and has not run out (paused counts as not run out).
    virtual bool IsActive(Voice voice) const = 0;
    // Seconds into the clip.
    virtual double Position(Voice voice) const = 0;
};

namespace Audio {

IAudioDevice& Device();
// The backend installs its device; nullptr returns to the built-in recorder. The device must
// outlive every voice made on it (the backends live for the whole run).
void SetDevice(IAudioDevice* device);
// End of the run: frees every cached clip and closes the mixer. Call after the scene is gone.
void Shutdown();

}  // namespace Audio
}  // namespace platform
