#pragma once
// The little burst of sparks under the finger when a button sound plays. ShowParticle puts it at
// a world point (converted through the main camera into the interface) and plays it; it hides
// itself one second of real time later.
#include "platform/Behaviour.h"
#include "platform/MathTypes.h"
#include "platform/Routine.h"

namespace platform {
class Node;
namespace ui {
class AnimationPlayer;
}
}  // namespace platform

class UIButtonParticle : public platform::Behaviour {
public:
    static constexpr float kHideSeconds = 1.f;
    static constexpr int kSparkCount = 8;

    platform::ui::AnimationPlayer* m_anim = nullptr;

    void ShowParticle(platform::Vec3 worldPosi);
    // Builds the sparks and their burst under a node made for the particle.
    static UIButtonParticle* Build(platform::Node* node);

private:
    platform::Routine Hide();

    platform::RoutineHandle m_coroutineHide;
};
