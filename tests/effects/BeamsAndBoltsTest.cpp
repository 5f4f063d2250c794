// Laser beams, the lightning of a lightning brick and the splash outline of a brick.
#include <cmath>
#include <string>
#include <vector>

#include "EffectFixture.h"
#include "effects/EffectLaser.h"
#include "effects/EffectLightning.h"
#include "effects/LightningLine.h"
#include "effects/SplashLightningEffect.h"
#include "platform/LineRenderer.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"

namespace effectstest {
namespace {

using platform::Vec2;
using platform::Vec3;

// One row of the length table: the beam's kind, its cell on the field, and the four arm lengths in
// world units, listed in the order up, down, right, left.
struct BeamCase {
    std::string name;
    BUFF_TYPE type;
    int x, y;
    EffectLaser::Lengths expected;
};

class LaserLengthTest : public ::testing::TestWithParam<BeamCase> {};

// Diagonal arms step from cell corner to cell corner, so one step is the 0.65 cell pitch times
// this square root of two, about 0.919.
constexpr float kR2 = 1.41421356f;

// The lengths come from a static function that takes the field size, so no node is needed. Arms
// the beam kind does not use have to come back as zero.
TEST_P(LaserLengthTest, ReachesTheFieldEdges) {
    const BeamCase& c = GetParam();
    EffectLaser::Lengths l = EffectLaser::GetLengths(c.type, c.x, c.y, 11, 13);
    EXPECT_NEAR(l.up, c.expected.up, 1e-4f);
    EXPECT_NEAR(l.down, c.expected.down, 1e-4f);
    EXPECT_NEAR(l.right, c.expected.right, 1e-4f);
    EXPECT_NEAR(l.left, c.expected.left, 1e-4f);
}

// Straight arms count cells from the beam's own cell. Upwards the count goes to row 13, one above
// the top row: from row 0 that is 13 * 0.65 plus half a cell, 8.775. To the right of column 4
// there are 10 - 4 = 6 cells. The cross adds a whole cell instead of half: from (3, 5) it gets 8 +
// 1 up, 5 + 1 down, 7 + 1 right and 3 + 1 left.
INSTANTIATE_TEST_SUITE_P(
    ElevenByThirteen, LaserLengthTest,
    ::testing::Values(
        BeamCase{"UpDownRow0", BUFF_TYPE::LASER_UPDOWN, 5, 0, {8.775f, 0.325f, 0, 0}},
        BeamCase{
            "LeftRight", BUFF_TYPE::LASER_LEFTRIGHT, 4, 7, {0, 0, 6 * 0.65f + 0.325f, 4 * 0.65f + 0.325f}},
        BeamCase{"Cross", BUFF_TYPE::LASER_CROSS, 3, 5, {9 * 0.65f, 6 * 0.65f, 8 * 0.65f, 4 * 0.65f}},
        // Up-right to (10, 12), down-left from there to (0, 2), down-right to (8, 0), up-left from
        // there to column 0 at row 8: each arm 2.0 past its end.
        BeamCase{"X",
                 BUFF_TYPE::LASER_X,
                 3,
                 5,
                 {0.65f * 7 * kR2 + 2, 0.65f * 3 * kR2 + 2, 0.65f * 5 * kR2 + 2, 0.65f * 3 * kR2 + 2}},
        // From the corner the down-left and both down-right / up-left ends are the cell itself.
        BeamCase{"XCorner", BUFF_TYPE::LASER_X, 0, 0, {0.65f * 10 * kR2 + 2, 2, 2, 2}},
        // From the top row: up-right stops above the top at (3, 13), down-left reaches (0, 10),
        // down-right (10, 4), up-left from there (1, 13).
        BeamCase{"XTopRow",
                 BUFF_TYPE::LASER_X,
                 2,
                 12,
                 {0.65f * 1 * kR2 + 2, 0.65f * 2 * kR2 + 2, 0.65f * 8 * kR2 + 2, 0.65f * 1 * kR2 + 2}}),
    [](const auto& info) { return info.param.name; });

// Drives one beam directly from its template, without the manager's show call, so the same node
// can be hidden, moved and measured again.
TEST_F(EffectTest, TileBeamFlashesForATenthOfASecondAndResizesWhenMoved) {
    platform::Node* n = platform::Templates::Instantiate("EffectLaser", manager->root());
    auto* laser = n->GetBehaviour<EffectLaser>();
    // Setting the data sizes the sprites but must leave both beam groups hidden; showing is a
    // separate step.
    laser->SetData(5, 0, BUFF_TYPE::LASER_UPDOWN);
    EXPECT_FALSE(laser->m_objLine->activeSelf());
    EXPECT_FALSE(laser->m_objCross->activeSelf());
    EXPECT_EQ(laser->m_spriteLineTop->size(), (Vec2{0.26f, 8.775f}));
    EXPECT_EQ(laser->m_spriteLineBottom->size(), (Vec2{0.26f, 0.325f}));
    // The sprite is centred on its node, so shifting it by half its length puts its near end on
    // the cell's centre.
    EXPECT_NEAR(laser->m_spriteLineTop->node()->localPosition().y, 8.775f / 2, 1e-5f);
    EXPECT_NEAR(laser->m_spriteLineBottom->node()->localPosition().y, -0.325f / 2, 1e-5f);

    double shown = Now();
    laser->ShowEffect();
    EXPECT_TRUE(laser->m_objLine->activeSelf());
    EXPECT_FALSE(laser->m_objCross->activeSelf());
    Frames(3);
    // Three frames are 0.05 s. If this call restarted the flash, the beam would go out 0.15 s
    // after the first show, outside the 0.025 s tolerance below.
    laser->ShowEffect();  // already showing: the flash is not extended
    double hidden = RunUntil([&] { return !laser->m_objLine->activeSelf(); }, 1);
    EXPECT_NEAR(hidden - shown, 0.1, 1.5 * kFrame);

    // Moving to row 3 recomputes both arms: 13 - 3 = 10 cells up and 3 down, each plus half a
    // cell.
    laser->ChangePosition(5, 3);
    EXPECT_NEAR(laser->m_spriteLineTop->size().y, 10 * 0.65f + 0.325f, 1e-4f);
    EXPECT_NEAR(laser->m_spriteLineBottom->size().y, 3 * 0.65f + 0.325f, 1e-4f);
}

// The X beam is the cross group turned by an angle, so the test checks the angle and also where an
// arm ends up on screen.
TEST_F(EffectTest, CrossBeamsTurnForTheXLaser) {
    platform::Node* n = platform::Templates::Instantiate("EffectLaser", manager->root());
    auto* laser = n->GetBehaviour<EffectLaser>();
    laser->SetData(3, 5, BUFF_TYPE::LASER_X);
    laser->ShowEffect();
    EXPECT_TRUE(laser->m_objCross->activeSelf());
    EXPECT_FALSE(laser->m_objLine->activeSelf());
    EXPECT_EQ(laser->m_objCross->localRotationZ(), -45.f);
    // The up arm points up-right on screen, along its diagonal.
    Vec3 tip = laser->m_spriteCrossArms[0]->node()->position() - n->position();
    EXPECT_GT(tip.x, 0);
    EXPECT_NEAR(tip.x, tip.y, 1e-4f);
    // The same object is reused for another beam kind. The line group is turned clockwise by 90
    // degrees, so the arm that pointed up now points right.
    laser->SetData(3, 5, BUFF_TYPE::LASER_LEFTRIGHT);
    EXPECT_EQ(laser->m_objLine->localRotationZ(), -90.f);
    // No frame has run since the beam was shown, so its time is not up; switching the node off has
    // to end the showing by itself.
    n->SetActive(false);
    EXPECT_FALSE(laser->IsShowing());
}

// The bolts are a fixed pool of five reused from strike to strike, so the test looks at which are
// lit, where their ends lie and how a second strike affects the timing.
TEST_F(EffectTest, LightningStrikesEachTargetForFourTenths) {
    // Parented to a brick at (2, 3), as a lightning brick holds it.
    platform::Node* brick = platform::Node::Create("Brick", manager->root());
    brick->SetLocalPosition({0.65f * 2, 0.65f * 3, 0});
    platform::Node* n = platform::Templates::Instantiate("EffectLightning", brick);
    auto* lightning = n->GetBehaviour<EffectLightning>();
    lightning->Init();
    ASSERT_EQ(lightning->m_arrayLightning.size(), 5u);
    // Three targets for five bolts: one in the same row, one straight above and one down to the
    // left. Bolts without a target stay off.
    std::vector<std::shared_ptr<BaseBrickData>> targets{Brick(5, 3), Brick(2, 9), Brick(0, 0)};
    lightning->ShowEffect(2, 3, targets);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(lightning->m_arrayLightning[i]->node()->activeSelf(), i < 3) << i;
    // End points are local to the brick at (2, 3), so the target at (2, 9) lies 6 rows up, 3.9
    // units, and the one at (0, 0) has negative offsets on both axes.
    EXPECT_EQ(lightning->m_arrayEnd[1]->localPosition(), (Vec3{0, 0.65f * 6, 0}));
    EXPECT_EQ(lightning->m_arrayEnd[2]->localPosition(), (Vec3{-0.65f * 2, -0.65f * 3, 0}));

    // The bolt runs between the brick and its target and changes shape while it flickers.
    Frame();
    auto* bolt = lightning->m_arrayLightning[1]->node()->GetBehaviour<platform::LineRenderer>();
    std::vector<Vec3> shape = bolt->positions();
    // Fewer than three points would leave no inner point to move, and the shape could not change
    // while both ends stay fixed.
    ASSERT_GE(shape.size(), 3u);
    EXPECT_EQ(shape.front(), lightning->m_arrayStart[1]->position());
    EXPECT_NEAR(shape.front().x, 0.65f * 2, 1e-5f);
    EXPECT_NEAR(shape.front().y, 0.65f * 3 + 0.32f, 1e-5f) << "from the brick's centre";
    EXPECT_EQ(shape.back(), lightning->m_arrayEnd[1]->position());
    Frames(6);
    EXPECT_NE(bolt->positions(), shape);

    // A strike 0.3 s later restarts the 0.4 s.
    Frames(11);
    // Eighteen frames, 0.3 s, have passed since the first strike. Without a restart bolt 0 would
    // go out 0.1 s from here instead of 0.4 s.
    lightning->ShowEffect(2, 3, {targets[0]});
    double again = Now();
    double hidden = RunUntil([&] { return !lightning->m_arrayLightning[0]->node()->activeSelf(); }, 1);
    EXPECT_NEAR(hidden - again, 0.4, 1.5 * kFrame);
    // Bolt 1 got no target in the second strike, so it must not still be lit when bolt 0 goes out.
    EXPECT_FALSE(lightning->m_arrayLightning[1]->node()->activeSelf());
}

// Each edge of the outline is a separate item with its own line. Edge i runs from point i to the
// next one, and the last edge wraps round to point 0.
TEST_F(EffectTest, SplashOutlineFollowsTheStretchedShapeAndCrackles) {
    platform::Node* n = platform::Templates::Instantiate("SplashLightningEffect", manager->root());
    auto* outline = n->GetBehaviour<SplashLightningEffect>();
    // A square outline on a 2 x 1 big brick: right-hand points move one cell out.
    std::vector<Vec2> square{{-0.32f, -0.32f}, {0.32f, -0.32f}, {0.32f, 0.32f}, {-0.32f, 0.32f}};
    outline->SetData(square, 2, 1);
    ASSERT_EQ(outline->m_arrayItems.size(), 4u);
    SplashLightningEffectItem* bottom = outline->m_arrayItems[0];
    // A width of 2 moves the right-hand points by one 0.65 cell, from 0.32 to 0.97. The outline is
    // also raised by 0.32, which puts its bottom edge at height 0.
    EXPECT_NEAR(bottom->m_startPosi.x, -0.32f, 1e-6f);
    EXPECT_NEAR(bottom->m_endPosi.x, 0.97f, 1e-6f);
    EXPECT_NEAR(bottom->m_startPosi.y, 0.f, 1e-6f);
    EXPECT_NEAR(bottom->m_endPosi.y, 0.f, 1e-6f);
    EXPECT_EQ(outline->m_arrayItems[3]->m_endPosi, bottom->m_startPosi) << "the last edge closes the outline";
    // 1.29 long: floor(12.9) + 1 points.
    ASSERT_EQ(bottom->m_arrayLinePosi.size(), 13u);
    EXPECT_NEAR(bottom->m_lineRenderer->width(), 0.05f, 1e-6f);

    Frame();
    const std::vector<Vec3>& points = bottom->m_arrayLinePosi;
    EXPECT_EQ(points.front(), bottom->m_startPosi);
    EXPECT_EQ(points.back(), bottom->m_endPosi);
    bool moved = false;
    // Inner points keep their 0.1 spacing along the edge and stray at most 0.05 across it. The
    // last gap is longer: point 11 is at 0.78 and the end at 0.97.
    for (size_t k = 1; k + 1 < points.size(); ++k) {
        EXPECT_NEAR(points[k].x, -0.32f + 0.1f * static_cast<float>(k), 1e-5f);
        EXPECT_LE(std::abs(points[k].y), 0.05f + 1e-6f);
        moved = moved || points[k].y != 0;
    }
    EXPECT_TRUE(moved);

    // A triangle afterwards: the fourth edge is hidden.
    outline->SetData({{-0.32f, -0.32f}, {0.32f, -0.32f}, {0, 0.32f}}, 1, 1);
    // The item made for the square's fourth edge stays in the list and is switched off, so a later
    // outline with more points can find it there.
    EXPECT_FALSE(outline->m_arrayItems[3]->node()->activeSelf());
    // With three points it is now edge 2 that closes the outline, ending on the first point after
    // the 0.32 lift.
    EXPECT_NEAR(outline->m_arrayItems[2]->m_endPosi.x, -0.32f, 1e-6f);
    EXPECT_NEAR(outline->m_arrayItems[2]->m_endPosi.y, 0.f, 1e-6f);
}

}  // namespace
}  // namespace effectstest
