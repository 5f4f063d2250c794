#pragma once
// The progress of one move or tween routine: p starts at 0 and each step adds the frame's time
// divided by the duration T (game time, or real time for the unscaled forms). Shared by the
// routines of Move.cpp and Tween.cpp; not part of the public motion API.
#include <functional>
#include <type_traits>

namespace Util::MotionDetail {

class Progress {
public:
    Progress(float duration, bool unscaled) : m_duration(duration), m_unscaled(unscaled) {}
    // Adds one frame's step and returns the new p. A duration of 0 is one infinite step, whatever
    // the frame's time (a paused frame must not turn 0 / 0 into NaN).
    float Step();
    float value() const { return m_p; }
    // The end of a run: p reached 1 or more.
    bool Reached() const { return !(m_p < 1); }
    void Restart() { m_p = 0; }
    // Ping-pong phase: 2p on the way out, 2(1 - p) on the way back. A zero-length cycle sits at
    // its start instead of reaching minus infinity.
    float PingPong() const;

private:
    float m_duration;
    bool m_unscaled;
    float m_p = 0;
};

// Calls an optional receiver.
template <class... A>
void Notify(const std::function<void(A...)>& f, std::type_identity_t<A>... args) {
    if (f) f(args...);
}

}  // namespace Util::MotionDetail
