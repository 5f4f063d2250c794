/*
 * Times how long a volley goes without progress; the bent and recalled flags are one-way until the
 * next Begin.
 */
#include "round/VolleySafetyNet.h"

namespace {
// Steps of 0.02 s add up to a hair under a whole number of seconds.
constexpr double kSlack = 1e-9;
}  // namespace

void VolleySafetyNet::Begin(int64_t progress) {
    m_progress = progress;
    m_stalled = 0;
    m_bent = false;
    m_recalled = false;
}

VolleySafetyNet::Action VolleySafetyNet::Step(int64_t progress, bool firing, double dt) {
    if (m_recalled) return Action::None;
    if (progress != m_progress || firing) {
        m_progress = progress;
        m_stalled = 0;
        return Action::None;
    }
    // The bend restarts the count, so a stall that never breaks is bent after 8 s and recalled 4 s
    // later, at 12 s.
    m_stalled += dt;
    if (!m_bent && m_stalled + kSlack >= kStallBeforeBend) {
        m_bent = true;
        m_stalled = 0;
        return Action::Bend;
    }
    if (m_bent && m_stalled + kSlack >= kStallBeforeRecall) {
        m_recalled = true;
        return Action::Recall;
    }
    return Action::None;
}
