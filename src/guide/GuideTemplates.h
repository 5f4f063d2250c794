#pragma once
// Builders of the aim guide's scene objects: the aiming line with its drawer and markers, and the
// tutorial hand on its own canvas. Both are made hidden; the round shows them.
#include "guide/UIGuideAim.h"

namespace platform {
class Node;
}
class BallDirectionLine;

namespace GuideTemplates {

// Drawing order of the line: over the bricks and balls it passes.
inline constexpr int kSortLine = 30;
// The hand's canvas: over the field and the touch area, under the round's screens.
inline constexpr int kSortHandCanvas = -50;

BallDirectionLine* CreateDirectionLine(platform::Node* parent);
UIGuideAim* CreateGuideAim(platform::Node* parent, UIGuideAim::AimLine aimLine);

}  // namespace GuideTemplates
