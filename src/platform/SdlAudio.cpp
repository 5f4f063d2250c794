/*
 * Plays clips through SDL_mixer, one mixer channel per voice, with a limiter applied to the
 * finished mix. The mixer is opened on the default driver or, failing that, on the dummy one, and
 * must be open before voices can sound. A voice number indexes the device's own channel list and
 * is also the mixer's channel number. Positions are not read from the mixer but worked out from
 * start and pause times.
 */
#include "platform/SdlAudio.h"

#include <SDL.h>

#include <cmath>

#include "platform/AudioLimiter.h"
#include "platform/Log.h"

namespace platform {
namespace {
bool g_open = false;
bool g_silent = false;
constexpr int kMixRate = 44100;
constexpr int kMixChannels = 2;
AudioLimiter g_limiter(kMixRate);

// Runs on the audio thread after the mixer has added every channel.
void LimitMix(void*, Uint8* stream, int bytes) {
    // A frame is one float per channel, 8 bytes in stereo, so an 8192-byte buffer holds 1024
    // frames.
    const size_t frames = static_cast<size_t>(bytes) / (sizeof(float) * kMixChannels);
    g_limiter.Process(reinterpret_cast<float*>(stream), frames, kMixChannels);
}

bool OpenOn(const char* driver) {
    // Without a named driver the hint is reset, so an earlier choice does not carry over into this
    // attempt.
    if (driver)
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    else
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The mix is kept in floating point, which SDL adds up without clamping, so the limiter
    // sees the true sum of overlapping clips; SDL converts to the device's format after it. Only
    // the rate and the channel count may differ from what is asked for.
    if (Mix_OpenAudioDevice(kMixRate, AUDIO_F32SYS, kMixChannels, 1024, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        // Balances the init above; a subsystem left running would keep its driver and the next
        // attempt's hint would have no effect.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Replaced before the hook is installed, while the audio thread is not yet calling it, so no
    // state from an earlier session remains.
    g_limiter = AudioLimiter(kMixRate);
    Mix_SetPostMix(LimitMix, nullptr);
    Mix_AllocateChannels(16);
    return true;
}
}  // namespace

AudioClip::Samples::~Samples() {
    if (chunk) Mix_FreeChunk(chunk);
}

namespace Audio {

bool OpenMixer(bool silent) {
    // An open mixer is kept as it is, even if this call asks for a different silent setting.
    if (g_open) return true;
    if (!silent) {
        if (OpenOn(nullptr)) {
            g_open = true;
            return true;
        }
        Log::Warning(std::string("No sound device, playing silently: ") + Mix_GetError());
    }
    // The dummy driver makes no sound but still lets the mixer run, so playback and its timing go
    // on as usual.
    if (OpenOn("dummy")) {
        g_open = true;
        g_silent = true;
        return true;
    }
    Log::Error(std::string("Audio decoder unavailable: ") + Mix_GetError());
    return false;
}

bool MixerOpen() {
    return g_open;
}
bool MixerSilent() {
    return g_silent;
}

void CloseMixer() {
    if (!g_open) return;
    AudioClip::ClearCache();
    Mix_HaltChannel(-1);
    // The hook is removed before the device closes, and the quit below balances the init in
    // OpenOn.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
    g_silent = false;
}

void Shutdown() {
    CloseMixer();
}

}  // namespace Audio

double SdlAudioDevice::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

SdlAudioDevice::Channel* SdlAudioDevice::At(Voice v) {
    // The sign is checked before the cast, since a negative voice would turn into a huge index.
    return v >= 0 && v < static_cast<int>(m_channels.size()) ? &m_channels[static_cast<size_t>(v)] : nullptr;
}
const SdlAudioDevice::Channel* SdlAudioDevice::At(Voice v) const {
    return v >= 0 && v < static_cast<int>(m_channels.size()) ? &m_channels[static_cast<size_t>(v)] : nullptr;
}

IAudioDevice::Voice SdlAudioDevice::CreateVoice() {
    for (size_t i = 0; i < m_channels.size(); ++i) {
        // Freed slots are reused first, which keeps voice numbers, and so mixer channels, from
        // growing without need.
        if (!m_channels[i].used) {
            m_channels[i] = Channel{true};
            return static_cast<Voice>(i);
        }
    }
    // Passing -1 only queries the mixer's channel count. With 16 allocated, the 17th voice raises
    // it to 25, leaving spare room for the next few.
    m_channels.push_back(Channel{true});
    // One mixer channel per source: grow the mixer with the sources.
    if (static_cast<int>(m_channels.size()) > Mix_AllocateChannels(-1))
        Mix_AllocateChannels(static_cast<int>(m_channels.size()) + 8);
    return static_cast<Voice>(m_channels.size() - 1);
}

void SdlAudioDevice::DestroyVoice(Voice v) {
    if (Channel* c = At(v)) {
        // Halted before the slot is cleared, so the next owner of this number does not inherit a
        // playing sound.
        Mix_HaltChannel(v);
        *c = Channel{};
    }
}

void SdlAudioDevice::Play(Voice v, const AudioClip& clip, bool loop, float gain, bool muted,
                          std::string_view) {
    Channel* c = At(v);
    if (!c || !clip.samples() || !clip.samples()->chunk) return;
    // Set before playback starts so that the first samples already have the right volume.
    SetGain(v, gain, muted);
    if (Mix_PlayChannel(v, clip.samples()->chunk, loop ? -1 : 0) < 0) {
        Log::Warning("Could not play " + clip.path() + ": " + Mix_GetError());
        return;
    }
    c->paused = false;
    c->loop = loop;
    c->length = clip.length();
    c->startedAt = Now();
}

void SdlAudioDevice::Stop(Voice v) {
    if (Channel* c = At(v)) {
        Mix_HaltChannel(v);
        c->paused = false;
    }
}

void SdlAudioDevice::Pause(Voice v) {
    Channel* c = At(v);
    // SDL_mixer also reports a paused channel as playing, hence the separate paused flag; for the
    // same reason IsActive stays true during a pause.
    if (!c || c->paused || !Mix_Playing(v)) return;
    Mix_Pause(v);
    c->paused = true;
    c->pausedAt = Now();
}

void SdlAudioDevice::Resume(Voice v) {
    Channel* c = At(v);
    if (!c || !c->paused) return;
    Mix_Resume(v);
    c->paused = false;
    c->startedAt += Now() - c->pausedAt;  // the paused stretch does not count
}

void SdlAudioDevice::SetGain(Voice v, float gain, bool muted) {
    if (!At(v)) return;
    // Maps gain to the mixer's integer scale, where the maximum is 128: 0.5 becomes 64.
    Mix_Volume(v, muted ? 0 : static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

bool SdlAudioDevice::IsActive(Voice v) const {
    return At(v) && Mix_Playing(v) != 0;
}

double SdlAudioDevice::Position(Voice v) const {
    const Channel* c = At(v);
    if (!c || !IsActive(v) || c->length <= 0) return 0;
    // While paused, time stands at pausedAt. Started at 10 s, paused at 12 and resumed at 15,
    // startedAt becomes 13, so at 16 the position is 3 s.
    double t = (c->paused ? c->pausedAt : Now()) - c->startedAt;
    // A loop wraps, so 6 s into a 2.5 s clip gives 1 s; a single play is capped at the clip's
    // length.
    return c->loop ? std::fmod(t, c->length) : std::min(t, c->length);
}

}  // namespace platform
