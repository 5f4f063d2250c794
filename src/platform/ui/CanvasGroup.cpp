/*
 * Combines the groups from a node upwards: alphas multiply, and a single refusal clears a flag for
 * everything below.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/Node.h"

namespace platform::ui {

CanvasGroup::Effect CanvasGroup::Of(const Node* node) {
    Effect e;
    for (const Node* n = node; n; n = n->parent()) {
        auto* g = n->GetBehaviour<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        e.alpha *= g->m_alpha;
        e.interactable = e.interactable && g->m_interactable;
        e.blocksRaycasts = e.blocksRaycasts && g->m_blocksRaycasts;
        // Tested after merging, so this group's own values still count.
        if (g->m_ignoreParentGroups) break;
    }
    return e;
}

}  // namespace platform::ui
