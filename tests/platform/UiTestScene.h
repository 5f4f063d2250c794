#pragma once
// A fresh world with a headless screen for the interface tests, and scripted pointer input.
#include <gtest/gtest.h>

#include <memory>

#include "platform/HeadlessBackend.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/EventSystem.h"

namespace uitest {

using namespace platform;

class UiTest : public ::testing::Test {
protected:
    void SetUp() override { Open(540, 960); }
    void TearDown() override {
        World::Reset();
        World::Get().SetBackend(nullptr);
        backend.reset();
        Input::Reset();
        ui::EventSystem::Reset();
        ui::EventSystem::SetDragThreshold(10);
        Screen::Reset();
    }
    // Starts over on a screen of this size.
    void Open(int width, int height) {
        World::Reset();
        World::Get().SetBackend(nullptr);
        backend.reset();
        Screen::Reset();
        Input::Reset();
        ui::EventSystem::Reset();
        backend = std::make_unique<HeadlessBackend>(width, height);
        World::Get().SetBackend(backend.get());
    }
    void Frame(float dt = 1 / 60.f) { World::Get().RunFrame(dt); }
    void Frames(int n, float dt = 1 / 60.f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // A press and release at one screen point, each handled in its own frame.
    void Tap(Vec2 at) {
        Input::QueuePointerDown(at);
        Frame();
        Input::QueuePointerUp(at);
        Frame();
    }
    // Press at `from`, move to `to` in `steps` frames, release there.
    void Drag(Vec2 from, Vec2 to, int steps = 6) {
        Input::QueuePointerDown(from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Input::QueuePointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        Input::QueuePointerUp(to);
        Frame();
    }

    std::unique_ptr<HeadlessBackend> backend;
};

}  // namespace uitest
