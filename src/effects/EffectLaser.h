#pragma once
// A laser beam across the field from one cell: two segments (up and down, turned for left and
// right) for the line lasers, four arms (turned 45 degrees for the X laser) for the cross
// lasers. Each segment is a beam sprite 0.26 wide. Made from the template "EffectLaser": laser
// tiles keep one (flashed when a ball passes), and the lowest-line item sweeps one once.
#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/Routine.h"
#include "tables/BuffType.h"

namespace platform {
class Node;
class SpriteRenderer;
}  // namespace platform

class EffectLaser : public platform::Behaviour {
public:
    // Segment lengths of a beam from cell (x, y) on a mapX x mapY field. Line lasers use `up` and
    // `down` (right and left for LASER_LEFTRIGHT); the cross lasers all four arms, which for
    // LASER_X point up-right (up), down-right (right), down-left (down) and up-left (left).
    struct Lengths {
        float up = 0, down = 0, right = 0, left = 0;
    };
    static Lengths GetLengths(BUFF_TYPE type, int32_t x, int32_t y, int32_t mapX, int32_t mapY);

    int32_t m_x = 0;
    int32_t m_y = 0;
    BUFF_TYPE m_type = BUFF_TYPE::NONE;
    float m_laserWidth = 0.26f;
    platform::Node* m_objLine = nullptr;   // the two segments of the line lasers
    platform::Node* m_objCross = nullptr;  // the four arms of the cross lasers
    platform::SpriteRenderer* m_spriteLineTop = nullptr;
    platform::SpriteRenderer* m_spriteLineBottom = nullptr;
    platform::SpriteRenderer* m_spriteCrossArms[4] = {};  // up, right, down, left

    // Stores the cell and type, sizes the beam for the round's field and hides both parts.
    void SetData(int32_t x, int32_t y, BUFF_TYPE type);
    // Re-sizes the beam for a new cell (the field moved).
    void ChangePosition(int32_t x, int32_t y);
    // Shows the beam for 0.1 s, unless it is showing already.
    void ShowEffect();
    bool IsShowing() const { return m_coroutineShow.IsRunning(); }

    void OnDisable() override;

private:
    void SetCrossSize();
    platform::Routine ShowRoutine();

    platform::RoutineHandle m_coroutineShow;
};
