/*
 * Works out how far a beam reaches from a cell to the edges of the field and stretches sprites to
 * match. SetData stores the type before it passes the cell on to ChangePosition, because
 * SetCrossSize picks lengths and sprites by the stored type. ShowEffect then runs a short routine
 * that switches on the part belonging to that type and hides it again. GetLengths is static and
 * keeps no state, so other effects can use the same reach without a beam.
 */
#include "effects/EffectLaser.h"

#include <algorithm>
#include <cmath>

#include "platform/Node.h"
#include "platform/SpriteRenderer.h"
#include "tables/IngameData.h"

namespace {
constexpr float kCellGap = 0.65f;
constexpr float kHalfCell = 0.325f;
constexpr float kDiagonalOverreach = 2.0f;  // X arms run this far past the end of their diagonal
constexpr float kShowTime = 0.1f;

float CellDistance(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    return std::hypot(static_cast<float>(x1 - x0), static_cast<float>(y1 - y0));
}

// A segment of length `length` from the part's centre along its local +y (sign 1) or -y (-1).
void SizeSegment(platform::SpriteRenderer* segment, float width, float length, float sign) {
    // A missing sprite is skipped. The centre is moved out by half the length, so the inner end
    // stays at the part's centre: length 2.275 with sign -1 puts it at y -1.1375.
    if (!segment) return;
    segment->node()->SetLocalPosition({0, sign * length * 0.5f, 0});
    segment->SetSize({width, length});
}

}  // namespace

EffectLaser::Lengths EffectLaser::GetLengths(BUFF_TYPE type, int32_t x, int32_t y, int32_t mapX,
                                             int32_t mapY) {
    Lengths l;
    switch (type) {
        case BUFF_TYPE::LASER_UPDOWN:
            // Rows count up to mapY here, one past the last brick row, while columns below stop at
            // mapX - 1. With mapY 13 and y 3, up is 10 * 0.65 + 0.325 = 6.825 and down is 2.275.
            l.up = static_cast<float>(mapY - y) * kCellGap + kHalfCell;
            l.down = static_cast<float>(y) * kCellGap + kHalfCell;
            break;
        case BUFF_TYPE::LASER_LEFTRIGHT:
            l.right = static_cast<float>(mapX - 1 - x) * kCellGap + kHalfCell;
            l.left = static_cast<float>(x) * kCellGap + kHalfCell;
            break;
        case BUFF_TYPE::LASER_CROSS:
            // Each arm ends a whole cell past the last cell centre, half a cell further than a
            // line laser. With mapX 11 and x 2, right is 9 * 0.65 = 5.85 against 5.525 for the
            // line.
            l.up = static_cast<float>(mapY - y + 1) * kCellGap;
            l.down = static_cast<float>(y + 1) * kCellGap;
            l.right = static_cast<float>(mapX - x) * kCellGap;
            l.left = static_cast<float>(x + 1) * kCellGap;
            break;
        case BUFF_TYPE::LASER_X: {
            // Up-right until the last column or the row above the top; down-left from there
            // until column or row 0.
            int32_t k = std::max(0, std::min(mapX - 1 - x, mapY - y));
            int32_t urX = x + k, urY = y + k;
            // Walking back from the up-right end stays on the same diagonal through (x, y). On an
            // 11 x 13 field, cell (2, 3) gives k 8 and end (10, 11), then k2 10 and end (0, 1).
            int32_t k2 = std::max(0, std::min(urX, urY));
            int32_t dlX = urX - k2, dlY = urY - k2;
            // Down-right until row 0 or the last column; up-left from there until the row above
            // the top or column 0.
            int32_t k3 = std::max(0, std::min(y, mapX - 1 - x));
            int32_t drX = x + k3, drY = y - k3;
            int32_t k4 = std::max(0, std::min(mapY - drY, drX));
            int32_t ulX = drX - k4, ulY = drY + k4;
            // Distances are measured from the beam's own cell, not between the two ends. For (2,
            // 3) to (0, 1) that is 2.83 cells, so down is 1.84 + 2 = 3.84.
            l.up = kCellGap * CellDistance(x, y, urX, urY) + kDiagonalOverreach;
            l.right = kCellGap * CellDistance(x, y, drX, drY) + kDiagonalOverreach;
            l.down = kCellGap * CellDistance(x, y, dlX, dlY) + kDiagonalOverreach;
            l.left = kCellGap * CellDistance(x, y, ulX, ulY) + kDiagonalOverreach;
            break;
        }
        default:
            break;
    }
    return l;
}

void EffectLaser::SetData(int32_t x, int32_t y, BUFF_TYPE type) {
    m_type = type;
    ChangePosition(x, y);
    m_objLine->SetActive(false);
    m_objCross->SetActive(false);
}

// Does not touch visibility, so a beam on show is resized in place.
void EffectLaser::ChangePosition(int32_t x, int32_t y) {
    m_x = x;
    m_y = y;
    SetCrossSize();
}

void EffectLaser::SetCrossSize() {
    const Data::IngameData& ingame = Data::Ingame();
    Lengths l = GetLengths(m_type, m_x, m_y, ingame.mapX, ingame.mapY);
    switch (m_type) {
        case BUFF_TYPE::LASER_UPDOWN:
            m_objLine->SetLocalRotationZ(0);
            SizeSegment(m_spriteLineTop, m_laserWidth, l.up, 1);
            SizeSegment(m_spriteLineBottom, m_laserWidth, l.down, -1);
            break;
        case BUFF_TYPE::LASER_LEFTRIGHT:
            // Turned -90 degrees: the top segment points right.
            m_objLine->SetLocalRotationZ(-90);
            SizeSegment(m_spriteLineTop, m_laserWidth, l.right, 1);
            SizeSegment(m_spriteLineBottom, m_laserWidth, l.left, -1);
            break;
        case BUFF_TYPE::LASER_CROSS:
        case BUFF_TYPE::LASER_X: {
            // A turn of -45 degrees is clockwise, which brings the up arm to up-right, as
            // GetLengths orders the X lengths.
            m_objCross->SetLocalRotationZ(m_type == BUFF_TYPE::LASER_X ? -45.f : 0.f);
            const float lengths[4] = {l.up, l.right, l.down, l.left};
            for (int i = 0; i < 4; ++i) {
                platform::SpriteRenderer* arm = m_spriteCrossArms[i];
                if (!arm) continue;
                // Arm i points along the part's +y turned by -90 i degrees (up, right, down, left).
                float angle = -90.f * static_cast<float>(i);
                // The sprite's angle is measured from +y but cos and sin from +x, hence the extra
                // 90. Arm 1 has angle -90 and rad 0, which places it to the right.
                float rad = (angle + 90.f) * platform::kDeg2Rad;
                arm->node()->SetLocalRotationZ(angle);
                arm->node()->SetLocalPosition(
                    {std::cos(rad) * lengths[i] * 0.5f, std::sin(rad) * lengths[i] * 0.5f, 0});
                arm->SetSize({m_laserWidth, lengths[i]});
            }
            break;
        }
        default:
            break;
    }
}

void EffectLaser::ShowEffect() {
    // A second call during a flash is dropped and does not extend it.
    if (m_coroutineShow.IsRunning()) return;
    m_coroutineShow = StartRoutine(ShowRoutine());
}

platform::Routine EffectLaser::ShowRoutine() {
    bool cross = m_type == BUFF_TYPE::LASER_CROSS || m_type == BUFF_TYPE::LASER_X;
    bool line = m_type == BUFF_TYPE::LASER_UPDOWN || m_type == BUFF_TYPE::LASER_LEFTRIGHT;
    m_objCross->SetActive(cross);
    m_objLine->SetActive(line);
    co_await platform::WaitSeconds(kShowTime);
    m_objCross->SetActive(false);
    m_objLine->SetActive(false);
    // Clearing the handle marks the flash as over, so the next ShowEffect can start.
    m_coroutineShow.reset();
}

void EffectLaser::OnDisable() {
    // A flash cut short would not reach its own hiding code, so both parts are hidden here.
    StopRoutine(m_coroutineShow);
    m_objLine->SetActive(false);
    m_objCross->SetActive(false);
}
