#pragma once
// A short burst of neon sparks with a flash, played each time its node is shown: the landing
// particle of the item shop and the arrival particle of the gem fly-in. Game time or real time,
// as its owner needs (the gem fly-in runs while the game may be paused).
#include <string_view>

#include "platform/Behaviour.h"
#include "platform/MathTypes.h"

namespace platform {
class Node;
namespace ui {
class AnimationPlayer;
}
}  // namespace platform

class UISparkBurst : public platform::Behaviour {
public:
    static constexpr std::string_view kClip = "SparkBurst";

    // A burst node (hidden) under parent; sparks fly `reach` canvas units.
    static UISparkBurst* Build(platform::Node* parent, std::string_view name, float reach, bool realTime);

    void OnEnable() override;

private:
    platform::ui::AnimationPlayer* m_anim = nullptr;
};
