#pragma once
// A fresh world with an owner behaviour to start routines on and a separate target node, driven
// at 60 frames per second. Routines start after one frame, as in a running game, so their first
// step sees a real frame time.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/Node.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace motiontest {

constexpr float kFrame = 1.f / 60.f;

struct Owner : platform::Behaviour {};

class MotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::World::Reset();
        ownerNode = platform::Node::Create("owner");
        owner = ownerNode->AddBehaviour<Owner>();
        target = platform::Node::Create("target");
        Frame();
    }
    void TearDown() override { platform::World::Reset(); }

    void Frame(float dt = kFrame) { platform::World::Get().RunFrame(dt); }
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    static int64_t Now() { return platform::Time::frameCount(); }

    platform::Node* ownerNode = nullptr;
    Owner* owner = nullptr;
    platform::Node* target = nullptr;
};

}  // namespace motiontest
