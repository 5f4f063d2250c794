/*
 * Checks the conversion between screen pixels and world positions, the choice of the main camera,
 * and when a resize is announced. The camera reads the window size from the global Screen, and
 * cameras are found through the global World, so both are reset around each test. The conversion
 * is tried on several window shapes, with the camera's size set from the fitting rule each time.
 */
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/Node.h"
#include "platform/Screen.h"
#include "platform/World.h"

using namespace platform;

namespace {

// The game's fitting rule, as the world camera applies it: half-height 6.4, more on screens
// narrower than 9:16.
float FittedHalfHeight(int width, int height) {
    // Beyond 9:16 the half-height grows with the aspect, which holds the half-width at 3.6. For
    // 1080 x 2340 the aspect is 2.1667, and 2.1667 / 1.7778 x 6.4 = 7.8.
    float a = static_cast<float>(height) / static_cast<float>(width);
    return a > 1.7777778f ? a / 1.7777778f * 6.4f : 6.4f;
}

class RenderCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Screen::Reset();
    }
    void TearDown() override {
        World::Reset();
        Screen::Reset();
    }
    Camera* MakeCamera(Vec3 at, std::string_view tag = "MainCamera") {
        Node* n = Node::Create("Main Camera");
        n->SetTag(tag);
        n->SetPosition(at);
        return n->AddBehaviour<Camera>();
    }
};

struct Shape {
    int width, height;
    float halfHeight;  // what the fitting rule gives
};

TEST_F(RenderCameraTest, ScreenAndWorldAgreeForEveryWindowShape) {
    const Shape shapes[] = {
        {540, 960, 6.4f},    // 9:16, the reference
        {1080, 2340, 7.8f},  // 9:19.5 phone
        {1440, 3200, 8.f},   // 9:20
        {768, 1024, 6.4f},   // 3:4 tablet: wider than 9:16, height decides
        {1920, 1080, 6.4f},  // a landscape window
    };
    // Placed away from the origin, so a conversion that forgot the camera's position would fail.
    Camera* cam = MakeCamera({1.f, 2.f, -10.f});
    for (const Shape& s : shapes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        Screen::SetSize(s.width, s.height);
        cam->SetOrthographicSize(FittedHalfHeight(s.width, s.height));
        EXPECT_NEAR(cam->orthographicSize(), s.halfHeight, 1e-4f);
        const float half = s.halfHeight;
        const float halfW = half * static_cast<float>(s.width) / static_cast<float>(s.height);
        // The field is 7.15 wide and must always fit, with 12.8 of height.
        EXPECT_GE(2 * halfW, 7.2f - 1e-3f);
        EXPECT_GE(2 * half, 12.8f - 1e-3f);

        Vec3 centre = cam->ScreenToWorldPoint({s.width / 2.f, s.height / 2.f, 0});
        EXPECT_NEAR(centre.x, 1.f, 1e-4f);
        EXPECT_NEAR(centre.y, 2.f, 1e-4f);
        EXPECT_NEAR(centre.z, -10.f, 1e-4f) << "depth 0 lies in the camera's plane";
        // Pixel (0, 0) is the bottom left corner and y grows upwards.
        Vec3 bottomLeft = cam->ScreenToWorldPoint({0, 0, 0});
        EXPECT_NEAR(bottomLeft.x, 1.f - halfW, 1e-3f);
        EXPECT_NEAR(bottomLeft.y, 2.f - half, 1e-3f);
        Vec3 topRight =
            cam->ScreenToWorldPoint({static_cast<float>(s.width), static_cast<float>(s.height), 0});
        EXPECT_NEAR(topRight.x, 1.f + halfW, 1e-3f);
        EXPECT_NEAR(topRight.y, 2.f + half, 1e-3f);

        Vec3 world{-2.5f, 4.25f, 0};
        Vec3 screen = cam->WorldToScreenPoint(world);
        // The depth from the first conversion has to be passed back in. With 0 in its place the
        // point would land in the camera's plane at z = -10 instead of at z = 0.
        Vec3 back = cam->ScreenToWorldPoint({screen.x, screen.y, screen.z});
        EXPECT_NEAR(back.x, world.x, 1e-3f);
        EXPECT_NEAR(back.y, world.y, 1e-3f);
        EXPECT_NEAR(back.z, world.z, 1e-3f);
    }
}

TEST_F(RenderCameraTest, MainIsTheTaggedCameraElseTheFirstEnabled) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* plain = MakeCamera({}, "Untagged");
    EXPECT_EQ(Camera::main(), plain);
    Camera* tagged = MakeCamera({}, "MainCamera");
    EXPECT_EQ(Camera::main(), tagged) << "the tagged camera wins over an older untagged one";
    tagged->node()->SetActive(false);
    EXPECT_EQ(Camera::main(), plain);
    plain->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Switched on again first, so that the missing main camera afterwards is due to the
    // destruction and not to an inactive node. The other camera is still disabled, and the frame
    // lets the destruction take effect.
    tagged->node()->SetActive(true);
    tagged->node()->Destroy();
    World::Get().RunFrame(1 / 60.f);
    EXPECT_EQ(Camera::main(), nullptr) << "a destroyed camera is forgotten";
}

TEST_F(RenderCameraTest, ResizeNotifiesOnlyOnRealChanges) {
    int calls = 0;
    Screen::onResize.Subscribe(this, [&] { ++calls; });
    Screen::SetSize(540, 960);  // the default already
    Screen::SetSize(600, 1000);
    Screen::SetSize(0, 0);  // a minimised window keeps the last size
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Screen::width(), 600);
    EXPECT_EQ(Screen::height(), 1000);
    Screen::SafeArea whole = Screen::safeArea();
    EXPECT_EQ(whole.width, 600.f);
    EXPECT_EQ(whole.height, 1000.f);
    // The handler refers to the local counter, so it must be removed before the test returns; a
    // later resize would otherwise write to a dead variable.
    Screen::onResize.Unsubscribe(this);
}

}  // namespace
