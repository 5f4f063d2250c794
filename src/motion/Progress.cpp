/*
 * Advances p by frame time over duration and folds it into a there-and-back phase.
 */
#include "motion/Progress.h"

#include <cmath>
#include <limits>

#include "platform/Time.h"

namespace Util::MotionDetail {

float Progress::Step() {
    if (m_duration == 0) {
        m_p = std::numeric_limits<float>::infinity();
        return m_p;
    }
    const float dt = m_unscaled ? platform::Time::unscaledDeltaTime() : platform::Time::deltaTime();
    m_p += dt / m_duration;
    return m_p;
}

float Progress::PingPong() const {
    if (std::isinf(m_p)) return 0;
    // p = 0.25 and p = 0.75 both give 0.5; p = 1.25 gives -0.5.
    return m_p < 0.5f ? 2 * m_p : 2 * (1 - m_p);
}

}  // namespace Util::MotionDetail
