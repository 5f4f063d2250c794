#pragma once
// The countdown to the next local midnight ("07:42:05"), for the screens whose offers renew
// with the day. It refreshes every 0.3 s of real time while shown, and after midnight simply
// counts down to the following one. Reaching midnight runs the day check, so the day's offers
// renew while the screen is open (a screen that shows them follows their change lists).
#include "platform/Behaviour.h"
#include "platform/MathTypes.h"
#include "platform/Routine.h"

namespace platform {
class Node;
namespace ui {
class Text;
}  // namespace ui
}  // namespace platform

class UITimer : public platform::Behaviour {
public:
    static constexpr double kRefreshSeconds = 0.3;

    // A timer (a clock icon and the time) of this size centred at position under parent.
    static UITimer* Build(platform::Node* parent, platform::Vec2 size, platform::Vec2 position = {});

    platform::ui::Text* m_textTime = nullptr;

    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine CheckTime();
    platform::RoutineHandle m_coroutineCheckTime;
};
