#pragma once
// The danger alert: a warning mark over every column and a red glow over the field, shown by the
// round when a brick stands one row above the bottom. It lives on an object under the field root
// (scaled by 11 / mapX) made from the template "EndAlertEffect"; showing the object starts it,
// hiding it stops it.
//
// On activation: the first mapX marks are shown, the rest hidden; the glow is sized
// (7.15 mapX / 11, 9.05 mapX / 11) in local units, which is 7.15 x 9.05 world units on the
// scaled field; the sound "warning" plays, and again 0.3 s later; marks and glow pulse from
// opaque to clear and back every 0.5 s until the object is hidden.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Routine.h"

namespace platform {
class SpriteRenderer;
}

class EndAlertEffect : public platform::Behaviour {
public:
    std::vector<platform::SpriteRenderer*> m_arraySpriteRenderAlert;  // one mark per column
    platform::SpriteRenderer* m_spriteRenderArea = nullptr;
    platform::RoutineHandle m_coroutineChangeAlpha;

    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine PlayWarning();
    // Makes marks until there is one for each of `count` columns (a wider map than the template's).
    void EnsureMarks(int count);
};
