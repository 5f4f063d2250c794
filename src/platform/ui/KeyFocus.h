#pragma once
// Moving through the interface by keys: the buttons and toggles a finger could press now (shown,
// interactable, and on top at their centre, so nothing under an open popup), taken in reading
// order: rows from the top of the screen down, and in a row from left to right, or from right
// to left for a right-to-left language. One of them holds the focus and wears a ring (an image
// of the given sprite just outside its edge); pressing it taps its centre as a finger would.
//
// The focus is kept by a weak reference: when its element is hidden, covered or destroyed the
// next move starts again from the first element.
#include <string>
#include <vector>

namespace platform {
class Node;
}

namespace platform::ui::KeyFocus {

// Every element that could be pressed now, in reading order.
std::vector<platform::Node*> Reachable(bool rightToLeft);
// The focused element's node, or nullptr when nothing is focused or it can no longer be pressed.
platform::Node* Focused();
// One step forward (+1) or back (-1) in reading order; from no focus, the first (or the last).
void Move(int step, bool rightToLeft);
// Taps the focused element; false when nothing is focused.
bool PressFocused();
// Taps an element as a finger would, if one could press it now; false otherwise.
bool Tap(platform::Node* node);
// Drops the focus and its ring once its element can no longer be pressed (covered by a popup,
// hidden); called every frame.
void Refresh();
// Drops the focus and its ring.
void Clear();
// The ring's look: a nine-sliced sprite with this border, grown by `margin` canvas units past the edge.
void SetRingSprite(std::string path, float border, float margin);

}  // namespace platform::ui::KeyFocus
