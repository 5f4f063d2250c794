#pragma once
// One showing of a full-screen advert by the local provider, as plain logic the overlay view
// draws: it opens on the frame after it was asked for, counts its time down in real seconds,
// earns the reward when a rewarded advert's countdown has run out, and closes when the player
// asks. A rewarded advert may be closed at any time (early: no reward); an interstitial only
// after its countdown.
#include <cstdint>
#include <vector>

namespace services {

enum class AdFormat { Banner, Interstitial, Rewarded };

enum class AdEvent { Opened, RewardEarned, Closed };

class AdSession {
public:
    AdSession(AdFormat format, double seconds, int32_t promotedTrack, int64_t startFrame);

    AdFormat format() const { return m_format; }
    int32_t promotedTrack() const { return m_promotedTrack; }  // the music track the card shows
    bool opened() const { return m_opened; }
    bool rewardEarned() const { return m_rewardEarned; }
    bool finished() const { return m_finished; }
    double Remaining() const;
    bool CountdownDone() const { return Remaining() <= 0; }
    bool CanClose() const;

    // The close button; ignored while the advert cannot be closed yet.
    void RequestClose();

    // One frame of real time; appends the events of this frame in the order they happen.
    void Advance(int64_t frame, double realDelta, std::vector<AdEvent>& events);

private:
    AdFormat m_format;
    double m_seconds;
    double m_elapsed = 0;
    int32_t m_promotedTrack;
    int64_t m_startFrame;
    bool m_opened = false;
    bool m_rewardEarned = false;
    bool m_closeRequested = false;
    bool m_finished = false;
};

}  // namespace services
