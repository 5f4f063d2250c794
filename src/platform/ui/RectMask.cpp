/*
 * Walks from a node up to the root and narrows one clip by the screen bounds of each enabled mask
 * on the way.
 */
#include "platform/ui/RectMask.h"

#include <algorithm>

#include "platform/Node.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

std::optional<DrawRect> RectMask::ClipOf(const Node* node) {
    std::optional<DrawRect> clip;
    for (const Node* n = node; n; n = n->parent()) {
        auto* mask = n->GetBehaviour<RectMask>();
        if (!mask || !mask->enabled()) continue;
        auto* rt = RectTransform::Of(n);
        if (!rt) continue;
        DrawRect r = rt->ScreenBounds();
        if (!clip) {
            clip = r;
        } else {
            // Masks that do not overlap leave min above max: spans 0 to 100 and 150 to 200 give
            // min 150, max 100.
            clip->min = {std::max(clip->min.x, r.min.x), std::max(clip->min.y, r.min.y)};
            clip->max = {std::min(clip->max.x, r.max.x), std::min(clip->max.y, r.max.y)};
        }
    }
    return clip;
}

}  // namespace platform::ui
