#pragma once
// A curve set up with a scene (an alpha fade, a pop-in scale): keyframes with time, value and
// in/out tangents, evaluated by cubic Hermite interpolation between neighbouring keys. Before the
// first key the curve holds the first value, after the last key the last value. A key with an
// infinite tangent on either side of a segment makes that segment a step (it holds its value).
#include <initializer_list>
#include <vector>

namespace platform {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key (value per unit of time)
    float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; of keys with equal times the later one wins.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A curve from (timeStart, valueStart) to (timeEnd, valueEnd) with flat tangents at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // A straight line between the two points.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return m_keys; }
    int length() const { return static_cast<int>(m_keys.size()); }

private:
    void Normalize();
    std::vector<Keyframe> m_keys;  // sorted by time, times distinct
};

}  // namespace platform
