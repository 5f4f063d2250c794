// The ball volley inside a round: spacing of the shots, the launch point rule, saws, the aim
// clamp, the add-ball item, retrieving, the replay of a turn, the count label and the splash marks.
#include "effects/EffectLook.h"
#include "platform/ColliderShapes.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextRenderer.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerShop.h"
#include "round/GameBallItem.h"
#include "round/RoundFixture.h"
#include "tables/GameLayers.h"
#include "tables/ItemTypes.h"

namespace roundtest {
namespace {

// Starts each test on level 9, waiting for an aim with 50 balls in hand. The manager counts balls
// as waiting, shot or arrived. Many tests stop a flying ball and call the manager's landing or saw
// callback themselves, so the outcome does not depend on the flight through the bricks.
class BallVolleyTest : public RoundTest {
protected:
    void SetUp() override {
        // The base fixture has to be set up before a level can start, and the tests shoot at once,
        // so READY must be reached here.
        RoundTest::SetUp();
        StartLevel(9);
        ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    }
    GameBallManager& Balls() { return *parts.ballManager; }
};

TEST_F(BallVolleyTest, BallsLeaveOneEveryThreePhysicsSteps) {
    std::vector<int64_t> steps;
    const int64_t start = platform::Time::physicsStepCount();
    ShootUp();
    while (Balls().WaitCount() > 40) {
        // Shot plus arrived is the number fired so far, which a landing does not lower. Balls
        // fired in the same frame record the same step count, so two at once would give a gap of 0
        // and fail below.
        const size_t before = Balls().ShotCount() + Balls().ArriveCount();
        Frame();
        for (size_t i = before; i < Balls().ShotCount() + Balls().ArriveCount(); ++i)
            steps.push_back(platform::Time::physicsStepCount() - start);
    }
    ASSERT_GE(steps.size(), 8u);
    // Starts at 2, so the gap between the first two recorded balls is not checked.
    for (size_t i = 2; i < steps.size(); ++i) EXPECT_EQ(steps[i] - steps[i - 1], 3) << "ball " << i;
}

TEST_F(BallVolleyTest, TheAimIsClampedToTheFlattestAllowedDirection) {
    const Vec3 launch = Balls().GetStartBallPosi();
    // A target level with the launch point would give a horizontal shot. The clamp holds x to 15
    // times y, about 3.8 degrees above the horizontal.
    const Vec2 right = Balls().GetDirection({launch.x + 3, launch.y, 0});
    EXPECT_NEAR(right.x / right.y, 15.f, 1e-4f);
    const Vec2 left = Balls().GetDirection({launch.x - 40, launch.y - 2, 0});  // below the line too
    EXPECT_NEAR(left.x / left.y, -15.f, 1e-4f);
    EXPECT_GT(left.y, 0);
    // A target on the launch point itself gives no direction to normalise; the answer is straight
    // up.
    const Vec2 up = Balls().GetDirection(launch);
    EXPECT_EQ(up, Vec2(0, 1));
}

TEST_F(BallVolleyTest, TheFirstLandingFixesTheNextLaunchPointWithinTheField) {
    ShootUp();
    Frames(4);
    ASSERT_GE(Balls().ShotCount(), 2u);
    // A sawn ball sets nothing, and the landing after it is still the first one.
    GameBallItem* sawn = Balls().shotBalls().front().get();
    // Physics goes off before the report because a ball that really hits a saw or the floor is
    // left in that state too.
    sawn->SetActivePhysics(false);
    Balls().CallbackOnCollisionSawtooth(sawn);
    EXPECT_FALSE(Balls().isArriveBall());
    // The saw callback took its ball out of the shot list, so the front is now a different ball.
    GameBallItem* first = Balls().shotBalls().front().get();
    first->SetActivePhysics(false);
    // 5.0 lies beyond the limit and is pulled back to it, while the 2.5 used in later tests is
    // kept as it is.
    Balls().CallbackOnCollisionEnd(first, 5.0f);
    EXPECT_FLOAT_EQ(Balls().arriveBallPosi().x, GameBallManager::kArriveLimitX);
    EXPECT_TRUE(Balls().isArriveBall());
    // A later landing elsewhere changes nothing.
    Frames(6);
    GameBallItem* second = Balls().shotBalls().front().get();
    second->SetActivePhysics(false);
    // -1.0 is within the limits, so it would show up unchanged if a second landing were wrongly
    // accepted.
    Balls().CallbackOnCollisionEnd(second, -1.0f);
    EXPECT_FLOAT_EQ(Balls().arriveBallPosi().x, GameBallManager::kArriveLimitX);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 60));
    EXPECT_FLOAT_EQ(Balls().GetStartBallPosi().x, GameBallManager::kArriveLimitX);
}

TEST_F(BallVolleyTest, AVolleyWhoseBallsAreAllSawnEndsTheTurnWithTheLaunchPointKept) {
    const Vec3 launch = Balls().GetStartBallPosi();
    ShootUp();
    // Every ball is sawn as soon as it leaves, the way a saw above the launch point would.
    ASSERT_TRUE(RunUntil(
        [&] {
            // The condition does work as well as test: on each call it saws every ball in flight.
            // The loop ends only because the callback removes its ball from the shot list.
            while (Balls().ShotCount() > 0) {
                GameBallItem* ball = Balls().shotBalls().front().get();
                ball->SetActivePhysics(false);
                Balls().CallbackOnCollisionSawtooth(ball);
            }
            return Data::Ingame().m_state != GAME_STATE::SHOT;
        },
        10));
    // No ball has landed, so the turn must be able to end on saw reports alone, without waiting
    // for a first landing.
    EXPECT_EQ(Data::Ingame().m_state, GAME_STATE::NEXT_ROUND);
    EXPECT_TRUE(Balls().m_isCollectComplete);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    EXPECT_EQ(Balls().GetStartBallPosi().x, launch.x);
    EXPECT_EQ(Balls().WaitCount(), 50u) << "sawn balls are fired again";
}

TEST_F(BallVolleyTest, TheAddBallItemAddsFiftyBallsForOneTurn) {
    ItemData* item = Data::Item().GetItemData(ITEM_TYPE::ADD_BALL);
    ASSERT_NE(item, nullptr);
    item->saveData->state = LOCK_STATE::COMPLETE;
    // With two in stock, the refused second use below is due to the once-per-turn rule and not to
    // an empty stock.
    item->saveData->count = 2;
    parts.gameManager->UseItem(*item);
    EXPECT_EQ(Balls().WaitCount(), 100u);
    EXPECT_EQ(item->saveData->count, 1);
    parts.gameManager->UseItem(*item);  // once per turn
    EXPECT_EQ(item->saveData->count, 1);
    EXPECT_EQ(Balls().WaitCount(), 100u);

    ShootUp();
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 90));
    // The extra 50 last for one volley: the count falls from 100 back to 50 and the flag is
    // cleared with it.
    EXPECT_EQ(Balls().WaitCount(), 50u);
    EXPECT_EQ(Balls().TotalCount(), 50u);
    EXPECT_FALSE(Data::Ingame().enableAddBallWithItem);
}

TEST_F(BallVolleyTest, RetrievingCollectsTheWaitingBallsAndTheCountComesBackAtTheNewLaunchPoint) {
    ShootUp();
    Frames(20);
    ASSERT_GT(Balls().WaitCount(), 0u) << "some balls are still to be fired";
    GameBallItem* first = Balls().shotBalls().front().get();
    first->SetActivePhysics(false);
    Balls().CallbackOnCollisionEnd(first, 1.7f);  // the first landing
    const float landing = Balls().arriveBallPosi().x;
    // At this point there are waiting, flying and landed balls. Retrieving must bring all of them
    // back to the waiting count at once, and the landing already booked becomes the launch point.
    parts.gameManager->RetrieveBall();
    EXPECT_EQ(Balls().ShotCount(), 0u);
    EXPECT_EQ(Balls().WaitCount(), 50u);
    EXPECT_FLOAT_EQ(Balls().GetStartBallPosi().x, landing);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    platform::TextRenderer* label = Balls().m_textBallCount;
    EXPECT_TRUE(label->node()->activeSelf());
    EXPECT_EQ(label->text(), "x50");
}

TEST_F(BallVolleyTest, AReplayedTurnGlidesItsBallsBackAsPlainBalls) {
    const Vec3 launch = Balls().GetStartBallPosi();
    ShootUp();
    Frames(20);
    ASSERT_GE(Balls().ShotCount(), 3u);
    GameBallItem* flying = Balls().shotBalls().front().get();
    flying->node()->SetLayer(GameLayers::ballSplash);  // as a splash-ball tile leaves it
    const float height = flying->node()->position().y - launch.y;
    // The bounds further down are fractions of this height, so a ball still close to the launch
    // line would prove little.
    ASSERT_GT(height, 1.f);

    parts.gameManager->RestoreStage();
    // READY returns at once, while the balls are still gliding with their physics off. A new
    // volley can therefore start in the middle of a glide, which the second half of this test
    // does.
    ASSERT_EQ(Data::Ingame().m_state, GAME_STATE::READY);
    EXPECT_EQ(flying->node()->layer(), GameLayers::ball) << "the undone turn's splash is gone";
    EXPECT_FALSE(flying->IsPhysicsActive());
    Frames(12);  // a fifth of a second: half way home
    EXPECT_TRUE(flying->node()->activeSelf()) << "it glides back rather than vanishing";
    // For a height of 2, between 0.6 and 1.4 must be left: the ball has neither jumped home nor
    // stayed where it was.
    const float left = flying->node()->position().y - launch.y;
    EXPECT_GT(left, 0.3f * height);
    EXPECT_LT(left, 0.7f * height);
    Frames(14);
    EXPECT_FALSE(flying->node()->activeSelf());
    EXPECT_NEAR(flying->node()->position().y, launch.y, 1e-4f);
    EXPECT_TRUE(Balls().m_isCollectComplete);

    // A volley fired while the balls still glide home is not marked collected by their moves.
    ShootUp();
    Frames(20);
    parts.gameManager->RestoreStage();
    Frames(2);
    ShootUp();
    // The glide above was over within 26 frames, so 30 frames outlast the old moves and their ends
    // fall inside the new volley.
    Frames(30);
    EXPECT_EQ(Data::Ingame().m_state, GAME_STATE::SHOT);
    EXPECT_FALSE(Balls().m_isCollectComplete);
    // A leftover move that ended on a ball fired again must not have switched its physics off.
    for (const auto& ref : Balls().shotBalls()) EXPECT_TRUE(ref->IsPhysicsActive());
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 60));
    EXPECT_EQ(Balls().TotalCount(), 50u);
}

// The count's backing lies under the whole text on the side it is drawn, and over the danger
// alert's marks of the bottom row that the count crosses.
void ExpectBackingUnderCount(const GameBallManager& balls) {
    const platform::TextRenderer* label = balls.m_textBallCount;
    const platform::SpriteRenderer* back = balls.m_spriteBallCountBack;
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->node()->activeInHierarchy());
    // Drawing order from back to front: alert mark, backing, text. Equal orders would fail, as the
    // comparisons are strict.
    EXPECT_GT(back->sortingOrder(), EffectLook::kSortAlertMark);
    EXPECT_LT(back->sortingOrder(), label->sortingOrder());
    const platform::Vec2 text = label->PreferredSize(100);
    ASSERT_GT(text.x, 0);
    const float at = label->node()->position().x;
    // A MiddleLeft anchor puts the node at the text's left end, so the text runs to the right;
    // otherwise it ends at the node. At x = 2.3 with a width of 0.4, the text covers 2.3 to 2.7 or
    // 1.9 to 2.3.
    const bool right = label->anchor() == platform::TextAnchor::MiddleLeft;
    const float textMin = right ? at : at - text.x;
    const float textMax = right ? at + text.x : at;
    const platform::Vec3 centre = back->node()->position();
    // The sprite's size is local, so the scale inherited from its parents is applied before it is
    // compared with world positions.
    const platform::Vec2 half{back->size().x * back->node()->lossyScale().x * 0.5f,
                              back->size().y * back->node()->lossyScale().y * 0.5f};
    EXPECT_LE(centre.x - half.x, textMin);
    EXPECT_GE(centre.x + half.x, textMax);
    // Both anchors are vertically centred, so the text reaches half its height above and below the
    // node on either side.
    EXPECT_LE(centre.y - half.y, label->node()->position().y - text.y * 0.5f);
    EXPECT_GE(centre.y + half.y, label->node()->position().y + text.y * 0.5f);
}

TEST_F(BallVolleyTest, TheCountLabelSitsBesideTheLaunchPointOnTheSideWithRoom) {
    platform::TextRenderer* label = Balls().m_textBallCount;
    EXPECT_EQ(label->anchor(), platform::TextAnchor::MiddleLeft);
    EXPECT_NEAR(label->node()->position().x, Balls().GetStartBallPosi().x + 0.2f, 1e-5f);
    ExpectBackingUnderCount(Balls());

    ShootUp();
    GameBallItem* first = Balls().shotBalls().front().get();
    first->SetActivePhysics(false);
    // A landing at 2.5 is far to the right, so the label moves to the left of the point, at 2.3.
    // This happens within the callback, before another frame runs.
    Balls().CallbackOnCollisionEnd(first, 2.5f);
    EXPECT_EQ(label->anchor(), platform::TextAnchor::MiddleRight);
    EXPECT_NEAR(label->node()->position().x, 2.5f - 0.2f, 1e-5f);
    Frame();  // its roll to the landing point (here of length zero) ends
    EXPECT_EQ(label->text(), "x1") << "the landed balls are counted once one has landed";
    ExpectBackingUnderCount(Balls());
}

TEST_F(BallVolleyTest, TheSplashEffectsShowAtTheLaunchPointOfTheirTurn) {
    // A turn that lands at x = 2.5 moves the launch point off the centre.
    ShootUp();
    GameBallItem* first = Balls().shotBalls().front().get();
    first->SetActivePhysics(false);
    Balls().CallbackOnCollisionEnd(first, 2.5f);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 60));
    ASSERT_FLOAT_EQ(Balls().GetStartBallPosi().x, 2.5f);

    Controller::Ingame::SetSplashEnergy(5);
    Controller::Ingame::SetSplash(true, false);
    // Makes sure that the splash was really switched on, since the checks on its effect would mean
    // nothing otherwise.
    ASSERT_TRUE(Data::Ingame().enableSplash);
    platform::Node* start = Balls().m_objSplashEffect;
    ASSERT_TRUE(start->activeSelf());
    EXPECT_FLOAT_EQ(start->position().x, 2.5f);
    EXPECT_FLOAT_EQ(start->position().y, Balls().GetStartBallPosi().y);

    // The splash volley lands at x = -1.5: its end shows where the next turn starts.
    ShootUp();
    // The variable is reused for a ball of the new volley; the launch point is still 2.5 until
    // this one lands.
    first = Balls().shotBalls().front().get();
    first->SetActivePhysics(false);
    Balls().CallbackOnCollisionEnd(first, -1.5f);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 60));
    platform::Node* end = Balls().m_objEffectChangeOriginBall;
    ASSERT_TRUE(end->activeSelf());
    EXPECT_FLOAT_EQ(end->position().x, -1.5f);
}

TEST_F(BallVolleyTest, ChangingTheBallDuringAVolleyResizesEveryBallAtOnce) {
    ShootUp();
    Frames(10);
    ASSERT_GE(Balls().ShotCount(), 2u);
    Controller::Shop::SelectBall(1);  // a small ball: radius 10
    // The table's radius of 10 becomes 0.10 in the collider, and balls already in flight take it
    // at once.
    for (const auto& ref : Balls().shotBalls()) EXPECT_NEAR(ref->m_circleCollider2D->radius(), 0.10f, 1e-6f);
    // The three counts must still add up to 50: the new ball's extra two may not join a volley
    // that is under way.
    EXPECT_EQ(Balls().WaitCount() + Balls().ShotCount() + Balls().ArriveCount(), 50u)
        << "no resize in flight";
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 60));
    EXPECT_EQ(Balls().WaitCount(), 52u) << "ball 1 brings two more balls from the next volley on";
}

}  // namespace
}  // namespace roundtest
