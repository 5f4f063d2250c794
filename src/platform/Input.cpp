/*
 * Collects input events in a queue and, on each ProcessQueued call, folds them into one
 * process-wide state and tells the listeners. Queue only stores an event, so the query functions
 * show nothing of it until the next ProcessQueued. Handle updates the state before it notifies, so
 * a listener that asks for the pointer or a key already sees the new value. Stored flags keep a
 * repeated pause or quit from being notified twice.
 */
#include "platform/Input.h"

#include <array>
#include <deque>

#include "platform/Camera.h"
#include "platform/ProcessState.h"

namespace platform::Input {
namespace {

// activePointer has a meaning only while pressed is true. The three ThisFrame flags last from one
// ProcessQueued to the next.
struct State {
    std::deque<InputEvent> queue;
    Vec2 position;
    bool pressed = false;
    int64_t activePointer = 0;
    bool downThisFrame = false;
    bool upThisFrame = false;
    bool backThisFrame = false;
    bool background = false;
    bool quitRequested = false;
    bool quitNotified = false;
    std::array<bool, static_cast<size_t>(Key::Count)> keys{};
    float stickX = 0;
};

State& S() {
    static State s;
    return s;
}

Vec3 ToWorld(Vec2 screen) {
    if (Camera* cam = Camera::main()) return cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {screen.x, screen.y, 0};
}

void SetBackground(bool background) {
    // Minimising can send both FocusLost and Minimized; only the first changes the flag, so
    // listeners hear of one pause. The same holds for the way back.
    if (S().background == background) return;
    S().background = background;
    onApplicationPause.Notify(background);
}

void Handle(const InputEvent& e) {
    State& s = S();
    switch (e.type) {
        case EventType::PointerDown:
            if (s.pressed) return;  // a second finger
            s.pressed = true;
            s.activePointer = e.pointerId;
            s.position = e.position;
            s.downThisFrame = true;
            onPointerDown.Notify(PointerEvent{e.pointerId, e.position, ToWorld(e.position)});
            break;
        case EventType::PointerMove:
            // While a pointer is down, moves of other pointers are dropped; with none down, a move
            // from any pointer updates the position without a drag notification.
            if (s.pressed && e.pointerId != s.activePointer) return;
            s.position = e.position;
            if (s.pressed) onPointerDrag.Notify(PointerEvent{e.pointerId, e.position, ToWorld(e.position)});
            break;
        case EventType::PointerUp:
            // Only the pointer that made the press can end it. A press and release in one batch
            // leave pressed false but both downThisFrame and upThisFrame true, so a quick tap is
            // not lost to code that polls.
            if (!s.pressed || e.pointerId != s.activePointer) return;
            s.pressed = false;
            s.position = e.position;
            s.upThisFrame = true;
            onPointerUp.Notify(PointerEvent{e.pointerId, e.position, ToWorld(e.position)});
            break;
        case EventType::BackKey:
            s.backThisFrame = true;
            onBackKey.Notify();
            break;
        case EventType::FocusLost:
        case EventType::Minimized:
            SetBackground(true);
            break;
        case EventType::FocusGained:
        case EventType::Restored:
            SetBackground(false);
            break;
        case EventType::QuitRequest:
            s.quitRequested = true;
            break;
        case EventType::KeyDown:
            s.keys[static_cast<size_t>(e.key)] = true;
            onKeyDown.Notify(e.key);
            break;
        case EventType::KeyUp:
            s.keys[static_cast<size_t>(e.key)] = false;
            break;
        case EventType::StickX:
            // The deflection travels in the event's position field; the pointer position stays as
            // it was.
            s.stickX = e.position.x;
            break;
    }
}

}  // namespace

ListenerList<const PointerEvent&> onPointerDown;
ListenerList<const PointerEvent&> onPointerDrag;
ListenerList<const PointerEvent&> onPointerUp;
ListenerList<> onBackKey;
ListenerList<Key> onKeyDown;
ListenerList<bool> onApplicationPause;
ListenerList<> onApplicationQuit;

void Queue(const InputEvent& event) {
    S().queue.push_back(event);
}

void ProcessQueued() {
    State& s = S();
    s.downThisFrame = s.upThisFrame = s.backThisFrame = false;
    // Listeners may queue more events (a scripted tap); those wait for the next frame.
    std::deque<InputEvent> batch;
    // Queue then appends to the emptied member, not to the deque being walked, whose iterators a
    // push_back would invalidate.
    batch.swap(s.queue);
    for (const InputEvent& e : batch) Handle(e);
}

Vec2 pointerPosition() {
    return S().position;
}
Vec3 pointerWorldPosition() {
    return ToWorld(S().position);
}
bool pointerPressed() {
    return S().pressed;
}
bool pointerDownThisFrame() {
    return S().downThisFrame;
}
bool pointerUpThisFrame() {
    return S().upThisFrame;
}
bool GetBackKeyDown() {
    return S().backThisFrame;
}
bool GetKey(Key key) {
    return S().keys[static_cast<size_t>(key)];
}
float stickX() {
    return S().stickX;
}
bool inBackground() {
    return S().background;
}
bool quitRequested() {
    return S().quitRequested;
}
void RequestQuit() {
    S().quitRequested = true;
}

void NotifyQuit() {
    if (S().quitNotified) return;
    // Set before notifying, so a listener that calls NotifyQuit itself does not start a second
    // round.
    S().quitNotified = true;
    onApplicationQuit.Notify();
}

void Reset() {
    // No listener is told: a held pointer or the background state simply ends here.
    S() = State{};
}

}  // namespace platform::Input

namespace {
// Emptied with the rest of the process-wide state.
[[maybe_unused]] const bool kResetRegistered = platform::ProcessState::Register(
    platform::ProcessState::Stage::Engine, "platform::Input", &platform::Input::Reset);
}  // namespace
