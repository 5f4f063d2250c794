#pragma once
// The audio device of headless runs and tests: nothing is heard; playback is simulated on a
// clock the backend advances by each frame's real time, and every Play is recorded so a test
// can ask what sounded.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/AudioDevice.h"

namespace platform {

struct PlayRecord {
    int64_t frame = 0;   // frame in which Play was called
    double time = 0;     // the device clock then (seconds)
    std::string clip;    // resource path, "Sounds/boom"
    std::string source;  // name of the playing source's node
    float volume = 1;
    bool loop = false;
    bool muted = false;
};

class HeadlessAudio : public IAudioDevice {
public:
    void Advance(double seconds) { m_clock += seconds; }
    double clock() const { return m_clock; }
    const std::vector<PlayRecord>& plays() const { return m_plays; }
    void ClearRecord() { m_plays.clear(); }
    // Recorded plays of one clip path.
    int CountPlays(std::string_view clip) const;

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
        bool hasClip = false;
        bool paused = false;
        bool loop = false;
        double length = 0;
        double startedAt = 0;
        double pausedAt = 0;
    };
    Channel* At(Voice voice);
    const Channel* At(Voice voice) const;
    double Elapsed(const Channel& c) const;
    std::vector<Channel> m_channels;
    std::vector<PlayRecord> m_plays;
    double m_clock = 0;
};

}  // namespace platform
