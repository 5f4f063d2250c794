// The tutorial hand of the first level in a whole round: its sweep drags the aiming line in guide
// mode, then it lets go and starts again; the first touch takes it away.
#include <vector>

#include "guide/BallDirectionLine.h"
#include "guide/UIGuideAim.h"
#include "platform/ui/Image.h"
#include "round/RoundFixture.h"

namespace roundtest {
namespace {

struct Sample {
    Vec3 local;   // the hand, interface units
    float alpha;  // the hand's image
    float scale;  // the hand's scale
    Vec2 line;    // the line's direction
    Vec2 toHand;  // from the launch point to the fingertip, world
    int points;   // of the line's path
    bool isGuide;
};

TEST_F(RoundTest, TheHandSweepsTheAimingLineThenLetsGoAndStartsAgain) {
    StartLevel(7);
    Data::Ingame().level = 1;  // the hand belongs to the first level
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    auto* guide = parts.gameManager->m_objAimGuide->GetBehaviour<UIGuideAim>();
    ASSERT_TRUE(guide);
    ASSERT_TRUE(guide->IsMoving());
    BallDirectionLine* line = parts.ballManager->m_ballLine;
    EXPECT_TRUE(line->node()->activeSelf()) << "the hand shows the line";
    EXPECT_FALSE(parts.ballManager->m_objGripParticle->activeSelf()) << "without the grip particle";

    // Two seconds and a half: the sweep, the release and the next sweep's first half.
    std::vector<Sample> samples;
    const Vec3 launch = parts.ballManager->GetStartBallPosi();
    for (int i = 0; i < 150; ++i) {
        Frame();
        const Vec3 hand = guide->GetHandWorldPosition();
        samples.push_back({guide->m_transHands->localPosition(), guide->m_imgHands->color().a,
                           guide->m_transHands->localScale().x, line->direction(),
                           Vec2{hand.x - launch.x, hand.y - launch.y}.Normalized(), line->pointCount(),
                           line->isGuide()});
    }
    // Sweep: left to right, higher halfway, the line straight at the fingertip in guide mode.
    const Sample& early = samples[2];
    const Sample& middle = samples[29];
    const Sample& late = samples[55];
    EXPECT_LT(early.local.x, -90.f);
    EXPECT_GT(late.local.x, 90.f);
    EXPECT_GT(middle.local.y, early.local.y + 15.f);
    EXPECT_LT(early.line.x, -0.02f);
    EXPECT_GT(late.line.x, 0.02f);
    for (int i : {2, 29, 55}) {
        const Sample& s = samples[static_cast<size_t>(i)];
        EXPECT_NEAR(s.line.x, s.toHand.x, 1e-3f) << "frame " << i;
        EXPECT_NEAR(s.line.y, s.toHand.y, 1e-3f) << "frame " << i;
        EXPECT_TRUE(s.isGuide);
        EXPECT_EQ(s.points, 2) << "one straight cast";
        EXPECT_FLOAT_EQ(s.alpha, 1.f);
        EXPECT_FLOAT_EQ(s.scale, 1.f);
    }
    // Release: the hand stays where the sweep ended, grows and fades out.
    const Sample& letGo = samples[110];
    EXPECT_GT(letGo.local.x, 100.f);
    EXPECT_LT(letGo.alpha, 0.5f);
    EXPECT_GT(letGo.scale, 1.5f);
    // And the next sweep begins at the left, whole again.
    const Sample& again = samples[125];
    EXPECT_LT(again.local.x, -50.f);
    EXPECT_FLOAT_EQ(again.alpha, 1.f);

    // The first touch takes the hand away; the line now follows the finger.
    platform::Input::QueuePointerDown(ScreenOf(launch + Vec3{2, 4, 0}));
    Frame();
    EXPECT_FALSE(parts.gameManager->m_objAimGuide->activeSelf());
    EXPECT_FALSE(guide->IsMoving());
    Frame();
    EXPECT_FALSE(line->isGuide());
    EXPECT_EQ(line->pointCount(), 3) << "the bounce and its stub are back";
}

}  // namespace
}  // namespace roundtest
