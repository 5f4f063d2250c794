/*
 * Maps SDL's window, pointer, keyboard and controller events onto the engine's input queue.
 * Translate takes one event at a time and picks its path by type: positions become drawable pixels
 * with the origin at the bottom left, keys and buttons are looked up as engine keys, and
 * controller arrivals and removals pass on to SdlControllers. Nothing is kept here between calls;
 * the event and the scale carry what is needed.
 */
#include "platform/SdlEvents.h"

#include <optional>

#include "platform/Input.h"
#include "platform/SdlControllers.h"

namespace platform::SdlEvents {
namespace {

// The mouse is pointer 0; fingers are numbered from 1 so they never clash with it.
int64_t FingerPointer(SDL_FingerID id) {
    return static_cast<int64_t>(id) + 1;
}

// At twice the density a 540 by 960 window has a 1080 by 1920 drawable, so the point (100, 200)
// becomes (200, 1520).
Vec2 FromWindow(int x, int y, const Scale& s) {
    return {static_cast<float>(x) * s.x, static_cast<float>(s.drawableHeight) - static_cast<float>(y) * s.y};
}

// Touch positions come normalised to the window.
Vec2 FromTouch(float nx, float ny, const Scale& s) {
    // On a 1080 by 1920 drawable, (0.25, 0.25) becomes (270, 1440).
    return {nx * static_cast<float>(s.drawableWidth), (1.f - ny) * static_cast<float>(s.drawableHeight)};
}

// Events without a position, such as focus changes, leave the point and pointer at their defaults.
void Queue(Input::EventType type, Vec2 p = {}, int64_t pointer = 0) {
    Input::Queue({type, p, pointer});
}

// Looks up the keycode, which follows the keyboard layout, so R is the key that types r wherever
// it sits. Keys not listed give nothing and Translate drops them.
std::optional<Input::Key> KeyOf(SDL_Keycode sym) {
    using K = Input::Key;
    switch (sym) {
        case SDLK_LEFT:
            return K::Left;
        case SDLK_RIGHT:
            return K::Right;
        case SDLK_UP:
            return K::Up;
        case SDLK_DOWN:
            return K::Down;
        case SDLK_TAB:
            return K::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return K::Enter;
        case SDLK_SPACE:
            return K::Space;
        case SDLK_r:
            return K::R;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return K::Shift;
        default:
            return std::nullopt;
    }
}

// A controller's buttons as keys; B is the back key and handled apart.
std::optional<Input::Key> KeyOf(SDL_GameControllerButton button) {
    using K = Input::Key;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return K::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return K::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return K::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return K::Down;
        case SDL_CONTROLLER_BUTTON_A:
            return K::Enter;
        case SDL_CONTROLLER_BUTTON_Y:
            return K::R;
        default:
            return std::nullopt;
    }
}

// Deflections inside the dead zone read as none; beyond it the range starts again from zero.
float StickValue(Sint16 raw) {
    constexpr float kDeadZone = 0.2f;
    float v = static_cast<float>(raw) / 32767.f;
    if (v > 1.f) v = 1.f;
    // The lowest raw value, -32768, divides to slightly less than -1, so this bound is reached in
    // practice.
    if (v < -1.f) v = -1.f;
    if (v > -kDeadZone && v < kDeadZone) return 0.f;
    // Rescaling avoids a jump at the edge of the dead zone: 0.2 gives 0, 0.6 gives (0.6 - 0.2) /
    // 0.8 = 0.5, and 1 still gives 1.
    return (v > 0 ? v - kDeadZone : v + kDeadZone) / (1.f - kDeadZone);
}

}  // namespace

void Translate(const SDL_Event& e, const Scale& s) {
    using T = Input::EventType;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events that SDL makes up from touches are dropped, or one tap would count as
            // both finger and mouse.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            Queue(e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp,
                  FromWindow(e.button.x, e.button.y, s));
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            Queue(T::PointerMove, FromWindow(e.motion.x, e.motion.y, s));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            T type = e.type == SDL_FINGERDOWN ? T::PointerDown
                     : e.type == SDL_FINGERUP ? T::PointerUp
                                              : T::PointerMove;
            Queue(type, FromTouch(e.tfinger.x, e.tfinger.y, s), FingerPointer(e.tfinger.fingerId));
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat != 0) return;  // a held key is tracked, not repeated
            const bool down = e.type == SDL_KEYDOWN;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                // Going back happens on the press; the release is swallowed, since no key state is
                // tracked for it.
                if (down) Queue(T::BackKey);
                return;
            }
            if (auto key = KeyOf(e.key.keysym.sym)) Input::QueueKey(*key, down);
            return;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            const auto button = static_cast<SDL_GameControllerButton>(e.cbutton.button);
            if (button == SDL_CONTROLLER_BUTTON_B) {
                if (down) Queue(T::BackKey);
                return;
            }
            if (auto key = KeyOf(button)) Input::QueueKey(*key, down);
            return;
        }
        case SDL_CONTROLLERAXISMOTION:
            // A stick returning to the dead zone queues 0, which is what ends the movement. Other
            // axes are ignored.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) Input::QueueStickX(StickValue(e.caxis.value));
            return;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            SdlControllers::OnDeviceEvent(e);
            return;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Queue(T::FocusLost);
                    return;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Queue(T::FocusGained);
                    return;
                case SDL_WINDOWEVENT_MINIMIZED:
                    Queue(T::Minimized);
                    return;
                case SDL_WINDOWEVENT_RESTORED:
                    Queue(T::Restored);
                    return;
                // Closing the last window normally makes SDL send SDL_QUIT as well, so one close
                // can queue two quit requests.
                case SDL_WINDOWEVENT_CLOSE:
                    Queue(T::QuitRequest);
                    return;
                default:
                    return;
            }
        // The mobile life cycle maps to the same events as minimising and restoring a desktop
        // window.
        case SDL_APP_WILLENTERBACKGROUND:
            Queue(T::Minimized);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            Queue(T::Restored);
            return;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            Queue(T::QuitRequest);
            return;
        default:
            return;
    }
}

}  // namespace platform::SdlEvents
