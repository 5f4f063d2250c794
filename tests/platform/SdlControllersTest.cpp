// Game controllers through SDL: one plugged in while the game runs is opened, its buttons and
// stick arrive as the engine's keys and stick, and pulling it out closes it and lets the stick go.
// A virtual controller of SDL stands in for a real one.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/SdlControllers.h"
#include "platform/SdlEvents.h"

namespace {

using platform::Input::Key;

class SdlControllersTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Input::Reset();
        if (!platform::SdlControllers::Start()) GTEST_SKIP() << "no game controller subsystem here";
    }
    void TearDown() override {
        platform::SdlControllers::Stop();
        platform::Input::Reset();
    }
    // What the window backend does each frame: SDL's events through the translation, then the
    // engine's queue.
    static void Pump() {
        SDL_JoystickUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) platform::SdlEvents::Translate(e, {});
        platform::Input::ProcessQueued();
    }
};

TEST_F(SdlControllersTest, APluggedInControllerPlaysAndPullingItOutLetsGo) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    Pump();
    ASSERT_EQ(platform::SdlControllers::Count(), 1);

    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr);
    int keysDown = 0;
    platform::Input::onKeyDown.Subscribe(this, [&](Key) { ++keysDown; });
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    Pump();
    EXPECT_TRUE(platform::Input::GetKey(Key::Enter)) << "A is Enter";
    EXPECT_TRUE(platform::Input::GetKey(Key::Left)) << "the d-pad is the arrows";
    EXPECT_EQ(keysDown, 2);
    EXPECT_NEAR(platform::Input::stickX(), 1.f, 1e-3f);

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, 1);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 3000);  // inside the dead zone
    Pump();
    EXPECT_FALSE(platform::Input::GetKey(Key::Enter));
    EXPECT_TRUE(platform::Input::GetBackKeyDown()) << "B is the back key";
    EXPECT_EQ(platform::Input::stickX(), 0.f);

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    Pump();
    EXPECT_NEAR(platform::Input::stickX(), -1.f, 1e-3f);
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
    Pump();
    EXPECT_EQ(platform::SdlControllers::Count(), 0);
    EXPECT_EQ(platform::Input::stickX(), 0.f) << "a stick pulled out while deflected lets go";
    platform::Input::onKeyDown.Unsubscribe(this);
}

}  // namespace
