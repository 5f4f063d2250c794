#include <cmath>

#include "PhysicsTestScene.h"

using namespace physicstest;

namespace {

class PhysicsContactTest : public PhysicsTest {};

TEST_F(PhysicsContactTest, BounceIsDeliveredToBothSidesWithReflectedVelocity) {
    Node* wall = Box("wall", {2, 0}, {1, 4}, kWall);  // left face at x = 1.5
    auto* wallRec = wall->AddBehaviour<Recorder>();
    auto ball = Ball("ball", {0, 0.25f}, 0.11f, {12, 3});

    Steps(20);

    ASSERT_EQ(ball.rec->hits.size(), 1u);
    const Collision& c = ball.rec->hits[0];
    // The solver already bounced the ball: the callback reads the reflected velocity.
    EXPECT_NEAR(ball.rec->velocityAtHit[0].x, -12, 1e-3);
    EXPECT_NEAR(ball.rec->velocityAtHit[0].y, 3, 1e-3);
    EXPECT_EQ(c.node.get(), wall);
    EXPECT_EQ(c.ownCollider.get(), ball.collider);
    EXPECT_EQ(c.tag, "Untagged");
    EXPECT_EQ(c.layer, kWall);
    EXPECT_EQ(c.position, (Vec3{2, 0, 0}));
    EXPECT_FALSE(c.body) << "a wall has no body of its own";
    // Normal from the wall towards the ball; the point lies on the wall's face.
    EXPECT_NEAR(c.normal.x, -1, 1e-4);
    EXPECT_NEAR(c.normal.y, 0, 1e-4);
    ASSERT_EQ(c.pointCount, 1);
    EXPECT_NEAR(c.points[0].point.x, 1.5f, 0.02f);
    // The ball travelled 1.5 - 0.11 to the wall at 12 units/s, rising 3 units/s.
    EXPECT_NEAR(c.points[0].point.y, 0.25f + 3 * (1.5f - 0.11f) / 12, 0.02f);

    ASSERT_EQ(wallRec->hits.size(), 1u);
    const Collision& w = wallRec->hits[0];
    EXPECT_EQ(w.node.get(), ball.node);
    EXPECT_EQ(w.body.get(), ball.body);
    EXPECT_EQ(w.layer, kBall);
    EXPECT_NEAR(w.normal.x, 1, 1e-4);
    EXPECT_NEAR(w.points[0].point.x, c.points[0].point.x, 1e-5);
    // The ball keeps its speed and moves away.
    EXPECT_NEAR(ball.body->velocity().Length(), std::sqrt(12.f * 12 + 9), 1e-3);
    EXPECT_LT(ball.node->position().x, 1.39f);
}

TEST_F(PhysicsContactTest, EveryImpactBouncesElasticallyHoweverSlow) {
    Box("wall", {1, 0}, {1, 4}, kWall);  // left face at x = 0.5
    for (float speed : {0.3f, 12.f, 24.f}) {
        SCOPED_TRACE(speed);
        auto ball = Ball("ball", {0.5f - 0.11f - 0.05f, 0}, 0.11f, {speed, 0});
        Steps(20);
        ASSERT_EQ(ball.rec->hits.size(), 1u);
        EXPECT_NEAR(ball.body->velocity().x, -speed, speed * 1e-3f);
        ball.node->Destroy();
    }
}

TEST_F(PhysicsContactTest, TriggerEntryReachesBothSidesOnceAndDoesNotStopTheBall) {
    Node* tile = Box("tile", {2, 0}, {0.64f, 0.64f}, kBlock);
    tile->SetTag("MOVE_LEFT_UP");
    tile->GetBehaviour<BoxCollider>()->SetTrigger(true);
    auto* tileRec = tile->AddBehaviour<Recorder>();
    auto ball = Ball("ball", {0, 0}, 0.11f, {12, 0});
    ball.node->SetTag("g2/");

    Steps(30);  // well through the tile, overlapping it for several steps

    ASSERT_EQ(ball.rec->triggers.size(), 1u);
    EXPECT_TRUE(ball.rec->hits.empty());
    const TriggerEvent& t = ball.rec->triggers[0];
    EXPECT_TRUE(t.CompareTag("MOVE_LEFT_UP"));
    EXPECT_EQ(t.node.get(), tile);
    EXPECT_EQ(t.position, (Vec3{2, 0, 0}));
    EXPECT_EQ(t.layer, kBlock);
    ASSERT_EQ(tileRec->triggers.size(), 1u);
    EXPECT_EQ(tileRec->triggers[0].tag, "g2/");
    EXPECT_EQ(tileRec->triggers[0].body.get(), ball.body);
    EXPECT_EQ(ball.body->velocity(), (Vec2{12, 0}));
    EXPECT_GT(ball.node->position().x, 4.f);
}

TEST_F(PhysicsContactTest, TagAndLayerAreReadWhenDelivered) {
    Node* tile = Box("gate", {0.3f, 0}, {0.64f, 0.64f}, kBlock);
    tile->GetBehaviour<BoxCollider>()->SetTrigger(true);
    auto* tileRec = tile->AddBehaviour<Recorder>();
    auto ball = Ball("ball", {0, 0}, 0.11f, {1, 0});
    // Step and dispatch by hand: the ball's tag changes between the two.
    PhysicsWorld::Get().Step(0.02f);
    ASSERT_EQ(PhysicsWorld::Get().QueuedEvents(), 1u);
    ball.node->SetTag("g1/g3/");
    ball.node->SetLayer(kBallSplash);
    PhysicsWorld::Get().DispatchContacts();
    ASSERT_EQ(tileRec->triggers.size(), 1u);
    EXPECT_EQ(tileRec->triggers[0].tag, "g1/g3/");
    EXPECT_EQ(tileRec->triggers[0].layer, kBallSplash);
    EXPECT_EQ(PhysicsWorld::Get().QueuedEvents(), 0u);
}

TEST_F(PhysicsContactTest, AColliderOfSeveralPiecesReportsOneContact) {
    // An L whose two arms become separate convex pieces; the ball lands in the inner corner and
    // touches both pieces in the same step.
    Node* l = Node::Create("L");
    l->SetLayer(kBlock);
    l->AddBehaviour<PolygonCollider>(std::vector<Vec2>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    auto* lRec = l->AddBehaviour<Recorder>();
    auto ball = Ball("ball", {2.5f, 2.5f}, 0.11f, {-6, -6});

    Steps(40);

    EXPECT_EQ(ball.rec->hits.size(), 1u);
    EXPECT_EQ(lRec->hits.size(), 1u);
    // Off both faces at once: back the way it came.
    EXPECT_GT(ball.body->velocity().x, 0);
    EXPECT_GT(ball.body->velocity().y, 0);
}

TEST_F(PhysicsContactTest, NodeDestroyedInACallbackGetsNothingMoreAndLeavesNoDanglingContact) {
    // Two balls reach the brick in the same step; the brick breaks on the first contact.
    Node* brick = Box("brick", {0, 0}, {0.64f, 0.64f}, kBlock);
    int brickHits = 0;
    brick->AddBehaviour<Recorder>()->onHit = [brick, &brickHits](const Collision&) {
        ++brickHits;
        brick->Destroy();
    };
    auto left = Ball("left", {-2, 0}, 0.11f, {12, 0});
    auto right = Ball("right", {2, 0}, 0.11f, {-12, 0});
    PhysicsWorld::Get().Flush();
    int bodiesBefore = PhysicsWorld::Get().BodyCount();

    Steps(12);

    EXPECT_EQ(brickHits, 1) << "the second contact of the step finds the brick destroyed";
    EXPECT_EQ(World::Get().FindRoot("brick"), nullptr);
    // Both balls still heard of their own contact and bounced.
    ASSERT_EQ(left.rec->hits.size(), 1u);
    ASSERT_EQ(right.rec->hits.size(), 1u);
    EXPECT_FALSE(left.rec->hits[0].node) << "the brick's handle notices that the brick is gone";
    EXPECT_LT(left.body->velocity().x, 0);
    EXPECT_GT(right.body->velocity().x, 0);
    EXPECT_LT(PhysicsWorld::Get().BodyCount(), bodiesBefore);

    // A ball destroying itself on contact: its body goes at the end of the frame, mid-contact.
    Node* floor = Box("floor", {0, -3}, {10, 1}, kEnd);
    floor->SetTag("end");
    Node* self = left.node;
    left.body->SetVelocity({0, -12});
    left.rec->onHit = [self](const Collision& c) {
        if (c.CompareTag("end")) self->Destroy();
    };
    Steps(30);
    EXPECT_EQ(World::Get().FindRoot("left"), nullptr);
    EXPECT_EQ(right.rec->hits.size(), 1u);
}

TEST_F(PhysicsContactTest, SwitchesToggledInsideCallbacksTakeEffectFromTheNextStep) {
    // A ball between two walls 2 units apart. On its first bounce it switches its collider off:
    // no further contacts, it leaves through the other wall.
    Node* left = Box("left", {-1.5f, 0}, {1, 4}, kWall);
    Node* right = Box("right", {1.5f, 0}, {1, 4}, kWall);
    (void)left;
    (void)right;
    auto ball = Ball("ball", {0, 0}, 0.11f, {12, 0});
    ball.rec->onHit = [&](const Collision&) { ball.collider->SetEnabled(false); };
    Steps(30);
    EXPECT_EQ(ball.rec->hits.size(), 1u);
    EXPECT_LT(ball.node->position().x, -2.f) << "passed through the left wall";

    // Back in the box with the collider on again: it bounces again.
    ball.rec->onHit = nullptr;
    ball.node->SetPosition({0, 0, 0});
    ball.body->SetVelocity({-12, 0});
    ball.collider->SetEnabled(true);
    Steps(30);
    EXPECT_GE(ball.rec->hits.size(), 3u);
    EXPECT_GT(ball.node->position().x, -1.f);
    EXPECT_LT(ball.node->position().x, 1.f);

    // Simulation off inside a callback (the ball lands): it stops where it is and reports
    // nothing, and on again it goes on with the velocity it is given.
    size_t hitsBefore = ball.rec->hits.size();
    ball.rec->onHit = [&](const Collision&) { ball.body->SetSimulated(false); };
    Steps(15);
    ASSERT_EQ(ball.rec->hits.size(), hitsBefore + 1);
    Vec3 stopped = ball.node->position();
    Steps(15);
    EXPECT_EQ(ball.node->position(), stopped);
    EXPECT_EQ(ball.rec->hits.size(), hitsBefore + 1);
    ball.rec->onHit = nullptr;
    ball.body->SetSimulated(true);
    ball.body->SetVelocity({0, 12});
    Steps(5);
    EXPECT_NEAR(ball.node->position().y, stopped.y + 5 * 0.02f * 12, 1e-3);

    // A wall switched off by its own callback lets the ball through from the next step on.
    auto* rightCol = right->GetBehaviour<BoxCollider>();
    auto* rightRec = right->AddBehaviour<Recorder>();
    rightRec->onHit = [rightCol](const Collision&) { rightCol->SetEnabled(false); };
    ball.node->SetPosition({0, 0, 0});
    ball.body->SetVelocity({12, 0});
    Steps(30);
    EXPECT_EQ(rightRec->hits.size(), 1u);
    EXPECT_GT(ball.node->position().x, -1.f) << "bounced off the right wall once";
    Steps(30);
    EXPECT_GT(ball.node->position().x, 2.f) << "then went through it";
}

TEST_F(PhysicsContactTest, NodesDeactivatedBeforeDeliveryAndDisabledBehavioursReceiveNothing) {
    Box("wall", {0.5f, 0}, {0.5f, 4}, kWall);  // left face at 0.25
    auto a = Ball("a", {0, 0}, 0.11f, {12, 0});
    auto b = Ball("b", {0, 1}, 0.11f, {12, 0});
    auto* quiet = a.node->AddBehaviour<Recorder>();
    quiet->SetEnabled(false);
    PhysicsWorld::Get().Step(0.02f);
    ASSERT_EQ(PhysicsWorld::Get().QueuedEvents(), 2u);
    b.node->SetActive(false);
    PhysicsWorld::Get().DispatchContacts();
    EXPECT_EQ(a.rec->hits.size(), 1u);
    EXPECT_TRUE(quiet->hits.empty());
    EXPECT_TRUE(b.rec->hits.empty());
    b.node->SetActive(true);
    EXPECT_TRUE(b.rec->hits.empty()) << "nothing is kept for later";
}

}  // namespace
