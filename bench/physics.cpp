// Cost of the physics bridge against plain Box2D, measured in one run on the same scene: 200 balls
// of radius 0.11 at 12 units/s in an 11 x 13 field of 0.64 bricks at 0.65 spacing (some cells
// empty), walls all round, continuous collision on, contacts delivered (balls keep their speed,
// bricks count their hits).
//
//   bench_physics [steps per round] [rounds]
//
// Prints the median cost per step of each and their ratio (the bridge should stay within 1.2x).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "PlainBox2DScene.h"
#include "platform/Behaviour.h"
#include "platform/ColliderShapes.h"
#include "platform/Layers.h"
#include "platform/Node.h"
#include "platform/PhysicsBody.h"
#include "platform/PhysicsTypes.h"
#include "platform/PhysicsWorld.h"
#include "platform/World.h"

namespace {

using namespace plainbox2d;

// ---- The bridge: nodes, behaviours, the physics world's Step and DispatchContacts. ----

using namespace platform;

size_t g_bridgeDelivered = 0;

struct BallKeepsSpeed : Behaviour {
    PhysicsBody* body = nullptr;
    void OnCollisionEnter(const Collision&) override {
        ++g_bridgeDelivered;
        Vec2 v = body->velocity();
        float len = v.Length();
        if (len > 1e-5f) body->SetVelocity(v * (kSpeed / len));
    }
};

struct BrickCountsHits : Behaviour {
    int hits = 0;
    void OnCollisionEnter(const Collision&) override { ++hits; }
};

void BuildBridge(const Scene& scene) {
    World::Reset();
    Layers::Reset();
    Layers::Define(8, "wall");
    Layers::Define(9, "block");
    Layers::Define(11, "ball");
    Layers::SetCollision(11, 11, false);
    PhysicsWorld::Get().Install();
    Node* field = Node::Create("field");
    Node* blocks = Node::Create("blocks", field);
    auto addBox = [](Node* parent, const Wall& w, int layer) {
        Node* n = Node::Create("box", parent);
        n->SetLocalPosition({w.cx, w.cy, 0});
        n->SetLayer(layer);
        n->AddBehaviour<BoxCollider>(Vec2{w.w, w.h});
        return n;
    };
    for (const Wall& w : scene.walls) addBox(field, w, 8);
    for (const Wall& b : scene.bricks) addBox(blocks, b, 9)->AddBehaviour<BrickCountsHits>();
    for (const Shot& s : scene.balls) {
        Node* n = Node::Create("ball", field);
        n->SetLocalPosition({s.x, s.y, 0});
        n->SetLayer(11);
        auto* body = n->AddBehaviour<PhysicsBody>();
        body->SetFixedRotation(true);
        body->SetVelocity({s.vx, s.vy});
        auto* col = n->AddBehaviour<CircleCollider>(kRadius);
        col->SetFriction(0);
        col->SetRestitution(1);
        n->AddBehaviour<BallKeepsSpeed>()->body = body;
    }
}

void BridgeStep() {
    PhysicsWorld& physics = PhysicsWorld::Get();
    physics.Step(kStep);
    physics.DispatchContacts();
}

template <class F>
double MicrosPerStep(F&& step, int steps) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) step();
    auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / steps;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int steps = argc > 1 ? std::max(10, std::atoi(argv[1])) : 250;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 12;
    Scene scene(7);

    PlainWorld plain(scene);
    BuildBridge(scene);
    // Warm up both (allocators, caches, the contact queue's capacity).
    for (int i = 0; i < 100; ++i) {
        plain.Step();
        BridgeStep();
    }
    plain.delivered = 0;
    g_bridgeDelivered = 0;

    // Alternate the two so that both see the same machine load; each keeps its own scene going.
    std::vector<double> plainTimes, bridgeTimes;
    for (int r = 0; r < rounds; ++r) {
        plainTimes.push_back(MicrosPerStep([&] { plain.Step(); }, steps));
        bridgeTimes.push_back(MicrosPerStep(BridgeStep, steps));
    }
    double p = Median(plainTimes), b = Median(bridgeTimes);
    const double totalSteps = static_cast<double>(steps) * rounds;
    std::printf("scene: %d balls, %zu bricks, %d x %d field; %d rounds of %d steps of %.2f s\n", kBalls,
                scene.bricks.size(), kColumns, kRows, rounds, steps, kStep);
    std::printf("plain Box2D : %8.1f us per step  (%.1f ball contacts per step)\n", p,
                plain.delivered / totalSteps);
    std::printf("bridge      : %8.1f us per step  (%.1f ball contacts per step)\n", b,
                g_bridgeDelivered / totalSteps);
    std::printf("ratio bridge / plain: %.3f (target at most 1.20: %s)\n", b / p,
                b / p <= 1.2 ? "met" : "NOT met");
    World::Reset();
    return 0;
}
