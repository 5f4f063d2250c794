/*
 * Feeds pointer, key and application events into the static Input queue and checks what a World
 * frame makes of them: callbacks, per-frame flags and world coordinates. Tests queue events, call
 * Frame() and then compare Input's state with the events and worlds lists, which the subscriptions
 * made in SetUp fill. World, Screen and Input are process-wide, so the fixture resets them on both
 * sides of a test and takes its own listeners off again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/HeadlessBackend.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Screen.h"
#include "platform/World.h"

using namespace platform;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Screen::Reset();
        Input::Reset();
        backend = std::make_unique<HeadlessBackend>(540, 960);
        // World receives a raw pointer while the fixture keeps ownership, so the backend has to
        // outlive every frame that is run.
        World::Get().SetBackend(backend.get());
        Node* cam = Node::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->SetPosition({0, 1, -10});
        // The orthographic size is half the visible height: 960 px cover 2 * 6.4 = 12.8 units, and
        // the 540 px width covers 7.2.
        cam->AddBehaviour<Camera>()->SetOrthographicSize(6.4f);  // 75 px per unit
        // The fixture pointer is the owner key that TearDown uses to unsubscribe. The lambdas
        // capture it too, so a listener left behind would call into a destroyed fixture.
        Input::onPointerDown.Subscribe(this, [this](const Input::PointerEvent& e) { Record("down", e); });
        Input::onPointerDrag.Subscribe(this, [this](const Input::PointerEvent& e) { Record("drag", e); });
        Input::onPointerUp.Subscribe(this, [this](const Input::PointerEvent& e) { Record("up", e); });
        Input::onApplicationPause.Subscribe(this,
                                            [this](bool p) { events.push_back(p ? "pause" : "resume"); });
        Input::onBackKey.Subscribe(this, [this] { events.push_back("back"); });
    }
    void TearDown() override {
        for (auto* list : {&Input::onPointerDown, &Input::onPointerDrag, &Input::onPointerUp})
            list->Unsubscribe(this);
        Input::onApplicationPause.Unsubscribe(this);
        Input::onBackKey.Unsubscribe(this);
        World::Reset();
        // The pointer is cleared before the backend is freed, so World does not keep a dangling
        // one between tests.
        World::Get().SetBackend(nullptr);
        backend.reset();
        Input::Reset();
        Screen::Reset();
    }
    // Only pointer events add to worlds, so its indices match those of events only while no pause,
    // resume or back entry has been recorded.
    void Record(const char* kind, const Input::PointerEvent& e) {
        events.push_back(kind);
        worlds.push_back(e.worldPosition);
    }
    void Frame() { World::Get().RunFrame(1 / 60.f); }

    std::unique_ptr<HeadlessBackend> backend;
    std::vector<std::string> events;
    std::vector<Vec3> worlds;
};

TEST_F(InputTest, InjectedPointerEventsArriveInWorldCoordinatesAtTheNextFrame) {
    Input::QueuePointerDown({270, 480});  // the screen centre
    Input::QueuePointerMove({345, 555});  // one unit right and up
    EXPECT_TRUE(events.empty()) << "queued events wait for the frame's input phase";
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "drag"}));
    EXPECT_TRUE(Input::pointerPressed());
    EXPECT_TRUE(Input::pointerDownThisFrame());
    ASSERT_EQ(worlds.size(), 2u);
    EXPECT_NEAR(worlds[0].x, 0.f, 1e-4f);
    EXPECT_NEAR(worlds[0].y, 1.f, 1e-4f) << "the camera looks at y = 1";
    EXPECT_NEAR(worlds[0].z, -10.f, 1e-4f) << "depth 0: the camera's plane";
    // (345 - 270) / 75 = 1 across, and (555 - 480) / 75 = 1 up from the camera's y of 1 gives 2.
    EXPECT_NEAR(worlds[1].x, 1.f, 1e-4f);
    EXPECT_NEAR(worlds[1].y, 2.f, 1e-4f);
    EXPECT_NEAR(Input::pointerWorldPosition().x, 1.f, 1e-4f);

    Frame();
    EXPECT_FALSE(Input::pointerDownThisFrame()) << "per-frame flags last one frame";
    EXPECT_TRUE(Input::pointerPressed());

    Input::QueuePointerUp({0, 0});
    Frame();
    EXPECT_EQ(events.back(), "up");
    EXPECT_TRUE(Input::pointerUpThisFrame());
    EXPECT_FALSE(Input::pointerPressed());
    // The corner lies 270 / 75 = 3.6 units left of the centre and 480 / 75 = 6.4 units below it.
    EXPECT_NEAR(worlds.back().x, -3.6f, 1e-4f);
    EXPECT_NEAR(worlds.back().y, 1.f - 6.4f, 1e-4f);
    EXPECT_EQ(Input::pointerPosition(), (Vec2{0, 0}));
}

TEST_F(InputTest, OnlyTheFirstPointerIsTracked) {
    // The last field is the pointer id. Finger 7 touches first and stays the tracked one until its
    // own up event.
    Input::Queue({Input::EventType::PointerDown, {100, 100}, 7});
    Input::Queue({Input::EventType::PointerDown, {400, 400}, 8});  // a second finger
    Input::Queue({Input::EventType::PointerMove, {420, 420}, 8});
    Input::Queue({Input::EventType::PointerUp, {420, 420}, 8});
    Input::Queue({Input::EventType::PointerMove, {110, 100}, 7});
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "drag"}));
    // Had finger 8 been followed, the position would be {420, 420} and its up event would have
    // ended the touch.
    EXPECT_EQ(Input::pointerPosition(), (Vec2{110, 100}));
    Input::Queue({Input::EventType::PointerUp, {110, 100}, 7});
    Input::Queue({Input::EventType::PointerUp, {110, 100}, 7});  // no touch in progress
    Input::Queue({Input::EventType::PointerMove, {50, 50}, 0});  // hover: moves, no drag
    Frame();
    // The repeated up event adds no second "up", because the first one already ended the touch.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "drag", "up"}));
    EXPECT_EQ(Input::pointerPosition(), (Vec2{50, 50}));
}

TEST_F(InputTest, BackKeyAndApplicationEvents) {
    Input::QueueBackKey();
    Frame();
    EXPECT_TRUE(Input::GetBackKeyDown());
    Frame();
    EXPECT_FALSE(Input::GetBackKeyDown());

    // Losing focus and being minimised is one trip to the background; coming back is one too.
    for (auto t : {Input::EventType::FocusLost, Input::EventType::Minimized, Input::EventType::Restored,
                   Input::EventType::FocusGained})
        Input::Queue({t, {}, 0});
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"back", "pause", "resume"}));
    EXPECT_FALSE(Input::inBackground());

    // Counts calls to the quit listener, which a quit request alone must leave at zero.
    int quits = 0;
    Input::onApplicationQuit.Subscribe(this, [&] { ++quits; });
    EXPECT_FALSE(Input::quitRequested());
    Input::Queue({Input::EventType::QuitRequest, {}, 0});
    Frame();
    EXPECT_TRUE(Input::quitRequested());
    EXPECT_EQ(quits, 0) << "the app loop decides when the run ends";
    Input::NotifyQuit();
    // A repeated call must not notify again, so quits stays at 1.
    Input::NotifyQuit();
    EXPECT_EQ(quits, 1);
    // TearDown does not cover this list, and the lambda refers to the local quits, so it has to go
    // before the test returns.
    Input::onApplicationQuit.Unsubscribe(this);
}

TEST_F(InputTest, WithoutACameraWorldPointsAreScreenPoints) {
    // The subscriptions belong to Input and survive this reset, so the next frame still records
    // into worlds.
    World::Reset();  // removes the camera
    Input::QueuePointerDown({12, 34});
    Frame();
    ASSERT_EQ(worlds.size(), 1u);
    EXPECT_EQ(worlds[0], (Vec3{12, 34, 0}));
}

}  // namespace
