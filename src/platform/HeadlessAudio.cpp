/*
 * Playback is simulated by arithmetic on one clock. A channel stores when its clip started, and
 * whether it still sounds or how far it has got is worked out on request from that start, so
 * advancing the clock touches no channel. A Voice is an index into the channel vector; At turns an
 * unused or out-of-range one into null, which the other methods treat as nothing to do.
 */
#include "platform/HeadlessAudio.h"

#include <algorithm>
#include <cmath>

#include "platform/AudioClip.h"
#include "platform/Time.h"

namespace platform {

int HeadlessAudio::CountPlays(std::string_view clip) const {
    return static_cast<int>(
        std::count_if(m_plays.begin(), m_plays.end(), [&](auto& p) { return p.clip == clip; }));
}

HeadlessAudio::Channel* HeadlessAudio::At(Voice v) {
    return v >= 0 && v < static_cast<int>(m_channels.size()) && m_channels[static_cast<size_t>(v)].used
               ? &m_channels[static_cast<size_t>(v)]
               : nullptr;
}
const HeadlessAudio::Channel* HeadlessAudio::At(Voice v) const {
    return const_cast<HeadlessAudio*>(this)->At(v);
}

IAudioDevice::Voice HeadlessAudio::CreateVoice() {
    // Freed slots are reused before the vector grows, so a destroyed voice number can later name a
    // new voice.
    for (size_t i = 0; i < m_channels.size(); ++i) {
        if (!m_channels[i].used) {
            m_channels[i] = Channel{true};
            return static_cast<Voice>(i);
        }
    }
    m_channels.push_back(Channel{true});
    return static_cast<Voice>(m_channels.size() - 1);
}

void HeadlessAudio::DestroyVoice(Voice v) {
    if (Channel* c = At(v)) *c = Channel{};
}

void HeadlessAudio::Play(Voice v, const AudioClip& clip, bool loop, float gain, bool muted,
                         std::string_view source) {
    Channel* c = At(v);
    // A play on a voice that does not exist is not recorded either.
    if (!c) return;
    *c = Channel{true, true, false, loop, clip.length(), m_clock, 0};
    m_plays.push_back(
        PlayRecord{Time::frameCount(), m_clock, clip.path(), std::string(source), gain, loop, muted});
}

void HeadlessAudio::Stop(Voice v) {
    if (Channel* c = At(v)) c->hasClip = false;
}

void HeadlessAudio::Pause(Voice v) {
    Channel* c = At(v);
    if (!c || c->paused || !IsActive(v)) return;
    c->paused = true;
    c->pausedAt = m_clock;
}

void HeadlessAudio::Resume(Voice v) {
    Channel* c = At(v);
    if (!c || !c->paused) return;
    c->paused = false;
    // Moving the start by the paused span keeps Elapsed continuous: started at 2, paused at 5 and
    // resumed at 9 gives a start of 6, so 3 seconds have still elapsed.
    c->startedAt += m_clock - c->pausedAt;
}

void HeadlessAudio::SetGain(Voice, float, bool) {}

double HeadlessAudio::Elapsed(const Channel& c) const {
    return (c.paused ? c.pausedAt : m_clock) - c.startedAt;
}

bool HeadlessAudio::IsActive(Voice v) const {
    const Channel* c = At(v);
    if (!c || !c->hasClip) return false;
    // A paused clip stays active, because its elapsed time is frozen at pausedAt.
    return c->loop || Elapsed(*c) < c->length;
}

double HeadlessAudio::Position(Voice v) const {
    const Channel* c = At(v);
    // The length check also keeps fmod from dividing by zero.
    if (!c || !IsActive(v) || c->length <= 0) return 0;
    double t = Elapsed(*c);
    return c->loop ? std::fmod(t, c->length) : t;
}

}  // namespace platform
