#pragma once
// Player input and application events, in one queue. The backends turn window-system events
// into InputEvents and Queue them; scripted runs and tests Queue the same events. The queue is
// handled at the start of each frame (the backend's PollInput), so state and notifications are
// the same whichever way an event came in.
//
// One pointer is tracked (the mouse's left button or the first finger); further fingers are
// ignored until it lifts. Positions are screen pixels with the origin at the bottom-left; each
// pointer notification also carries the point in the world, converted through the main camera
// at depth 0 (without a camera the world point is the screen point).
//
// Keys: the keyboard's and a game controller's buttons as the engine's own key names (a
// controller's d-pad is the arrows, A is Enter, Y is R, B is the back key); the controller's left
// stick gives its sideways deflection. Keys down are tracked until their release.
//
// Application events: losing focus or being minimised sends the game to the background
// (onApplicationPause(true), once); gaining focus or being restored brings it back
// (onApplicationPause(false), once). Closing the window, or RequestQuit(), asks the app to quit;
// the app loop ends the run and then calls NotifyQuit().
#include <cstdint>

#include "platform/ListenerList.h"
#include "platform/MathTypes.h"

namespace platform::Input {

enum class EventType {
    PointerDown,
    PointerMove,
    PointerUp,
    BackKey,  // Escape, or the system back button
    FocusLost,
    FocusGained,
    Minimized,
    Restored,
    QuitRequest,  // the window was closed
    KeyDown,
    KeyUp,
    StickX,  // position.x: the stick's sideways deflection, -1..1
};

enum class Key { Left, Right, Up, Down, Tab, Enter, Space, R, Shift, Count };

struct InputEvent {
    EventType type = EventType::PointerMove;
    Vec2 position;          // pointer events: screen pixels, origin bottom-left
    int64_t pointerId = 0;  // the mouse is 0; fingers carry their own id
    Key key = Key::Enter;   // key events
};

struct PointerEvent {
    int64_t pointerId = 0;
    Vec2 screenPosition;
    Vec3 worldPosition;
};

void Queue(const InputEvent& event);
// Handles every queued event, in order. Called by the backends at the start of a frame; it
// also clears the per-frame flags of the previous frame.
void ProcessQueued();

// Shorthands for scripted input.
inline void QueuePointerDown(Vec2 screen) {
    Queue({EventType::PointerDown, screen, 0});
}
inline void QueuePointerMove(Vec2 screen) {
    Queue({EventType::PointerMove, screen, 0});
}
inline void QueuePointerUp(Vec2 screen) {
    Queue({EventType::PointerUp, screen, 0});
}
inline void QueueBackKey() {
    Queue({EventType::BackKey, {}, 0});
}
inline void QueueKey(Key key, bool down) {
    Queue({down ? EventType::KeyDown : EventType::KeyUp, {}, 0, key});
}
inline void QueueStickX(float x) {
    Queue({EventType::StickX, {x, 0}, 0});
}

// State after this frame's events.
Vec2 pointerPosition();       // screen pixels; the last known position
Vec3 pointerWorldPosition();  // through the main camera now, at depth 0
bool pointerPressed();
bool pointerDownThisFrame();
bool pointerUpThisFrame();
bool GetBackKeyDown();  // the back key went down this frame
bool GetKey(Key key);   // held down
float stickX();         // the last sideways deflection of a controller's stick, -1..1
bool inBackground();
bool quitRequested();

// The game asks to quit (the exit popup's yes).
void RequestQuit();

extern ListenerList<const PointerEvent&> onPointerDown;
extern ListenerList<const PointerEvent&> onPointerDrag;  // the pressed pointer moved
extern ListenerList<const PointerEvent&> onPointerUp;
extern ListenerList<> onBackKey;
extern ListenerList<Key> onKeyDown;
extern ListenerList<bool> onApplicationPause;  // true = going to the background
extern ListenerList<> onApplicationQuit;

// Called once by the app loop when the run ends, whatever ended it.
void NotifyQuit();

// Empties the queue and the state; listeners are kept (they belong to their subscribers).
void Reset();

}  // namespace platform::Input
