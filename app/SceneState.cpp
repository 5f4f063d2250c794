/*
 * Answers questions about the running game by searching the world's root nodes afresh on each
 * call, so no pointer is kept between calls. The scene name comes from roots that are not
 * persistent; the fade and popup answers come from a UIManager found on a persistent one. Without
 * a manager, those queries fall back to "NONE", an empty list, an empty string or nullptr.
 */
#include "SceneState.h"

#include "platform/Node.h"
#include "platform/World.h"
#include "shell/PopupBaseAnimation.h"
#include "shell/SceneBase.h"
#include "shell/SceneIntro.h"
#include "shell/SceneRegistry.h"
#include "shell/UIManager.h"

namespace app::SceneState {
namespace {
using platform::Node;

UIManager* FindManager() {
    for (const auto& root : platform::World::Get().roots())
        if (!root->IsDestroyed() && root->IsPersistent())
            if (auto* m = root->GetBehaviour<UIManager>()) return m;
    return nullptr;
}

}  // namespace

std::string CurrentSceneName() {
    for (const auto& root : platform::World::Get().roots()) {
        if (root->IsDestroyed() || root->IsPersistent()) continue;
        if (root->GetBehaviour<SceneBase>() || root->GetBehaviour<SceneIntro>()) return root->name();
    }
    return std::string(SceneRegistry::kSceneEmpty);
}

std::string FadeStateName() {
    UIManager* m = FindManager();
    // A missing manager counts as no fade, so the state is never read through a null pointer.
    switch (m ? m->sceneFadeState() : UIManager::FADE_STATE::NONE) {
        case UIManager::FADE_STATE::FADE_OUT:
            return "FADE_OUT";
        case UIManager::FADE_STATE::FADE_IN:
            return "FADE_IN";
        case UIManager::FADE_STATE::NONE:
            break;
    }
    return "NONE";
}

std::vector<std::string> OpenPopupNames() {
    std::vector<std::string> names;
    if (UIManager* m = FindManager())
        for (const auto& entry : m->openPopups())
            if (PopupBase* popup = entry.popupBase.get()) names.push_back(popup->node()->name());
    return names;
}

std::string TopPopupStateName() {
    UIManager* m = FindManager();
    PopupBase* top = m ? m->GetCurrentOpenPopup() : nullptr;
    if (!top) return {};
    auto* animated = dynamic_cast<PopupBaseAnimation*>(top);
    // A popup without the animation base has no opening or closing phase to report, so it counts
    // as fully open.
    if (!animated) return "OPEN_COMPLETE";
    switch (animated->popupState) {
        case POPUP_ANIMATION_STATE::OPEN_PLAYING_ANIMATION:
            return "OPEN_PLAYING_ANIMATION";
        case POPUP_ANIMATION_STATE::OPEN_COMPLETE:
            return "OPEN_COMPLETE";
        case POPUP_ANIMATION_STATE::CLOSE_PLAYING_ANIMATION:
            return "CLOSE_PLAYING_ANIMATION";
        case POPUP_ANIMATION_STATE::CLOSE_COMPLETE:
            return "CLOSE_COMPLETE";
    }
    return {};
}

// Searches the cached popups rather than the open ones, which is why a closed popup can still be
// found. Entries whose popup pointer is null are skipped.
Node* FindPopupNode(const std::string& className) {
    if (UIManager* m = FindManager())
        for (const auto& entry : m->cachedPopups())
            if (PopupBase* popup = entry.popupBase.get())
                if (popup->node()->name() == className) return popup->node();
    return nullptr;
}

}  // namespace app::SceneState
