// Touch input and aiming in a round: the cancel line, touches outside the aiming states, a
// touch ended by a tutorial, one drag per frame, a second finger, and the wall flash.
#include "guide/BallDirectionLine.h"
#include "platform/PhysicsTypes.h"
#include "platform/ui/PointerEvents.h"
#include "round/GameWall.h"
#include "round/RoundFixture.h"
#include "round/TouchManager.h"

namespace roundtest {
namespace {

using platform::Input::QueuePointerDown;
using platform::Input::QueuePointerMove;
using platform::Input::QueuePointerUp;

// Each test begins in READY on level 9 with no ball fired, the state in which a touch can aim.
class TouchAimTest : public RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        StartLevel(9);
        ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    }
    bool LineShown() const { return parts.ballManager->m_ballLine->node()->activeSelf(); }
    // Height 0 lies above the cancel line and -5.5 below it. Both points share x = 1, so a drag
    // between them changes the height alone.
    static constexpr Vec3 kAim{1, 0, 0};
    static constexpr Vec3 kBelow{1, -5.5f, 0};
};

TEST_F(TouchAimTest, AReleaseBelowTheCancelLineFiresNothing) {
    QueuePointerDown(ScreenOf(kAim));
    Frame();
    EXPECT_TRUE(LineShown());
    // Each queued event gets a frame of its own, so the line can be checked after every step of
    // the gesture.
    QueuePointerMove(ScreenOf(kBelow));
    Frame();
    EXPECT_FALSE(LineShown()) << "dragged below the line: the aim is cancelled";
    QueuePointerUp(ScreenOf(kBelow));
    // A few frames, so that a volley fired by mistake would show in the state or in the count of
    // waiting balls.
    Frames(3);
    EXPECT_EQ(Data::Ingame().m_state, GAME_STATE::READY);
    EXPECT_EQ(parts.ballManager->WaitCount(), 50u);
    EXPECT_FALSE(LineShown());
}

TEST_F(TouchAimTest, DraggingBackAboveTheCancelLineAimsAgainAndTheReleaseFires) {
    QueuePointerDown(ScreenOf(kAim));
    Frame();
    QueuePointerMove(ScreenOf(kBelow));
    Frame();
    ASSERT_FALSE(LineShown());
    QueuePointerMove(ScreenOf(kAim));
    Frame();
    EXPECT_TRUE(LineShown());
    // The node being active is not enough: the dots have to be laid out again after the cancelled
    // aim.
    EXPECT_GT(parts.ballManager->m_ballLine->VisibleDotCount(), 3);
    QueuePointerUp(ScreenOf(kAim));
    Frame();
    EXPECT_EQ(Data::Ingame().m_state, GAME_STATE::SHOT);
    EXPECT_FALSE(LineShown());
    // The aim point lies to the right of the launch point at x = 0, so the direction must have a
    // positive x.
    const Vec2 d = parts.ballManager->GetDirection(kAim);
    EXPECT_GT(d.x, 0);
}

TEST_F(TouchAimTest, TouchesDuringTheVolleyOnlyHideTheLine) {
    ShootUp();
    ASSERT_EQ(Data::Ingame().m_state, GAME_STATE::SHOT);
    // Shot and arrived balls are added because a ball that lands moves from one count to the
    // other. The sum stays the same then, and balls still to be fired can only raise it.
    const size_t fired = parts.ballManager->ShotCount() + parts.ballManager->ArriveCount();
    QueuePointerDown(ScreenOf(kAim));
    Frame();
    EXPECT_FALSE(LineShown());
    QueuePointerUp(ScreenOf(kAim));
    Frame();
    EXPECT_EQ(Data::Ingame().m_state, GAME_STATE::SHOT);
    EXPECT_GE(parts.ballManager->ShotCount() + parts.ballManager->ArriveCount(), fired);
    EXPECT_FALSE(LineShown());
}

TEST_F(TouchAimTest, ATouchEndedByATutorialFiresNothingAndTheNextTouchStartsCleanly) {
    QueuePointerDown(ScreenOf(kAim));
    Frame();
    parts.touchManager->DisableTouching();  // a tutorial popup opened
    // This release belongs to a touch that has already ended, so it must not fire.
    QueuePointerUp(ScreenOf(kAim));
    Frames(2);
    EXPECT_EQ(Data::Ingame().m_state, GAME_STATE::READY);
    Swipe(kAim + Vec3{0, 1, 0}, kAim);
    EXPECT_EQ(Data::Ingame().m_state, GAME_STATE::SHOT);
}

TEST_F(TouchAimTest, AHeldTouchSendsOneDragPerFrameAndASecondFingerIsIgnored) {
    int downs = 0, drags = 0, ups = 0;
    // These handlers only count, so the test sees how often the touch manager sends, whatever
    // aiming makes of it.
    parts.touchManager->SetEvent([&](Vec3) { ++downs; }, [&](Vec3) { ++drags; }, [&](Vec3) { ++ups; });
    QueuePointerDown(ScreenOf(kAim));
    Frame();
    // The frame of the touch itself may already send a drag, so counting starts after it: ten more
    // frames must give exactly ten.
    const int afterDown = drags;
    Frames(10);  // the finger stays where it is
    EXPECT_EQ(drags - afterDown, 10);

    // The event area's handler called again while the touch lasts: a second finger.
    platform::ui::PointerEventData second;
    second.position = ScreenOf({-1, 0, 0});
    parts.touchManager->OnPointDown(&second);
    EXPECT_EQ(downs, 1);
    QueuePointerUp(ScreenOf(kAim));
    Frame();
    EXPECT_EQ(ups, 1);
    parts.touchManager->OnPointUp(&second);  // no touch in progress
    EXPECT_EQ(ups, 1);
    const int afterUp = drags;
    Frames(5);
    EXPECT_EQ(drags, afterUp);

    // Without event data the state still changes, but nothing is sent.
    parts.touchManager->OnPointDown(nullptr);
    EXPECT_TRUE(parts.touchManager->isTouching());
    EXPECT_EQ(downs, 1);
    parts.touchManager->OnPointUp(nullptr);
    EXPECT_FALSE(parts.touchManager->isTouching());
    EXPECT_EQ(ups, 1);
}

TEST_F(TouchAimTest, HitsOnAWallWithinItsFlashGiveOneFlashOfATenthOfASecond) {
    GameWall* wall = parts.walls.front();
    platform::Collision hit;
    wall->OnCollisionEnter(hit);
    ASSERT_TRUE(wall->m_objCollisionEffect->activeSelf());
    const double start = platform::Time::time();
    Frames(2);
    wall->OnCollisionEnter(hit);  // within the flash: no restart
    Frame();
    wall->OnCollisionEnter(hit);
    ASSERT_TRUE(RunUntil([&] { return !wall->m_objCollisionEffect->activeSelf(); }, 1));
    // The later hits come two and three frames after the first. If either restarted the flash, it
    // would end that much later, outside the tolerance of 1.5 frames.
    EXPECT_NEAR(platform::Time::time() - start, 0.1, 1.5 * kFrame);
    EXPECT_FALSE(wall->IsFlashing());
}

}  // namespace
}  // namespace roundtest
