#pragma once
// A group setting over a subtree: alpha (multiplies every graphic's alpha below), interactable
// (buttons and toggles below act only when every group above them allows it) and blocks
// raycasts (graphics below take part in hit testing only when every group above allows it).
// A group with ignoreParentGroups stops the walk: groups above it do not count.
#include "platform/Behaviour.h"
#include "platform/MathTypes.h"

namespace platform {
class Node;
}

namespace platform::ui {

class CanvasGroup : public Behaviour {
public:
    float alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool v) { m_interactable = v; }
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { m_blocksRaycasts = v; }
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { m_ignoreParentGroups = v; }

    // The combined effect of the enabled groups on a node and its ancestors.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect Of(const Node* node);

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace platform::ui
