#pragma once
// A looping decoration (a glow that breathes, notes that rise) that plays while its node is
// shown, on real time, so it keeps moving in popups open over the paused round.
#include "platform/Behaviour.h"

namespace platform {
class Node;
namespace ui {
class AnimationClip;
class AnimationPlayer;
}  // namespace ui
}  // namespace platform

class UILoopAnimation : public platform::Behaviour {
public:
    // Gives the node the looping clip and plays it whenever the node is shown.
    static UILoopAnimation* Attach(platform::Node* node, platform::ui::AnimationClip clip);

    void OnEnable() override;

private:
    platform::ui::AnimationPlayer* m_anim = nullptr;
    const char* m_clip = nullptr;
};
