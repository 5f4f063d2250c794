/*
 * Keeps keyframes sorted with distinct times and reads values between them with cubic Hermite
 * weights. The constructors that take keys and AddKey pass through Normalize; Evaluate relies on
 * the order for its binary search and on the distinct times for its division by the segment
 * length.
 */
#include "platform/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace platform {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : m_keys(keys) {
    Normalize();
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    Normalize();
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve{{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}};
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below; the single key gives a constant curve at valueEnd.
    if (timeStart == timeEnd) return AnimationCurve{{timeStart, valueEnd, 0, 0}};
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}};
}

void AnimationCurve::AddKey(Keyframe key) {
    m_keys.push_back(key);
    Normalize();
}

void AnimationCurve::Normalize() {
    // Stability matters: keys with equal times stay in insertion order, so the overwrite below
    // keeps the one added last.
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // Two keys at one time would make a zero-length segment; keep the later one.
    std::vector<Keyframe> unique;
    unique.reserve(m_keys.size());
    for (const Keyframe& k : m_keys) {
        if (!unique.empty() && unique.back().time == k.time)
            unique.back() = k;
        else
            unique.push_back(k);
    }
    m_keys = std::move(unique);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    if (time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    // First key later than `time`; the segment is [k0, k1].
    auto it = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    // The early returns above put time strictly between the first and last key, so both neighbours
    // exist.
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are per unit of time while s runs from 0 to 1, hence the factor dt. For
    // EaseInOut(0, 0, 1, 1) at 0.25 only the h01 term is nonzero and gives 0.15625.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace platform
