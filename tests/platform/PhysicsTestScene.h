/*
 * Provides the fixture, the scene builders and the recording behaviour shared by the physics
 * tests. Set-up gives each test an empty world with physics installed and named layers; a test
 * then adds boxes and balls, advances time with Steps and reads the results from the recorder or
 * the nodes. Nodes made here live in the global world, so the pointers handed out are good only
 * until it is reset at tear-down.
 */
#pragma once
// Small scenes for the physics tests: a fresh world with the game's layer names, walls, bricks
// and balls, and a behaviour that records what it was told.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ColliderShapes.h"
#include "platform/Layers.h"
#include "platform/Node.h"
#include "platform/PhysicsBody.h"
#include "platform/PhysicsTypes.h"
#include "platform/PhysicsWorld.h"
#include "platform/World.h"

namespace physicstest {

using namespace platform;

constexpr int kWall = 8, kBlock = 9, kEnd = 10, kBall = 11, kBallSplash = 12;

// Records deliveries; the hooks run inside the callback.
struct Recorder : Behaviour {
    std::vector<Collision> hits;
    std::vector<TriggerEvent> triggers;
    std::vector<Vec2> velocityAtHit;  // the node's body velocity read inside the callback
    std::function<void(const Collision&)> onHit;
    std::function<void(const TriggerEvent&)> onTrigger;

    void OnCollisionEnter(const Collision& c) override {
        hits.push_back(c);
        // An entry is added only when the body sits on this same node. A recorder on a child node
        // gets hits without velocities, so the two lists need not match in length.
        if (auto* body = node()->GetBehaviour<PhysicsBody>()) velocityAtHit.push_back(body->velocity());
        if (onHit) onHit(c);
    }
    void OnTriggerEnter(const TriggerEvent& t) override {
        triggers.push_back(t);
        if (onTrigger) onTrigger(t);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting comes first so that no nodes or layer settings from an earlier test survive
        // into the layers and pairs defined below.
        World::Reset();
        Layers::Reset();
        PhysicsWorld::Get().Install();
        Layers::Define(kWall, "wall");
        Layers::Define(kBlock, "block");
        Layers::Define(kEnd, "end");
        Layers::Define(kBall, "ball");
        Layers::Define(kBallSplash, "ballSplash");
        Layers::SetCollision(kBall, kBall, false);
        Layers::SetCollision(kBall, kBallSplash, false);
        Layers::SetCollision(kBallSplash, kBallSplash, false);
    }
    void TearDown() override { World::Reset(); }

    // One physics step per frame (the fixed step is 0.02 s).
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) World::Get().RunFrame(0.02f);
    }

    static Node* Box(const std::string& name, Vec2 pos, Vec2 size, int layer, Node* parent = nullptr) {
        Node* n = Node::Create(name, parent);
        n->SetLocalPosition({pos.x, pos.y, 0});
        n->SetLayer(layer);
        n->AddBehaviour<BoxCollider>(size);
        return n;
    }

    struct BallParts {
        Node* node;
        PhysicsBody* body;
        CircleCollider* collider;
        Recorder* rec;
    };
    // With no friction, full restitution and no rotation, a bounce turns the ball without slowing
    // it. The velocity is in world units even under a scaled parent, while the position and radius
    // are in the parent's units.
    static BallParts Ball(const std::string& name, Vec2 pos, float radius, Vec2 velocity,
                          Node* parent = nullptr) {
        Node* n = Node::Create(name, parent);
        n->SetLocalPosition({pos.x, pos.y, 0});
        n->SetLayer(kBall);
        auto* body = n->AddBehaviour<PhysicsBody>();
        body->SetFixedRotation(true);
        auto* col = n->AddBehaviour<CircleCollider>(radius);
        col->SetFriction(0);
        col->SetRestitution(1);
        body->SetVelocity(velocity);
        auto* rec = n->AddBehaviour<Recorder>();
        return {n, body, col, rec};
    }
};

}  // namespace physicstest
