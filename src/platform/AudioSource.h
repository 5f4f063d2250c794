#pragma once
// A sound player on a node: a clip, volume (0..1), loop and mute flags, and play / stop / pause.
// Like the engine sources the game was written for, a muted source keeps playing silently, a
// paused source is not "playing", and Play() always starts the clip from its beginning
// (UnPause() continues it). Disabling or destroying the source stops it.
#include <memory>

#include "platform/AudioClip.h"
#include "platform/AudioDevice.h"
#include "platform/Behaviour.h"

namespace platform {

class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return m_clip; }
    // Changing the clip stops what plays.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return m_volume; }
    void SetVolume(float volume);
    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    bool mute() const { return m_mute; }
    void SetMute(bool mute);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    bool isPaused() const { return m_paused && IsActive(); }
    // Seconds into the clip (0 when stopped).
    double time() const;

    void OnDisable() override;

private:
    bool IsActive() const;
    IAudioDevice::Voice m_voice = -1;
    IAudioDevice* m_device = nullptr;  // the device the voice belongs to
    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1.f;
    bool m_loop = false;
    bool m_mute = false;
    bool m_paused = false;
};

}  // namespace platform
