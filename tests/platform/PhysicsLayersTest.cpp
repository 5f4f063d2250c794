/*
 * Checks the layer name table and the collision matrix, first through plain lookups and then with
 * moving balls. Layers and matrix entries are changed between physics steps, and each ball's
 * recorded hits show whether the change applied to the contacts that followed.
 */
#include "PhysicsTestScene.h"
#include "platform/Log.h"

using namespace physicstest;

namespace {

class PhysicsLayersTest : public PhysicsTest {};

TEST_F(PhysicsLayersTest, NamesAndMasks) {
    EXPECT_EQ(Layers::NameToLayer("block"), kBlock);
    EXPECT_EQ(Layers::LayerToName(kEnd), "end");
    EXPECT_EQ(Layers::NameToLayer("nothing"), -1);
    EXPECT_EQ(Layers::GetMask({"wall", "end"}), (1u << kWall) | (1u << kEnd));

    Log::Capture capture;
    // An unknown name is logged and adds no bit, and the known names still count.
    EXPECT_EQ(Layers::GetMask({"wall", "walls"}), 1u << kWall);
    EXPECT_TRUE(capture.Contains("'walls'"));
    EXPECT_FALSE(Layers::Define(32, "x"));
    EXPECT_FALSE(Layers::Define(3, "wall")) << "a name belongs to one layer";
    EXPECT_FALSE(Layers::Define(3, ""));
    // One line comes from the unknown mask name and one from each of the three refused Define
    // calls.
    EXPECT_EQ(capture.Lines().size(), 4u);
    EXPECT_TRUE(Layers::Define(kWall, "wall")) << "naming a layer again is fine";
}

TEST_F(PhysicsLayersTest, MatrixDecidesWhichCollidersMeetAlsoWhenItOrALayerChangesInFlight) {
    EXPECT_FALSE(Layers::Collides(kBall, kBall));
    EXPECT_TRUE(Layers::Collides(kBall, kBlock));
    // A layer number outside 0 to 31 collides with nothing.
    EXPECT_FALSE(Layers::Collides(kBall, 40));

    // Two balls cross each other; one of them hits the brick.
    Node* brick = Box("brick", {3, 0}, {0.64f, 0.64f}, kBlock);
    auto a = Ball("a", {0, 0}, 0.11f, {12, 0});
    auto b = Ball("b", {5, 0}, 0.11f, {-12, 0});
    b.node->SetLayer(kBallSplash);
    Layers::SetCollision(kBallSplash, kBlock, false);
    // At 12 units/s and 0.02 s per step a ball moves 0.24 units a step, so b gets from 5 to 2.12,
    // beyond the brick's left face at 2.68.
    Steps(12);
    EXPECT_EQ(a.rec->hits.size(), 1u);
    EXPECT_EQ(a.rec->hits[0].node.get(), brick);
    EXPECT_TRUE(b.rec->hits.empty()) << "passed the brick and the other ball";
    EXPECT_LT(b.node->position().x, 2.5f);

    // The matrix changes while b overlaps the brick's bounds: from now on it collides.
    b.node->SetPosition({4.5f, 0, 0});
    b.body->SetVelocity({-12, 0});
    Steps(1);
    Layers::SetCollision(kBallSplash, kBlock, true);
    Steps(10);
    ASSERT_EQ(b.rec->hits.size(), 1u);
    EXPECT_EQ(b.rec->hits[0].node.get(), brick);

    // A ball switched to a layer that passes bricks, right before reaching one.
    a.node->SetPosition({1.5f, 0, 0});
    a.body->SetVelocity({12, 0});
    // Drops the hit from the first part, so that the final check sees only new contacts.
    a.rec->hits.clear();
    Steps(1);
    a.node->SetLayer(kBall + 10);
    Layers::SetCollision(kBall + 10, kBlock, false);
    Steps(10);
    EXPECT_TRUE(a.rec->hits.empty());
    // Eleven steps of 0.24 take the ball from 1.5 to 4.14, past the brick's right face at 3.32.
    EXPECT_GT(a.node->position().x, 3.5f);
}

}  // namespace
