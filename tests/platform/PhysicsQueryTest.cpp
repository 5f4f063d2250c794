/*
 * Checks circle casts and ray casts against a small field of boxes, with expected distances worked
 * out from the box positions. The fixture builds the field before each test, and the tests cast at
 * it without running a frame, so the queries must answer from the scene as it stands. The cases go
 * from choosing by layer mask and trigger mode, through bounces and starts in contact, to round
 * colliders and changes to the scene.
 */
#include <cmath>

#include "PhysicsTestScene.h"
#include "platform/PhysicsQueries.h"

using namespace physicstest;

namespace {

// A walled field as the aim guide sees it: side walls at x = +-3.6, top wall at y = 9, the floor
// at y = -0.5, one brick and one trigger tile in the middle column.
class PhysicsQueryTest : public PhysicsTest {
protected:
    // The base set-up resets the world and defines the layers, so it has to run before the first
    // box is made. Boxes are given by centre and full size: the brick at y = 4 spans 3.68 to 4.32,
    // the tile at y = 2 spans 1.68 to 2.32.
    void SetUp() override {
        PhysicsTest::SetUp();
        Box("left", {-4.1f, 4}, {1, 12}, kWall);
        Box("right", {4.1f, 4}, {1, 12}, kWall);
        Box("top", {0, 9.5f}, {10, 1}, kWall);
        Node* floor = Box("floor", {0, -1}, {10, 1}, kEnd);
        floor->SetTag("end");
        brick = Box("brick", {0, 4}, {0.64f, 0.64f}, kBlock);
        tile = Box("tile", {0, 2}, {0.64f, 0.64f}, kBlock);
        tile->GetBehaviour<BoxCollider>()->SetTrigger(true);
    }
    Node* brick = nullptr;
    Node* tile = nullptr;
};

TEST_F(PhysicsQueryTest, CircleCastFindsTheClosestColliderOnTheMaskedLayers) {
    const float r = 0.11f;
    const uint32_t guide = Layers::GetMask({"wall", "end"});
    struct Case {
        uint32_t mask;
        QueryTriggers triggers;
        const char* expected;  // node name, or nullptr for no hit
        float distance;
    };
    // The cast starts at y = 0 and its centre stops one radius short of the face it meets: 9 -
    // 0.11 = 8.89 for the top wall, 4 - 0.32 - 0.11 = 3.57 for the brick and 1.57 for the tile.
    const Case cases[] = {
        {guide, QueryTriggers::Include, "top", 9 - r},                  // through brick and tile
        {Layers::kAll, QueryTriggers::Ignore, "brick", 4 - 0.32f - r},  // the tile is a trigger
        {Layers::kAll, QueryTriggers::Include, "tile", 2 - 0.32f - r},
        {Layers::kAll, QueryTriggers::Only, "tile", 2 - 0.32f - r},
        {Layers::Bit(kBall), QueryTriggers::Include, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected ? c.expected : "none");
        auto hit = Physics::CircleCast({0, 0}, r, {0, 1}, 14, c.mask, c.triggers);
        if (!c.expected) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->node->name(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 0.005f);
        EXPECT_NEAR(hit->fraction, c.distance / 14, 0.001f);
        EXPECT_NEAR(hit->centroid.y, c.distance, 0.005f);
        EXPECT_NEAR(hit->point.y, c.distance + r, 0.005f) << "the point is on the collider's face";
        EXPECT_NEAR(hit->normal.y, -1, 1e-4);
    }
    EXPECT_FALSE(Physics::CircleCast({0, 0}, r, {0, 1}, 1.0f, guide)) << "too short to reach the top";

    // The hits come nearest first, at 1.57, 3.57 and 8.89; the side walls stay out because the
    // cast runs up the middle.
    auto all = Physics::CircleCastAll({0, 0}, r, {0, 1}, 14, Layers::kAll, QueryTriggers::Include);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].node.get(), tile);
    EXPECT_EQ(all[1].node.get(), brick);
    EXPECT_EQ(all[2].node->name(), "top");
}

TEST_F(PhysicsQueryTest, CastFromAContactGoesOnAfterTheBounce) {
    // The guide's path: up to the top wall, reflect, a short cast back down.
    const uint32_t guide = Layers::GetMask({"wall", "end"});
    const float r = 0.11f;
    // At y = 8.89 this direction has only reached x = 2.22, short of the 3.49 where the circle
    // would touch the right wall, so the top is met first.
    Vec2 dir = Vec2{1, 4}.Normalized();
    auto first = Physics::CircleCast({0, 0}, r, dir, 14, guide);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->node->name(), "top");
    EXPECT_NEAR(first->centroid.y, 9 - r, 0.005f);
    Vec2 n = first->normal;
    // Mirrors the direction about the surface; with the top's normal (0, -1) only the sign of y
    // changes.
    Vec2 reflected = (dir - n * (2 * Vec2::Dot(dir, n))).Normalized();
    EXPECT_FALSE(Physics::CircleCast(first->centroid, r, reflected, 1.0f, guide))
        << "the wall it starts on does not stop a cast leaving it";

    // Into a corner: the reflected cast meets the side wall within 1.0.
    Vec2 steep = (Vec2{3.45f, 9 - r} - Vec2{0, 0}).Normalized();
    // Contact comes at x = 3.45, 0.04 short of touching the right wall at 3.49. The reflected
    // direction has an x part of about 0.36, so the wall is met after about 0.11 units.
    auto top = Physics::CircleCast({0, 0}, r, steep, 14, guide);
    ASSERT_TRUE(top);
    Vec2 back = (steep - top->normal * (2 * Vec2::Dot(steep, top->normal))).Normalized();
    auto side = Physics::CircleCast(top->centroid, r, back, 1.0f, guide);
    ASSERT_TRUE(side);
    EXPECT_EQ(side->node->name(), "right");
    EXPECT_NEAR(side->centroid.x, 3.6f - r, 0.005f);
    EXPECT_NEAR(side->normal.x, -1, 1e-4);
}

TEST_F(PhysicsQueryTest, CastsStartingInsideHitOnlyWhenMovingIn) {
    // Overlapping the brick's lower half, moving up into it: hit at once.
    auto in = Physics::CircleCast({0, 3.8f}, 0.11f, {0, 1}, 2, Layers::Bit(kBlock));
    ASSERT_TRUE(in);
    EXPECT_EQ(in->node.get(), brick);
    EXPECT_EQ(in->distance, 0);
    EXPECT_EQ(in->fraction, 0);
    // Touching its bottom face and moving away: nothing.
    EXPECT_FALSE(Physics::CircleCast({0, 4 - 0.32f - 0.11f}, 0.11f, {0, -1}, 1, Layers::Bit(kBlock)));
    // Sliding along its side: nothing either.
    EXPECT_FALSE(Physics::CircleCast({0.32f + 0.11f, 4}, 0.11f, {0, 1}, 2, Layers::Bit(kBlock)));
}

TEST_F(PhysicsQueryTest, CastsAgainstCirclesAndRays) {
    Node* round = Node::Create("round");
    round->SetLocalPosition({2, 6, 0});
    round->SetLayer(kBlock);
    round->AddBehaviour<CircleCollider>(0.3f);
    auto hit = Physics::CircleCast({-2, 6}, 0.1f, {1, 0}, 10, Layers::Bit(kBlock));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node.get(), round);
    EXPECT_NEAR(hit->distance, 4 - 0.3f - 0.1f, 0.005f);
    EXPECT_NEAR(hit->point.x, 2 - 0.3f, 0.005f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4);

    // The ray passes 0.1 above the circle's centre, so it enters half a chord before it: sqrt(0.09
    // - 0.01) = 0.283, at x = 1.717.
    auto ray = Physics::Raycast({-2, 6.1f}, {1, 0}, 10, Layers::Bit(kBlock));
    ASSERT_TRUE(ray);
    EXPECT_NEAR(ray->point.x, 2 - std::sqrt(0.09f - 0.01f), 1e-4);
    EXPECT_NEAR(ray->distance, ray->point.x + 2, 1e-4);
    EXPECT_FALSE(Physics::Raycast({-2, 6.1f}, {1, 0}, 5, Layers::Bit(kWall))) << "the wall lies beyond 5";
    auto wall = Physics::Raycast({-2, 6.1f}, {1, 0}, 10, Layers::Bit(kWall) | Layers::Bit(kBlock));
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->node.get(), round) << "the closer of the two";
    auto trig = Physics::Raycast({0, 0}, {0, 1}, 5, Layers::kAll, QueryTriggers::Only);
    ASSERT_TRUE(trig);
    EXPECT_EQ(trig->node.get(), tile);
    EXPECT_FALSE(Physics::CircleCast({0, 0}, 0.1f, {0, 0}, 5)) << "no direction, no cast";
}

// No frame runs between the changes and the casts, so a moved node, a disabled collider and a new
// box must each show up at once. Ignoring triggers keeps the tile, which shares the brick's layer
// and lies lower, from being hit instead.
TEST_F(PhysicsQueryTest, QueriesSeeChangesMadeThisFrame) {
    brick->SetLocalPosition({0, 3, 0});
    auto hit = Physics::CircleCast({0, 0}, 0.11f, {0, 1}, 14, Layers::Bit(kBlock), QueryTriggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 3 - 0.32f - 0.11f, 0.005f);
    brick->GetBehaviour<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::CircleCast({0, 0}, 0.11f, {0, 1}, 14, Layers::Bit(kBlock), QueryTriggers::Ignore));
    Node* added = Box("added", {0, 6}, {0.64f, 0.64f}, kBlock);
    hit = Physics::CircleCast({0, 0}, 0.11f, {0, 1}, 14, Layers::Bit(kBlock), QueryTriggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node.get(), added);
}

}  // namespace
