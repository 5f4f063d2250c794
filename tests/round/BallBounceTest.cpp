// One ball against walls, bricks, the floor and direction tiles: the kept speed, the flat-angle
// correction, the double-contact rule, the triggers and the floor report.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/ColliderShapes.h"
#include "platform/Layers.h"
#include "platform/Node.h"
#include "platform/PhysicsBody.h"
#include "platform/PhysicsWorld.h"
#include "platform/Templates.h"
#include "platform/World.h"
#include "round/GameBallItem.h"
#include "round/RoundTemplates.h"
#include "tables/GameLayers.h"
#include "tables/IngameData.h"

namespace {

using platform::Node;
using platform::Vec2;
using platform::Vec3;

// Drives a single ball from the template against hand-built colliders, with no round around it.
// SetUp rebuilds the global world, layers, physics and tables. Each test then places its boxes or
// tiles, shoots the ball, steps the physics, and reads the ball's velocity and what its two
// callbacks left in landedAt and sawn.
class BallBounceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // All of this state is global, so it is wiped before it is filled: the layers are reset
        // before GameLayers::Define runs, and the templates must be registered before Ball can
        // instantiate one.
        platform::World::Reset();
        platform::Layers::Reset();
        platform::PhysicsWorld::Get().Install();
        GameLayers::Define();
        RoundTemplates::Register();
        Data::ResetIngame();
    }
    void TearDown() override {
        platform::World::Reset();
        Data::ResetIngame();
    }

    GameBallItem* Ball(Vec2 at) {
        Node* n = platform::Templates::Instantiate("GameBallItem");
        n->SetPosition({at.x, at.y, 0});
        auto* ball = n->GetBehaviour<GameBallItem>();
        // The floor callback stores the contact's x and the saw callback counts. Both capture the
        // fixture, so a ball must not report after the test is gone.
        ball->Init([this](GameBallItem*, float x) { landedAt = x; }, [this](GameBallItem*) { ++sawn; });
        return ball;
    }
    static Node* Box(const char* name, Vec2 at, Vec2 size, int layer, const char* tag = "Untagged") {
        Node* n = Node::Create(name);
        n->SetLayer(layer);
        n->SetTag(tag);
        n->SetPosition({at.x, at.y, 0});
        n->AddBehaviour<platform::BoxCollider>(size);
        return n;
    }
    // A trigger reports the ball's entry without pushing it back, so the ball can fly into the
    // tile.
    static Node* Tile(const char* tag, Vec2 at) {
        Node* n = Box("Tile", at, {0.6f, 0.6f}, GameLayers::Default, tag);
        n->GetBehaviour<platform::BoxCollider>()->SetTrigger(true);
        return n;
    }
    // One physics step per frame.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) platform::World::Get().RunFrame(0.02f);
    }
    static Vec2 Velocity(GameBallItem* ball) { return ball->m_rigidbody2D->velocity(); }

    // Stays empty until the floor callback runs, which tells no landing apart from a landing at x
    // = 0.
    std::optional<float> landedAt;
    int sawn = 0;
};

TEST_F(BallBounceTest, TheFlatAngleCorrectionBendsNearAxisFlightsAwayFromTheAxis) {
    struct Case {
        Vec2 at;        // the ball's world position
        Vec2 velocity;  // as the physics left it
        Vec2 expected;  // before normalisation
    };
    // For a flight exactly along an axis, the ball's position picks the side it is bent to.
    // Otherwise the ratio of the components decides: 81 to 1 is bent, 79 to 1 is kept. A bend sets
    // the smaller component to a thirtieth of the larger, so (81, -1) becomes (81, 2.7), upwards
    // even though the ball is above y = 0.
    const Case cases[] = {
        {{0, 1}, {1, 0}, {1, -1.f / 30}},     // exactly horizontal above y = 0: slightly down
        {{0, -1}, {-1, 0}, {-1, 1.f / 30}},   // below y = 0: slightly up
        {{0, 0}, {1, 0}, {1, 1.f / 30}},      // at y = 0: up
        {{1, 0}, {0, 1}, {-1.f / 30, 1}},     // exactly vertical right of x = 0: towards it
        {{-1, 0}, {0, -1}, {1.f / 30, -1}},   // left of it: towards it
        {{0, 1}, {81, -1}, {81, 81.f / 30}},  // too flat: turned upwards whatever its sense
        {{0, 1}, {-81, 1}, {-81, 81.f / 30}},
        {{0, 1}, {-1, 81}, {81.f / 30, 81}},  // too steep: turned to the right whatever its sense
        {{0, 1}, {79, 1}, {79, 1}},           // steep enough: kept
        {{0, 1}, {3, 4}, {3, 4}},
    };
    GameBallItem* ball = Ball({0, 0});
    for (const Case& c : cases) {
        ball->node()->SetPosition({c.at.x, c.at.y, 0});
        Vec2 got = ball->GetBallDirection(c.velocity);
        Vec2 want = c.expected.Normalized();
        EXPECT_NEAR(got.x, want.x, 1e-6f) << c.velocity.x << "," << c.velocity.y;
        EXPECT_NEAR(got.y, want.y, 1e-6f) << c.velocity.x << "," << c.velocity.y;
    }
    // A ball at rest has no direction, so the result must stay zero rather than come from a
    // division by zero length.
    EXPECT_EQ(ball->GetBallDirection({0, 0}), Vec2(0, 0));
}

TEST_F(BallBounceTest, TheBallKeepsItsSpeedThroughBouncesAndAtTwiceTheSpeed) {
    Box("Left", {-2.5f, 0}, {1, 10}, GameLayers::wall);
    Box("Right", {2.5f, 0}, {1, 10}, GameLayers::wall);
    Box("Top", {0, 4.5f}, {6, 1}, GameLayers::wall);
    Box("Brick", {0.3f, 1.5f}, {0.64f, 0.64f}, GameLayers::block);
    GameBallItem* ball = Ball({-0.5f, -3});
    // This direction has a length of about 1.08, so a measured speed of exactly 12 also shows that
    // it was normalised.
    ball->ShotBall({0.4f, 1}, 12);
    int contacts = 0;
    // Each step covers 12 * 0.02 = 0.24 units. A changed velocity counts as one contact, even if
    // two hits fall in the same step; the count proves that the speed was checked across real
    // bounces.
    for (int i = 0; i < 100; ++i) {
        Vec2 before = Velocity(ball);
        Steps(1);
        if (!(Velocity(ball) == before)) ++contacts;
        EXPECT_NEAR(Velocity(ball).Length(), 12.f, 1e-3f);
    }
    EXPECT_GE(contacts, 3);
    ball->ChangeSpeed(24);
    Steps(60);
    EXPECT_NEAR(Velocity(ball).Length(), 24.f, 2e-3f);
}

TEST_F(BallBounceTest, AStrikeOnTheJointOfTwoBricksInARowReversesOnlyTheVerticalSense) {
    // Two bricks side by side (same world y); the ball rises into the joint between them.
    Box("A", {-0.325f, 2}, {0.64f, 0.64f}, GameLayers::block);
    // A spans x from -0.645 to -0.005 and B from 0.005 to 0.645, leaving a slit of 0.01. Reversing
    // y once for each brick would cancel out, and a bounce off a corner would change x as well.
    Box("B", {0.325f, 2}, {0.64f, 0.64f}, GameLayers::block);
    GameBallItem* ball = Ball({-0.3f, 0.5f});
    const Vec2 dir = Vec2{0.3f, 1.5f}.Normalized();
    ball->ShotBall(dir, 12);
    // Stops at the first step that turns the ball round, before a later contact can alter the
    // velocity. The 20 steps bound the wait if it never bounces.
    for (int i = 0; i < 20 && Velocity(ball).y > 0; ++i) Steps(1);
    ASSERT_LT(Velocity(ball).y, 0) << "bounced";
    EXPECT_NEAR(Velocity(ball).x, dir.x * 12, 1e-3f);
    EXPECT_NEAR(Velocity(ball).y, -dir.y * 12, 1e-3f);
}

TEST_F(BallBounceTest, AStrikeOnTheJointOfTwoStackedBricksReversesOnlyTheHorizontalSense) {
    Box("Lower", {1, -0.325f}, {0.64f, 0.64f}, GameLayers::block);
    Box("Upper", {1, 0.325f}, {0.64f, 0.64f}, GameLayers::block);
    GameBallItem* ball = Ball({-0.5f, 0.3f});
    // The shot from (-0.5, 0.3) points at (1, 0), the middle of the slit between the bricks, whose
    // left faces both stand at x = 0.68.
    const Vec2 dir = Vec2{1.5f, -0.3f}.Normalized();
    ball->ShotBall(dir, 12);
    for (int i = 0; i < 20 && Velocity(ball).x > 0; ++i) Steps(1);
    ASSERT_LT(Velocity(ball).x, 0) << "bounced";
    EXPECT_NEAR(Velocity(ball).x, -dir.x * 12, 1e-3f);
    EXPECT_NEAR(Velocity(ball).y, dir.y * 12, 1e-3f);
}

TEST_F(BallBounceTest, TheFloorStopsTheBallAndReportsTheContactPoint) {
    Box("Floor", {0, -1}, {8, 1}, GameLayers::end, "end");
    GameBallItem* ball = Ball({1.2f, 1});
    // The floor's top is at y = -0.5. At this slope a drop of 1.5 carries the ball at most 0.75 to
    // the right, so the reported x must lie beyond the starting 1.2.
    ball->ShotBall(Vec2{1, -2}.Normalized(), 24);  // at the doubled speed
    Steps(30);
    ASSERT_TRUE(landedAt.has_value());
    EXPECT_FALSE(ball->IsPhysicsActive());
    EXPECT_NEAR(*landedAt, ball->node()->position().x, 0.3f);
    EXPECT_GT(*landedAt, 1.2f);
}

TEST_F(BallBounceTest, ASawStopsTheBallAndReportsIt) {
    // The saw is on the same layer as the bricks of the other tests; its tag sets it apart.
    Box("Saw", {0, 1.5f}, {2, 0.1f}, GameLayers::block, "sawtooth");
    GameBallItem* ball = Ball({0.2f, 0});
    ball->ShotBall({0, 1}, 12);
    Steps(20);
    EXPECT_EQ(sawn, 1);
    EXPECT_FALSE(ball->IsPhysicsActive());
    EXPECT_FALSE(landedAt.has_value());
}

TEST_F(BallBounceTest, DirectionTilesTurnTheBall) {
    struct Case {
        const char* tag;
        // Degrees, counterclockwise from straight up: -90 gives (1, 0) and 30 gives (-0.5, 0.866).
        // The shot flies straight up, so an angle measured from the flight direction would look
        // the same here.
        float random360, random90;
        Vec2 velocity;     // unit velocity after entering
        bool placed;       // put at the tile's centre
        Vec2 placeOffset;  // from the tile's centre
    };
    const float h = 0.70710677f;
    const Case cases[] = {
        {"RANDOM_360", -90, 0, {1, 0}, true, {0.2f, 0}},
        {"RANDOM_360", 0, 0, {0, 1}, true, {0, 0.2f}},
        {"RANDOM_90", 0, 30, {-0.5f, 0.8660254f}, false, {}},
        {"MOVE_LEFT_UP", 0, 0, {-h, h}, true, {}},
        {"MOVE_RIGHT_UP", 0, 0, {h, h}, true, {}},
        {"MOVE_RIGHT_DOWN", 0, 0, {h, -h}, true, {}},
        {"MOVE_LEFT_DOWN", 0, 0, {-h, -h}, true, {}},
    };
    for (const Case& c : cases) {
        // Empties the world so that the previous case's tile and ball cannot take part in this
        // one.
        platform::World::Reset();
        Data::Ingame().random360 = c.random360;
        Data::Ingame().random90 = c.random90;
        const Vec2 tile{0, 1};
        Node* tileNode = Tile(c.tag, tile);
        // Starting 0.05 off the tile's middle makes a move to its centre visible.
        GameBallItem* ball = Ball({0.05f, 0});
        ball->ShotBall({0, 1}, 12);
        Vec3 enteredAt{};
        for (int i = 0; i < 10; ++i) {
            Steps(1);
            const Vec3 p = ball->node()->position();
            // Either sign of entry is enough. RANDOM_360 with angle 0 leaves the velocity at (0,
            // 12) and shows only in x, which jumps from 0.05 to 0; RANDOM_90 does not place the
            // ball and shows in the velocity.
            if (!(Velocity(ball) == Vec2{0, 12}) || std::fabs(p.x - 0.05f) > 1e-4f) {
                enteredAt = ball->node()->position();
                break;
            }
        }
        const Vec2 v = Velocity(ball);
        EXPECT_NEAR(v.x, c.velocity.x * 12, 1e-3f) << c.tag;
        EXPECT_NEAR(v.y, c.velocity.y * 12, 1e-3f) << c.tag;
        if (c.placed) {
            EXPECT_NEAR(enteredAt.x, tile.x + c.placeOffset.x, 1e-4f) << c.tag;
            EXPECT_NEAR(enteredAt.y, tile.y + c.placeOffset.y, 1e-4f) << c.tag;
        }
        (void)tileNode;
    }
}

}  // namespace
