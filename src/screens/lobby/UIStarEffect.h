#pragma once
// Twinkling stars on today's bonus day: every half second of game time the next star lights up
// and the previous one goes out, round and round while it is shown.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Routine.h"

namespace platform {
class Node;
}

class UIStarEffect : public platform::Behaviour {
public:
    static constexpr float kStepSeconds = 0.5f;

    // The decoration with its stars spread over a box of that size.
    static UIStarEffect* Build(platform::Node* parent, float width, float height);

    std::vector<platform::Node*> m_arrayStars;

    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine Twinkle();
    platform::RoutineHandle m_coroutineStar;
};
