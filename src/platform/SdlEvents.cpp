/*
 * Maps each SDL event to at most one queued input event and drops the rest. Mouse positions arrive
 * in window points and touch positions as fractions of the window; both leave here as drawable
 * pixels with the origin at the bottom left. Nothing is acted on at this stage: events only join
 * Input's queue in arrival order, for the caller to process once it has drained SDL.
 */
#include "platform/SdlEvents.h"

#include "platform/Input.h"

namespace platform::SdlEvents {
namespace {

// The mouse is pointer 0; fingers are numbered from 1 so they never clash with it.
int64_t FingerPointer(SDL_FingerID id) {
    return static_cast<int64_t>(id) + 1;
}

Vec2 FromWindow(int x, int y, const Scale& s) {
    // The scale is applied before the flip, because the height is in drawable pixels: with a scale
    // of 2 and a height of 1920, a click at y = 10 becomes 1900.
    return {static_cast<float>(x) * s.x, static_cast<float>(s.drawableHeight) - static_cast<float>(y) * s.y};
}

// Touch positions come normalised to the window.
Vec2 FromTouch(float nx, float ny, const Scale& s) {
    // At 1080 x 1920, a touch at (0.5, 0.25) becomes (540, 1440).
    return {nx * static_cast<float>(s.drawableWidth), (1.f - ny) * static_cast<float>(s.drawableHeight)};
}

// Events without a position, such as focus changes, use the defaults: a zero position and pointer
// 0.
void Queue(Input::EventType type, Vec2 p = {}, int64_t pointer = 0) {
    Input::Queue({type, p, pointer});
}

}  // namespace

void Translate(const SDL_Event& e, const Scale& s) {
    using T = Input::EventType;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events that SDL makes from touches are dropped, as the finger events already
            // report them; letting both through would press twice for one tap.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            Queue(e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp,
                  FromWindow(e.button.x, e.button.y, s));
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            // Moves are queued whether or not a button is held.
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
            // Holding the key down sends repeats, and only the first press counts, so one long
            // press goes back a single step.
            if (e.key.repeat == 0 && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                Queue(T::BackKey);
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
                case SDL_WINDOWEVENT_CLOSE:
                    Queue(T::QuitRequest);
                    return;
                default:
                    return;
            }
        // Going to the background and coming back are reported as the same events as minimizing
        // and restoring a window.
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
