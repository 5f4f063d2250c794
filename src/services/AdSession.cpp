#include "services/AdSession.h"

#include <algorithm>

namespace services {

AdSession::AdSession(AdFormat format, double seconds, int32_t promotedTrack, int64_t startFrame)
    : m_format(format),
      m_seconds(std::max(0.0, seconds)),
      m_promotedTrack(promotedTrack),
      m_startFrame(startFrame) {}

double AdSession::Remaining() const {
    return std::max(0.0, m_seconds - m_elapsed);
}

bool AdSession::CanClose() const {
    if (!m_opened || m_finished) return false;
    return m_format == AdFormat::Rewarded || CountdownDone();
}

void AdSession::RequestClose() {
    if (CanClose()) m_closeRequested = true;
}

void AdSession::Advance(int64_t frame, double realDelta, std::vector<AdEvent>& events) {
    if (m_finished || frame <= m_startFrame) return;
    if (!m_opened) {
        // The countdown starts once the advert is on screen.
        m_opened = true;
        events.push_back(AdEvent::Opened);
        return;
    }
    // A close asked for before the countdown ran out ends the advert as it stood then: the time
    // of this frame does not count towards the reward.
    if (m_closeRequested) {
        m_finished = true;
        events.push_back(AdEvent::Closed);
        return;
    }
    m_elapsed += std::max(0.0, realDelta);
    if (m_format == AdFormat::Rewarded && !m_rewardEarned && CountdownDone()) {
        m_rewardEarned = true;
        events.push_back(AdEvent::RewardEarned);
    }
}

}  // namespace services
