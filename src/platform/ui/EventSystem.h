#pragma once
// Routes the tracked pointer to interface elements.
//
// Hit testing runs from the top of the drawing order down (canvas sorting order, then hierarchy
// order, the last drawn first) and stops at the first graphic that takes the point: a full-screen
// backdrop that is a raycast target swallows every touch below it.
//
// A press goes to the pointer-down handler above the hit (else the click handler). Moving more
// than the drag threshold from the press point starts a drag on the drag handler above the hit;
// when that is another handler than the pressed one (a list cell's button inside a scroll view),
// the press is cancelled: the pressed handler gets its pointer-up and no click follows. A release
// sends pointer-up to the pressed handler, a click when the release is over that same handler,
// and the end of a drag.
//
// It listens to the platform input once installed (canvases install it when they wake), so
// scripted input in tests and headless runs reaches the interface the same way.
#include <vector>

#include "platform/MathTypes.h"
#include "platform/ui/PointerEvents.h"

namespace platform::ui {

class Graphic;

namespace EventSystem {

// Subscribes to the platform input (once per process).
void Install();

// Drag threshold in screen pixels (default 10).
void SetDragThreshold(int pixels);
int dragThreshold();

// Graphics that take the point, topmost first.
std::vector<Graphic*> RaycastAll(Vec2 screen);
// The topmost graphic that takes the point, or nullptr.
Graphic* RaycastTop(Vec2 screen);

// A tap at the point: a press and a release there, handled at once as a touch would be (the
// driver's press). Does nothing while a touch is held.
void Tap(Vec2 screen);

// A press is in progress on the interface, and what it is on.
bool IsPressing();
Node* currentPress();

// Forgets the press in progress (tests; a scene change keeps it and lets Refs expire).
void Reset();

}  // namespace EventSystem
}  // namespace platform::ui
