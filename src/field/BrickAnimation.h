#pragma once
// The small named animations of the field's objects, defined in code: a clip drives the scale of
// its node and the alpha of every renderer under it over game time, and may leave the node hidden
// at its end.
//
//   "BrickReduceHpAnimation"     the reduce-HP item's hammer strike over a brick
//   "GuardBrickAppearAnimation"  a guard brick rising out of the floor line
//   "GuardBrickHideAnimation"    a guard brick sinking away; ends with the object hidden
//
// Playing a clip restarts it from its beginning. normalizedTime() runs from 0 to 1 over the clip.
#include <string>
#include <string_view>

#include "platform/AnimationCurve.h"
#include "platform/Behaviour.h"
#include "platform/MathTypes.h"

namespace platform {
class Node;
}

class BrickAnimation : public platform::Behaviour {
public:
    struct Clip {
        float length = 0;                 // seconds of game time
        platform::AnimationCurve scaleX;  // over seconds
        platform::AnimationCurve scaleY;
        platform::AnimationCurve alpha;
        bool hideAtEnd = false;  // deactivates the animated node at the end
    };
    // The clip of a state name, or nullptr.
    static const Clip* FindClip(std::string_view name);

    // Plays the state from its start; an unknown name is logged and ignored.
    void Play(std::string_view name);
    // Shows the state's last frame at once (nothing is hidden).
    void Finish(std::string_view name);
    void Stop();
    // The node a clip with hideAtEnd deactivates: this behaviour's node unless set.
    void SetHideTarget(platform::Node* target) { m_hideTarget = target; }
    bool isPlaying() const { return m_playing; }
    const std::string& current() const { return m_current; }
    float normalizedTime() const;

    void Update() override;
    void OnDisable() override;

private:
    void Apply(float t);

    const Clip* m_clip = nullptr;
    platform::Node* m_hideTarget = nullptr;
    std::string m_current;
    float m_time = 0;
    bool m_playing = false;
};
