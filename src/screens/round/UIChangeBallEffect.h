#pragma once
// The ball-skin preview on the in-round ball shop button: while shown it shows one ball after
// another, each sliding in over the last, three seconds apart (back to ball 0 after the last).
// Every icon is 45 units high with its picture's shape.
#include "platform/Behaviour.h"
#include "platform/Routine.h"

namespace platform {
class Node;
class Sprite;
namespace ui {
class AnimationPlayer;
class Image;
}  // namespace ui
}  // namespace platform

class UIChangeBallEffect : public platform::Behaviour {
public:
    static constexpr float kIconHeight = 45;
    static constexpr double kStayTime = 3.0;

    // Builds the preview (root, both images, the mask and its animations) under parent.
    static UIChangeBallEffect* Build(platform::Node* parent, float size);

    platform::ui::AnimationPlayer* m_animChangeBall = nullptr;
    platform::Node* m_transRoot = nullptr;
    platform::ui::Image* m_imgBall = nullptr;
    platform::ui::Image* m_imgBallDummy = nullptr;

    int currentIndex() const { return m_index; }

    void OnEnable() override;

private:
    platform::Routine Change();
    void SetIcon(platform::ui::Image* image, int index);
    platform::RoutineHandle m_coroutineChange;
    int m_index = 0;
};
