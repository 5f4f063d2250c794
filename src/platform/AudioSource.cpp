/*
 * Plays one clip through a voice that is created on the current audio device when first needed.
 * Volume and mute are stored here and forwarded at once if a voice exists; Play hands the stored
 * values over too, so settings made before the first Play still apply.
 */
#include "platform/AudioSource.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Node.h"

namespace platform {

AudioSource::~AudioSource() {
    if (m_device && m_voice >= 0) m_device->DestroyVoice(m_voice);
}

bool AudioSource::IsActive() const {
    return m_device && m_voice >= 0 && m_device->IsActive(m_voice);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == m_clip) return;
    // Stopped while the old clip is still held, since the assignment below may free it.
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.f, 1.f);
    if (m_device && m_voice >= 0) m_device->SetGain(m_voice, m_volume, m_mute);
}

void AudioSource::SetMute(bool mute) {
    m_mute = mute;
    if (m_device && m_voice >= 0) m_device->SetGain(m_voice, m_volume, m_mute);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("Cannot play a disabled audio source" +
                     (node() ? ": " + node()->name() : std::string()));
        return;
    }
    if (!m_clip) return;
    IAudioDevice& device = Audio::Device();
    // m_device starts as null, so the first Play with a clip also takes this branch and gets its
    // voice here.
    if (m_device != &device) {
        // The device changed since this source last played (a backend was installed).
        if (m_device && m_voice >= 0) m_device->DestroyVoice(m_voice);
        m_device = &device;
        m_voice = device.CreateVoice();
    }
    m_paused = false;
    device.Play(m_voice, *m_clip, m_loop, m_volume, m_mute, node()->name());
}

void AudioSource::Stop() {
    m_paused = false;
    if (m_device && m_voice >= 0) m_device->Stop(m_voice);
}

void AudioSource::Pause() {
    // A paused voice still counts as active, so the flag is checked as well to avoid pausing
    // twice.
    if (!IsActive() || m_paused) return;
    m_paused = true;
    m_device->Pause(m_voice);
}

void AudioSource::UnPause() {
    if (!m_paused) return;
    m_paused = false;
    if (m_device && m_voice >= 0) m_device->Resume(m_voice);
}

bool AudioSource::isPlaying() const {
    return !m_paused && IsActive();
}

double AudioSource::time() const {
    return IsActive() ? m_device->Position(m_voice) : 0.0;
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace platform
