/*
 * Checks that physics shapes and the nodes they hang on stay in agreement, in both directions.
 * Colliders take position, rotation, scale and active state from the node tree, while moving
 * bodies write their position back to it. The tests build a few nodes, change them, advance with
 * Steps, and then read the outcome through rays, bodies, recorded hits or the log. Some rays are
 * cast straight after a change with no step between, so the query itself has to see that change. A
 * step lasts 0.02 s, so a ball at speed 12 covers 0.24 units per step.
 */
#include <cmath>

#include "PhysicsTestScene.h"
#include "platform/Log.h"
#include "platform/PhysicsQueries.h"

using namespace physicstest;

namespace {

class PhysicsSyncTest : public PhysicsTest {};

// Where a ray from origin along dir first meets anything, or NaN.
float RayDistance(Vec2 origin, Vec2 dir, uint32_t mask = Layers::kAll) {
    // The ray reaches 20 units, so anything farther counts as a miss. NaN makes any EXPECT_NEAR
    // fail, so a collider that has gone missing cannot pass for a distance.
    auto hit = Physics::Raycast(origin, dir, 20, mask);
    return hit ? hit->distance : NAN;
}

// The movement is applied to the parent alone, so the brick's collider has to notice a change made
// above its own node.
TEST_F(PhysicsSyncTest, StaticCollidersFollowTheirNodeWhenItOrAParentMoves) {
    Node* blocks = Node::Create("blocks");
    Node* brick = Box("brick", {0, 5}, {0.64f, 0.64f}, kBlock, blocks);
    EXPECT_NEAR(RayDistance({0, 0}, {0, 1}), 5 - 0.32f, 1e-4);

    // The row moves down by one cell, in steps as a tween would.
    for (int i = 1; i <= 5; ++i) {
        // The position is set afresh from i rather than added up, so the last pass leaves the row
        // at -0.65 and the brick's lower face at 5 - 0.65 - 0.32 = 4.03.
        blocks->SetLocalPosition({0, -0.13f * i, 0});
        Steps(1);
    }
    EXPECT_NEAR(RayDistance({0, 0}, {0, 1}), 5 - 0.65f - 0.32f, 1e-4);
    auto ball = Ball("ball", {0, 0}, 0.11f, {0, 12});
    // The ball's edge meets the face with its centre at 4.03 - 0.11 = 3.92, which takes 16.3 steps
    // at 0.24 each. Forty steps cover the hit and leave time for a wrong second one to show.
    Steps(40);
    ASSERT_EQ(ball.rec->hits.size(), 1u);
    EXPECT_NEAR(ball.rec->hits[0].points[0].point.y, 5 - 0.65f - 0.32f, 0.02f);
    EXPECT_EQ(ball.rec->hits[0].position, brick->position());

    // Switched off with its node, and back.
    brick->SetActive(false);
    // No step runs between the switch and the ray, so the query must not return a shape left over
    // from before.
    EXPECT_TRUE(std::isnan(RayDistance({0, 0}, {0, 1})));
    brick->SetActive(true);
    EXPECT_NEAR(RayDistance({0, 0}, {0, 1}), 5 - 0.65f - 0.32f, 1e-4);
}

TEST_F(PhysicsSyncTest, ShapesTakeTheWorldScaleAndRotationOfTheirNodes) {
    const float s = 11.f / 15.f;  // the field root of a 15-column map
    Node* field = Node::Create("field");
    field->SetLocalScale({s, s, 1});
    field->SetLocalPosition({-3, 0, 0});
    // The brick's position and size are in the field's units. The ray below starts 7 units left of
    // the field, and the face is (1.95 - 0.32) * 11/15, about 1.195, further on.
    Node* brick = Box("brick", {0.65f * 3, 0.32f}, {0.64f, 0.64f}, kBlock, field);
    // The left face of the brick is at local x 1.95 - 0.32.
    EXPECT_NEAR(RayDistance({-10, 0.32f * s}, {1, 0}), 7 + (1.95f - 0.32f) * s, 1e-4);

    // A triangle turned by 90 degrees: its long side runs from (0, 0.64) to (-0.64, 0).
    Node* tri = Node::Create("triangle", field);
    tri->SetLocalPosition({0, 4, 0});
    tri->SetLocalRotationZ(90);
    tri->AddBehaviour<PolygonCollider>(std::vector<Vec2>{{0, 0}, {0.64f, 0}, {0, 0.64f}});
    Vec3 corner = tri->position();
    // The corner is the triangle's own origin. At local x -0.2 the turned long side is 0.64 - 0.2
    // = 0.44 high, so the ray stops about 0.323 world units above the corner.
    float down = RayDistance({corner.x - 0.2f * s, corner.y + 2}, {0, -1});
    EXPECT_NEAR(down, 2 - (0.64f - 0.2f) * s, 1e-4);
    EXPECT_TRUE(std::isnan(RayDistance({corner.x + 0.2f * s, corner.y + 2}, {0, -1}, Layers::Bit(0))))
        << "nothing on the side the triangle turned away from";

    // Size, offset and scale changed after creation.
    brick->GetBehaviour<BoxCollider>()->SetSize({0.64f, 0.3f});
    // The offset is in local units as well, so it moves the face by 0.5 * s in the world.
    brick->GetBehaviour<BoxCollider>()->SetOffset({0.5f, 0});
    EXPECT_NEAR(RayDistance({-10, 0.32f * s}, {1, 0}), 7 + (1.95f + 0.5f - 0.32f) * s, 1e-4);
    // With height 0.3 the brick spans local y 0.17 to 0.47 and a ray at 0.5 passes over it. The
    // old height of 0.64 would still have been hit.
    EXPECT_TRUE(std::isnan(RayDistance({-10, 0.5f * s}, {1, 0}, Layers::Bit(kBlock))));
    field->SetLocalScale({1, 1, 1});
    Steps(1);
    EXPECT_NEAR(RayDistance({-10, 0.32f}, {1, 0}), 7 + (1.95f + 0.5f - 0.32f), 1e-4);
}

TEST_F(PhysicsSyncTest, BallsUnderAScaledParentHaveScaledCollidersAndWriteBackTheirPosition) {
    Node* field = Node::Create("field");
    field->SetLocalScale({0.5f, 0.5f, 1});
    field->SetLocalPosition({1, 2, 0});
    // The radius is given in the field's units, but the velocity is in world units and is not
    // scaled by the parent.
    auto ball = Ball("ball", {0, 0}, 0.2f, {12, 0}, field);  // world radius 0.1
    // A depth other than zero shows whether writing back the 2D position disturbs z.
    ball.node->SetLocalPosition({0, 0, -3});
    EXPECT_NEAR(RayDistance({-5, 2}, {1, 0}, Layers::Bit(kBall)), 6 - 0.1f, 1e-4);

    Steps(5);
    // 5 steps at 12 world units per second; the node's local position is in the field's units.
    EXPECT_NEAR(ball.node->position().x, 1 + 1.2f, 1e-4);
    // The 1.2 world units travelled are divided by the parent's scale of 0.5 to give 2.4.
    EXPECT_NEAR(ball.node->localPosition().x, 2.4f, 1e-3);
    EXPECT_EQ(ball.node->localPosition().z, -3) << "depth is left alone";
    EXPECT_NEAR(ball.body->position().x, 2.2f, 1e-4);

    // Teleported by code: the body follows before the next step and keeps its velocity.
    ball.node->SetPosition({-3, 0, -3});
    // Had the body kept its old place, this step would have carried the node on from x 2.2 instead
    // of from -3.
    Steps(1);
    EXPECT_NEAR(ball.node->position().x, -3 + 0.24f, 1e-4);
    EXPECT_NEAR(ball.node->position().y, 0, 1e-4);
    EXPECT_EQ(ball.body->velocity(), (Vec2{12, 0}));

    // The parent grows: so does the ball.
    field->SetLocalScale({1, 1, 1});
    // Scaling the field also shifts the ball's world position, so the position is read again after
    // the step rather than worked out.
    Steps(1);
    Vec3 p = ball.node->position();
    EXPECT_NEAR(RayDistance({p.x - 5, p.y}, {1, 0}, Layers::Bit(kBall)), 5 - 0.2f, 1e-3);
}

TEST_F(PhysicsSyncTest, TeleportOntoATriggerEntersIt) {
    Node* tile = Box("tile", {3, 3}, {0.64f, 0.64f}, kBlock);
    tile->GetBehaviour<BoxCollider>()->SetTrigger(true);
    tile->SetTag("RANDOM_90");
    auto ball = Ball("ball", {0, 0}, 0.11f, {0, 1});
    // Two steps move the ball just 0.04 units, far from the tile at (3, 3), so the one trigger
    // recorded below must come from the teleport.
    Steps(2);
    ball.node->SetPosition(tile->position());
    Steps(1);
    ASSERT_EQ(ball.rec->triggers.size(), 1u);
    EXPECT_EQ(ball.rec->triggers[0].tag, "RANDOM_90");
}

TEST_F(PhysicsSyncTest, CollidersBelongToTheNearestBodyAboveThemWhicheverCameFirst) {
    // The collider is made first, on a child node offset from the body.
    Node* ballNode = Node::Create("ball");
    ballNode->SetLayer(kBall);
    Node* part = Node::Create("part", ballNode);
    part->SetLayer(kBall);
    part->SetLocalPosition({0.5f, 0, 0});
    auto* col = part->AddBehaviour<CircleCollider>(0.1f);
    // The circle's left edge is at 0.5 - 0.1 = 0.4, which is 5.4 from the start of the ray. It can
    // be hit although no body exists yet.
    EXPECT_NEAR(RayDistance({-5, 0}, {1, 0}), 5.4f, 1e-4);
    EXPECT_EQ(col->attachedBody(), nullptr);

    auto* body = ballNode->AddBehaviour<PhysicsBody>();
    body->SetVelocity({0, 12});
    Steps(5);
    EXPECT_EQ(col->attachedBody(), body);
    EXPECT_NEAR(RayDistance({-5, 1.2f}, {1, 0}), 5.4f, 1e-4) << "the part moved with the body";
    EXPECT_NEAR(part->position().y, 1.2f, 1e-4);

    // Without its body the collider stays where it is, static.
    ballNode->SetActive(false);
    // Switching off the ball's node takes the child and its collider with it, so the ray finds
    // nothing after this step.
    Steps(1);
    EXPECT_TRUE(std::isnan(RayDistance({-5, 1.2f}, {1, 0})));
    ballNode->SetActive(true);
    Steps(1);
    // The height is 1.2 plus one step of 0.24. The velocity outlived the switch, and the step
    // taken while inactive added no movement.
    EXPECT_NEAR(RayDistance({-5, 1.44f}, {1, 0}), 5.4f, 1e-4);
}

TEST_F(PhysicsSyncTest, ContactsOfAChildColliderReachItsNodeAndTheBodysNode) {
    Box("wall", {3, 0}, {1, 4}, kWall);
    Node* ballNode = Node::Create("ball");
    auto* body = ballNode->AddBehaviour<PhysicsBody>();
    // This node has a recorder but no collider, so a hit can reach it just through the child's
    // contact.
    auto* bodyRec = ballNode->AddBehaviour<Recorder>();
    Node* part = Node::Create("part", ballNode);
    part->SetLocalPosition({0.5f, 0, 0});
    part->AddBehaviour<CircleCollider>(0.1f)->SetRestitution(1);
    auto* partRec = part->AddBehaviour<Recorder>();
    body->SetVelocity({12, 0});
    // The circle's front edge starts at x 0.6 and the wall's face is at 2.5. The gap of 1.9 takes
    // about 7.9 steps, so the hit falls well within 15.
    Steps(15);
    ASSERT_EQ(partRec->hits.size(), 1u);
    ASSERT_EQ(bodyRec->hits.size(), 1u);
    EXPECT_EQ(bodyRec->hits[0].ownCollider.get(), part->GetBehaviour<CircleCollider>());
    EXPECT_LT(body->velocity().x, 0);
}

TEST_F(PhysicsSyncTest, KinematicBodiesMoveTheirNodeAndStaticBodiesFollowIt) {
    Node* mover = Node::Create("mover");
    auto* kin = mover->AddBehaviour<PhysicsBody>(BodyType::Kinematic);
    mover->AddBehaviour<BoxCollider>(Vec2{0.5f, 0.5f});
    kin->SetVelocity({0, 5});
    Steps(10);
    EXPECT_NEAR(mover->position().y, 1, 1e-4);

    Node* post = Node::Create("post");
    post->AddBehaviour<PhysicsBody>(BodyType::Static);
    post->AddBehaviour<BoxCollider>(Vec2{1, 1});
    post->SetLocalPosition({5, 0, 0});
    EXPECT_NEAR(RayDistance({0, 0}, {1, 0}, Layers::kAll), 4.5f, 1e-4);
    post->SetLocalPosition({6, 0, 0});
    Steps(1);
    EXPECT_NEAR(RayDistance({0, 0}, {1, 0}, Layers::kAll), 5.5f, 1e-4);
    EXPECT_EQ(post->position(), (Vec3{6, 0, 0})) << "a static body does not write back";
}

TEST_F(PhysicsSyncTest, RefusedShapesAreLoggedOnceWithTheirNode) {
    Log::Capture capture;
    Node* bow = Node::Create("bowtie");
    // In this order the edges (0, 0)-(1, 1) and (1, 0)-(0, 1) cross at (0.5, 0.5), so the outline
    // cuts through itself.
    bow->AddBehaviour<PolygonCollider>(std::vector<Vec2>{{0, 0}, {1, 1}, {1, 0}, {0, 1}});
    Node* flat = Node::Create("flat");
    auto* box = flat->AddBehaviour<BoxCollider>(Vec2{1, 1});
    flat->SetLocalScale({1, 0, 1});  // squashed to nothing
    // Several steps are run so that a message repeated on each one would push the line count above
    // two.
    Steps(3);
    EXPECT_TRUE(capture.Contains("'bowtie'"));
    EXPECT_TRUE(capture.Contains("'flat'"));
    EXPECT_EQ(capture.Lines().size(), 2u);
    EXPECT_TRUE(std::isnan(RayDistance({0.5f, 5}, {0, -1})));
    flat->SetLocalScale({1, 1, 1});
    box->SetSize({1, 1});
    Steps(1);
    // A refusal is not final: with its scale restored the box has its top at 0.5 again, 4.5 below
    // the start of the ray.
    EXPECT_NEAR(RayDistance({0, 5}, {0, -1}), 4.5f, 1e-4);
}

TEST_F(PhysicsSyncTest, ARenewedWorldRebuildsWhatIsStillAliveAndKeepsItsMotion) {
    Node* wall = Box("wall", {0, 5}, {4, 0.5f}, kWall);
    auto ball = Ball("ball", {0, 0}, 0.11f, {0, 12});
    Steps(10);  // 2.4 units up, the wall still ahead
    const int bodies = PhysicsWorld::Get().BodyCount();
    const Vec3 before = ball.node->position();

    PhysicsWorld::Get().Renew();
    // No step has run since the renewal, so the velocity must be readable without one.
    EXPECT_NEAR(ball.body->velocity().y, 12, 1e-4) << "read before the rebuild";
    Steps(1);
    EXPECT_EQ(PhysicsWorld::Get().BodyCount(), bodies);
    EXPECT_NEAR(ball.node->position().y, before.y + 12 * 0.02f, 1e-3) << "it flies on from where it was";
    // The ball is near y 2.64 and touches the wall with its centre at 4.75 - 0.11 = 4.64, about
    // 8.3 steps away, so the bounce is over well before step 30.
    Steps(30);
    ASSERT_EQ(ball.rec->hits.size(), 1u);
    EXPECT_EQ(ball.rec->hits[0].node.get(), wall);
    EXPECT_LT(ball.body->velocity().y, 0) << "bounced off the rebuilt wall";

    // Removed after the renewal: gone from the new world as well.
    wall->Destroy();
    ball.node->Destroy();
    Steps(1);
    // Zero also shows that the rebuild left no second copy of either body behind.
    EXPECT_EQ(PhysicsWorld::Get().BodyCount(), 0);
}

}  // namespace
