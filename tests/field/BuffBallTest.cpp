// Balls on the real physics passing buff tiles: what every tile type does to the ball that enters
// it, gates sending a ball through once per colour, and splash-ball tiles.
#include <cmath>
#include <functional>

#include "FieldFixture.h"
#include "effects/EffectLaser.h"
#include "field/BuffGate.h"
#include "field/GameBuffItem.h"
#include "platform/PhysicsBody.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "round/GameBallItem.h"
#include "round/GameBallManager.h"
#include "round/RoundTemplates.h"

namespace fieldtest {
namespace {

using platform::Vec2;
using platform::Vec3;

// Speed of the balls fired in this suite; expected velocities are unit directions scaled by it. At
// 8 units per second, the 1.2 run-up of FireInto takes 0.15 s.
constexpr float kSpeed = 8.f;
// Length of each component of a unit vector at 45 degrees, so a diagonal flight keeps the full
// speed: 8 * 0.7071 = 5.657 along each axis.
constexpr float kHalfSqrt2 = 0.70710677f;

// Fires real balls at tiles of a started round. A test calls StartRound, then Fire or FireInto,
// lets frames run until the listener's `touched` list grows or the ball reaches a position, and
// then reads velocity, layer, sprite and tag off the ball.
class BuffBallTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        // Fire instantiates its ball by template name, so the round's templates have to be
        // registered before a test body runs.
        RoundTemplates::Register();
    }

    // A ball fired from `from` (world) along `direction`.
    GameBallItem* Fire(Vec3 from, Vec2 direction) {
        platform::Node* node = platform::Templates::Instantiate(GameBallManager::kBallTemplate);
        auto* ball = node->GetBehaviour<GameBallItem>();
        ball->Init({}, {});
        // Only x and y of `from` are used; the ball flies at z = -1. The position is set before
        // ShotBall so that the flight starts there.
        node->SetPosition({from.x, from.y, -1});
        ball->ShotBall(direction, kSpeed);
        return ball;
    }
    // A ball fired straight up into the tile in (x, y) from 1.2 below its centre.
    GameBallItem* FireInto(int x, int y) { return Fire(Centre(x, y) - Vec3{0, 1.2f, 0}, {0, 1}); }

    // Null when the cell holds no buff record, and also when its record has no object bound to it.
    static GameBuffItem* ItemAt(int x, int y) {
        auto* buff = RecordAt<GameBuffData>(x, y);
        return buff ? buff->buffItem.get() : nullptr;
    }
    // World centre of a cell.
    Vec3 Centre(int x, int y) const {
        // Cells are 0.65 apart and a tile's origin lies at its bottom edge, so 0.32 lifts the
        // point to the middle. Cell (5, 6) gives local (3.25, 4.22), which the root then turns
        // into world space.
        return field->transRootBlock()->TransformPoint(
            {0.65f * static_cast<float>(x), 0.65f * static_cast<float>(y) + 0.32f, 0});
    }
    static Vec2 Velocity(const GameBallItem* ball) { return ball->m_rigidbody2D->velocity(); }
    static Vec2 XY(Vec3 v) { return {v.x, v.y}; }
    // Runs frames until the tile listener has heard of `count` entries.
    void RunUntilTouched(size_t count = 1) {
        // The result of the wait is not checked here, so a test that reads `touched` afterwards
        // has to assert that it is not empty.
        RunUntil([&] { return touched.size() >= count; }, 120);
    }
};

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Each type gets a field of its own with the tile at (5, 6) and one ball fired up into it. The run
// stops as soon as the entry is heard, so the checks see the ball right after the effect and
// before it can meet anything else.
TEST_F(BuffBallTest, ABallEnteringATileMeetsItsEffect) {
    using Check = std::function<void(GameBallItem*, GameBuffItem*)>;
    // Builds a check for one expected velocity. The velocity is captured by value because the
    // returned lambda outlives this call.
    auto flies = [](Vec2 velocity) {
        return [velocity](GameBallItem* ball, GameBuffItem*) { ExpectNear(Velocity(ball), velocity); };
    };
    const Check straightOn = flies({0, kSpeed});
    const Check beam = [](GameBallItem* ball, GameBuffItem* tile) {
        ExpectNear(Velocity(ball), {0, kSpeed});
        // A failed ASSERT leaves just this lambda, which is enough to protect the dereference on
        // the next line.
        ASSERT_TRUE(tile->effectLaser());
        EXPECT_TRUE(tile->effectLaser()->IsShowing()) << "the beam flashes";
    };
    const Check teleported = [this](GameBallItem* ball, GameBuffItem*) {
        // At the exit's centre (moved on by at most a step since), with its velocity.
        const Vec3 exit = Centre(9, 9);
        // The ball flies straight up, so x has to match the exit exactly, while y may have grown
        // by the distance flown since the jump.
        EXPECT_NEAR(ball->node()->position().x, exit.x, 1e-3f);
        EXPECT_NEAR(ball->node()->position().y, exit.y, 0.2f);
        ExpectNear(Velocity(ball), {0, kSpeed});
    };
    struct Case {
        BUFF_TYPE type;
        Check check;
        const char* tag = "Untagged";  // the ball's tag afterwards
    };
    // Matches the random90 of 30 set in the loop. Turning "up" by 30 degrees counterclockwise
    // gives (-sin 30, cos 30) = (-0.5, 0.866), so the ball leaves at about (-4, 6.93).
    const float r90 = 30.f * platform::kDeg2Rad;
    const Case cases[] = {
        {BUFF_TYPE::ADD_BALL_1, straightOn},
        {BUFF_TYPE::ADD_BALL_5, straightOn},
        {BUFF_TYPE::LASER_UPDOWN, beam},
        {BUFF_TYPE::LASER_LEFTRIGHT, beam},
        {BUFF_TYPE::LASER_CROSS, beam},
        {BUFF_TYPE::LASER_X, beam},
        {BUFF_TYPE::LASER_CIRCLE,
         [](GameBallItem* ball, GameBuffItem* tile) {
             ExpectNear(Velocity(ball), {0, kSpeed});
             EXPECT_TRUE(tile->IsTornadoPulsing());
             EXPECT_TRUE(tile->m_spriteRendererEffectTornado->node()->activeInHierarchy());
         }},
        {BUFF_TYPE::RANDOM_90, flies(Vec2{-std::sin(r90), std::cos(r90)} * kSpeed)},
        {BUFF_TYPE::RANDOM_360,
         [](GameBallItem* ball, GameBuffItem* tile) {
             // random360 = -90: along (1, 0), from 0.2 right of the centre.
             ExpectNear(Velocity(ball), {kSpeed, 0});
             // The tile's centre in world space: 0.32 above its origin, as in Centre.
             const Vec3 c = tile->node()->TransformPoint({0, 0.32f, 0});
             EXPECT_NEAR(ball->node()->position().y, c.y, 1e-3f);
             // The ball starts 0.2 to the right of the centre and flies right, so 0.19 is a lower
             // bound with a little room for rounding.
             EXPECT_GT(ball->node()->position().x, c.x + 0.19f);
         }},
        {BUFF_TYPE::MOVING_BAR, straightOn},
        {BUFF_TYPE::SPLASH_ENERGY, straightOn},
        {BUFF_TYPE::GATE_01_ENTER, teleported, "g1/"},
        {BUFF_TYPE::GATE_02_ENTER, teleported, "g2/"},
        {BUFF_TYPE::GATE_03_ENTER, teleported, "g3/"},
        {BUFF_TYPE::GATE_02_EXIT, straightOn},
        {BUFF_TYPE::MOVE_LEFT_UP, flies(Vec2{-kHalfSqrt2, kHalfSqrt2} * kSpeed)},
        {BUFF_TYPE::MOVE_RIGHT_UP, flies(Vec2{kHalfSqrt2, kHalfSqrt2} * kSpeed)},
        {BUFF_TYPE::MOVE_RIGHT_DOWN, flies(Vec2{kHalfSqrt2, -kHalfSqrt2} * kSpeed)},
        {BUFF_TYPE::MOVE_LEFT_DOWN, flies(Vec2{-kHalfSqrt2, -kHalfSqrt2} * kSpeed)},
        {BUFF_TYPE::SPLASH_BALL,
         [](GameBallItem* ball, GameBuffItem*) {
             ExpectNear(Velocity(ball), {0, kSpeed});
             EXPECT_EQ(ball->node()->layer(), GameLayers::ballSplash);
             EXPECT_EQ(ball->m_spriteRendererBall->sprite(), ball->m_spriteSkillBall)
                 << "shown as a splash ball";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumText::Name(c.type)));
        std::vector<TableGameBuff> buffs = {Buff(5, 6, c.type)};
        const bool entry = BuffGate::GetGateFlag(c.type) != GATE_FLAG::NONE;
        // An exit's enum value is its entry's plus one. An entry needs its exit on the field to
        // teleport, so the exit is placed at (9, 9), where `teleported` looks for the ball.
        if (entry) buffs.push_back(Buff(9, 9, static_cast<BUFF_TYPE>(static_cast<int>(c.type) + 1)));
        // The list is shared by all cases; without clearing it, RunUntilTouched would return at
        // once and touched[0] would belong to the previous type.
        touched.clear();
        StartRound(11, 15, {}, buffs);
        // Fixed angles make the two random tiles predictable. They are set before the ball is
        // fired, since the expectations for RANDOM_90 and RANDOM_360 rest on them.
        Data::Ingame().random90 = 30;
        Data::Ingame().random360 = -90;
        GameBuffItem* tile = ItemAt(5, 6);
        GameBallItem* ball = FireInto(5, 6);
        RunUntilTouched();
        ASSERT_FALSE(touched.empty());
        EXPECT_EQ(touched[0]->type, c.type) << "the tile is reported to the round first";
        if (!entry)
            EXPECT_EQ(ball->node()->layer() == GameLayers::ballSplash, c.type == BUFF_TYPE::SPLASH_BALL);
        c.check(ball, tile);
        EXPECT_EQ(ball->node()->tag(), c.tag);
        // Ball and field are destroyed and a frame is run, so that nothing of this case is left to
        // collide when the next field is built.
        ball->node()->Destroy();
        field->node()->Destroy();
        Frame();
    }
}

// One ball is shot four times without a new Init, so its record of used gates, kept in the node's
// tag, carries over from shot to shot.
TEST_F(BuffBallTest, AGateSendsABallThroughOncePerColour) {
    StartRound(11, 15, {},
               {Buff(1, 5, BUFF_TYPE::GATE_02_ENTER), Buff(9, 8, BUFF_TYPE::GATE_02_EXIT),
                Buff(3, 3, BUFF_TYPE::GATE_01_ENTER), Buff(7, 10, BUFF_TYPE::GATE_01_EXIT),
                Buff(5, 3, BUFF_TYPE::GATE_03_ENTER)});
    GameBallItem* ball = FireInto(1, 5);
    // A ball flying straight up never changes its x, so crossing column 5 can only come from the
    // jump from column 1 to column 9.
    RunUntil([&] { return ball->node()->position().x > Centre(5, 5).x; }, 30);
    EXPECT_NEAR(ball->node()->position().x, Centre(9, 8).x, 1e-3f);
    EXPECT_EQ(ball->node()->tag(), "g2/");

    // The same colour again: it passes the entry and flies on above it.
    const float above = Centre(1, 5).y + 0.6f;
    // Cleared so that touched[0] is the entry of the second pass: the gate must still report the
    // ball even though it no longer moves it.
    touched.clear();
    ball->node()->SetPosition(Centre(1, 5) - Vec3{0, 1.2f, 0});
    ball->ShotBall({0, 1}, kSpeed);
    RunUntil([&] { return ball->node()->position().y > above; }, 30);
    ASSERT_FALSE(touched.empty());
    EXPECT_EQ(touched[0]->type, BUFF_TYPE::GATE_02_ENTER);
    EXPECT_LT(ball->node()->position().x, Centre(2, 5).x) << "not sent back to the exit";
    EXPECT_EQ(ball->node()->tag(), "g2/");

    // Another colour still takes it, and the record keeps both.
    ball->node()->SetPosition(Centre(3, 3) - Vec3{0, 1.2f, 0});
    ball->ShotBall({0, 1}, kSpeed);
    // A ball that was not teleported would reach this height too, but in column 3; the x check
    // below tells the two apart.
    RunUntil([&] { return ball->node()->position().y > Centre(7, 10).y - 0.3f; }, 30);
    EXPECT_NEAR(ball->node()->position().x, Centre(7, 10).x, 1e-3f);
    // The record lists colours by number, not in the order they were used: g2 was taken first, yet
    // g1 stands in front.
    EXPECT_EQ(ball->node()->tag(), "g1/g2/");

    // An entry whose exit is not on the field lets the ball fly on and records nothing.
    ball->node()->SetPosition(Centre(5, 3) - Vec3{0, 1.2f, 0});
    ball->ShotBall({0, 1}, kSpeed);
    RunUntil([&] { return ball->node()->position().y > Centre(5, 3).y + 0.6f; }, 30);
    EXPECT_NEAR(ball->node()->position().x, Centre(5, 3).x, 1e-3f);
    EXPECT_EQ(ball->node()->tag(), "g1/g2/");
}

TEST_F(BuffBallTest, AnEntryWhoseExitLeftAtTheBottomRowSendsNoBallAway) {
    // The exit reaches row 0 and fades out in the advance that also links the gates anew.
    StartRound(11, 15, {}, {Buff(1, 5, BUFF_TYPE::GATE_03_ENTER), Buff(9, 1, BUFF_TYPE::GATE_03_EXIT)});
    AdvanceTurn();
    // The advance moves the entry from row 5 to row 4, while the exit would go from row 1 to row
    // 0, where it leaves the field.
    ASSERT_TRUE(RecordAt<GameBuffData>(1, 4));
    ASSERT_FALSE(Tile(9, 0));
    GameBallItem* ball = FireInto(1, 4);
    RunUntil([&] { return ball->node()->position().y > Centre(1, 4).y + 0.6f; }, 30);
    // Proves that the ball really entered the gate; a ball that had missed it would also fly
    // straight on and satisfy the checks below.
    ASSERT_FALSE(touched.empty());
    EXPECT_NEAR(ball->node()->position().x, Centre(1, 4).x, 1e-3f) << "no exit, no teleport";
    EXPECT_EQ(ball->node()->tag(), "Untagged");
}

// IsAlreadyTeleportBall both answers and records. False means the ball may be sent, and the colour
// has been added to the tag; true means it is not sent, because the colour is already there or the
// type is no entry. "g3/" with GATE_01_ENTER gives false and becomes "g1/g3/".
TEST_F(BuffBallTest, GateRecordsOnlyEverGrow) {
    struct Case {
        const char* tag;
        BUFF_TYPE type;
        bool passed;
        const char* after;
    };
    const Case cases[] = {
        {"Untagged", BUFF_TYPE::GATE_02_ENTER, false, "g2/"},
        {"g2/", BUFF_TYPE::GATE_02_ENTER, true, "g2/"},
        {"g3/", BUFF_TYPE::GATE_01_ENTER, false, "g1/g3/"},
        {"g1/g3/", BUFF_TYPE::GATE_02_ENTER, false, "g1/g2/g3/"},
        {"g1/g2/g3/", BUFF_TYPE::GATE_03_ENTER, true, "g1/g2/g3/"},
        {"Untagged", BUFF_TYPE::GATE_01_EXIT, true, "Untagged"},  // not an entry
        {"Untagged", BUFF_TYPE::SPLASH_BALL, true, "Untagged"},
    };
    for (const Case& c : cases) {
        // A modifiable copy, because the call rewrites the tag it is given.
        std::string tag = c.tag;
        EXPECT_EQ(BuffGate::IsAlreadyTeleportBall(tag, c.type), c.passed) << c.tag;
        EXPECT_EQ(tag, c.after) << c.tag;
    }
}

TEST_F(BuffBallTest, ASplashBallTileTurnsEveryBallThatPassesIt) {
    StartRound(11, 15, {}, {Buff(5, 6, BUFF_TYPE::SPLASH_BALL)});
    GameBallItem* first = FireInto(5, 6);
    // Starts 0.8 lower than the first ball and so arrives 0.1 s later. The offset of 0.2 to the
    // left is within the tile's half width of about 0.325, so it still enters the same tile.
    GameBallItem* second = Fire(Centre(5, 6) - Vec3{0.2f, 2.0f, 0}, {0, 1});
    RunUntilTouched(2);
    for (GameBallItem* ball : {first, second}) {
        EXPECT_EQ(ball->node()->layer(), GameLayers::ballSplash);
        EXPECT_EQ(ball->m_spriteRendererBall->sprite(), ball->m_spriteSkillBall);
    }
    EXPECT_TRUE(RecordAt<GameBuffData>(5, 6)) << "the field keeps it; the round takes it at the turn's end";
}

}  // namespace
}  // namespace fieldtest
