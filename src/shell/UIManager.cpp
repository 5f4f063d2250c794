/*
 * Tracks popups in two lists: a cache that gains a record when a popup class is first made, and an
 * open list whose last entry is the top. OpenPopup and ClosePopup change the open list and the
 * order of the nodes under the popup root together, and PlaceBackdrop relies on the two agreeing
 * when it works out the backdrop's position. Defocus and Focus address whatever is on top at that
 * moment, so the first runs before a change of the list and the second after it. Instance, Awake
 * and OnDestroy share one reference to the live manager.
 */
#include "shell/UIManager.h"

#include <algorithm>
#include <typeinfo>

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Screen.h"
#include "platform/Templates.h"
#include "platform/World.h"
#include "platform/ui/EventSystem.h"
#include "shell/PopupBaseAnimation.h"
#include "shell/UIButtonParticle.h"
#include "shell/UIPopupBack.h"

using platform::Node;
using platform::Log::Error;

namespace {

platform::Ref<UIManager>& Current() {
    static platform::Ref<UIManager> current;
    return current;
}

// Compares the object's actual class, so a popup derived from the wanted class does not match. The
// null test comes first because typeid on a dereferenced null pointer throws.
bool IsClass(const PopupBase* popup, std::type_index type) {
    return popup && std::type_index(typeid(*popup)) == type;
}

}  // namespace

UIManager& UIManager::Instance() {
    // The stored reference may still lead to a manager whose node is already destroyed, so both
    // are checked before it is reused.
    if (UIManager* m = Current().get(); m && !m->node()->IsDestroyed()) return *m;
    for (const auto& root : platform::World::Get().roots()) {
        if (root->IsDestroyed()) continue;
        if (auto* m = root->GetBehaviourInChildren<UIManager>(true)) {
            Current() = m;
            return *m;
        }
    }
    if (!platform::Templates::Has(kTemplateName))
        platform::Templates::Register(kTemplateName, &UIManager::BuildTemplate);
    Node* made = platform::Templates::Instantiate(kTemplateName);
    UIManager* m = made ? made->GetBehaviour<UIManager>() : nullptr;
    if (!m) {
        // A template registered under the name by someone else without a manager on its root:
        // fall back to the built-in one so the game can go on.
        Error("Template UIManager has no UIManager on its root; using the built-in one");
        // The unusable object is removed before the built-in one takes its place, so it does not
        // linger in the world.
        if (made) made->Destroy();
        made = BuildTemplate(nullptr);
        m = made->GetBehaviour<UIManager>();
    }
    made->SetLocalPosition({0, 0, 0});
    made->SetLocalRotationZ(0);
    made->SetLocalScale({1, 1, 1});
    // Awake stores the same reference; setting it here as well means the next call finds this
    // manager whether or not Awake has run.
    Current() = m;
    return *m;
}

int UIManager::DragThresholdPixels(float dpi) {
    // An inch is 2.54 cm, and the cast cuts off the fraction: 160 dpi gives 31.49, so 31 pixels.
    return static_cast<int>(0.5f * dpi / 2.54f);
}

void UIManager::Awake() {
    Current() = this;
    node()->DontDestroyOnLoad();
    if (m_btnParticle) m_btnParticle->node()->SetActive(false);
    // The interface's input lives as long as this manager: a drag starts 0.5 cm from the press.
    platform::ui::EventSystem::SetDragThreshold(DragThresholdPixels(platform::Screen::dpi()));
}

void UIManager::OnDestroy() {
    // Clears the reference only if it is still this manager's, since another one may have replaced
    // it in its own Awake.
    if (Current().get() == this) Current().reset();
}

void UIManager::LogNoPopup() {
    Error("No Popup");
}

PopupBase* UIManager::FindOpen(std::type_index type) const {
    for (const PopupData& d : m_listOpenPopup)
        if (IsClass(d.popupBase.get(), type)) return d.popupBase.get();
    return nullptr;
}

PopupBase* UIManager::GetCurrentOpenPopup() const {
    return m_listOpenPopup.empty() ? nullptr : m_listOpenPopup.back().popupBase.get();
}

void UIManager::Defocus() {
    if (PopupBase* top = GetCurrentOpenPopup())
        top->OnDefocus();
    else if (m_onDefocusScene)
        m_onDefocusScene();
}

void UIManager::Focus() {
    if (PopupBase* top = GetCurrentOpenPopup())
        top->OnFocus();
    else if (m_onFocusScene)
        m_onFocusScene();
}

PopupBase* UIManager::OpenPopup(std::type_index type, std::string_view className, float backAlpha,
                                bool isBackRaycastTarget, bool isBackSort) {
    // Runs while the old top is still last in the list, so that popup, or the scene when none is
    // open, hears of the loss. The new popup gets no OnFocus from here.
    Defocus();

    PopupBase* popup = nullptr;
    // A closed popup stays in the cache, so reopening its class returns the same object, with
    // whatever state it kept, instead of making a second one.
    for (const PopupData& d : m_listCachedPopup)
        if (IsClass(d.popupBase.get(), type)) {
            popup = d.popupBase.get();
            break;
        }
    if (!popup) {
        // A missing template logs "No Resources = <name>" in the template store.
        if (Node* made = platform::Templates::Instantiate(className, m_transRootPopup)) {
            made->SetLocalPosition({0, 0, 0});
            made->SetLocalScale({1, 1, 1});
            PopupBase* base = made->GetBehaviour<PopupBase>();
            // The root must carry exactly the requested class, because the template form of
            // OpenPopup casts the result to T without a further check.
            if (IsClass(base, type)) {
                popup = base;
                m_listCachedPopup.push_back(
                    PopupData{true, popup, backAlpha, isBackRaycastTarget, isBackSort});
            } else {
                Error("Template " + std::string(className) + " has no popup of that class on its root");
                made->Destroy();
            }
        }
    }
    if (!popup) {
        Error("Open Popup Fail");
        return nullptr;
    }

    // Holds this call's backdrop settings. The cached record keeps those of the first opening, but
    // PlaceBackdrop reads the open list, so the latest call counts.
    PopupData entry{true, popup, backAlpha, isBackRaycastTarget, isBackSort};
    popup->node()->SetActive(true);
    popup->node()->SetAsLastSibling();
    // Removing an existing entry first keeps each popup in the list once: with A, B and C open,
    // opening A again gives B, C, A. SetAsLastSibling makes the same move among the nodes.
    std::erase_if(m_listOpenPopup, [popup](const PopupData& d) { return d.popupBase.get() == popup; });
    m_listOpenPopup.push_back(entry);
    PlaceBackdrop();
    return popup;
}

void UIManager::ClosePopup(PopupBase* popup) {
    if (!popup) return;
    Defocus();
    popup->node()->SetActive(false);
    // Moves the closed node beneath all open ones, an order that PlaceBackdrop's index depends on.
    popup->node()->SetAsFirstSibling();
    auto it = std::find_if(m_listOpenPopup.begin(), m_listOpenPopup.end(),
                           [popup](const PopupData& d) { return d.popupBase.get() == popup; });
    if (it == m_listOpenPopup.end())
        Error(
            platform::Log::Format("Remove Popup Fail(Not In OpenPopupList) : {0}", {popup->node()->name()}));
    else
        m_listOpenPopup.erase(it);
    // Comes after the entry is erased, so the popup now on top, or the scene, gets the focus. The
    // backdrop is placed last and so takes in any popup opened by that handler.
    Focus();
    PlaceBackdrop();
}

void UIManager::CloseAllPopup() {
    // From the top down, over a copy: closing changes the list.
    std::vector<PopupData> open = m_listOpenPopup;
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        PopupBase* popup = it->popupBase.get();
        if (!popup) continue;
        // Popups derived from PopupBaseAnimation are closed through their own Close; the others
        // are closed at once here.
        if (auto* animated = dynamic_cast<PopupBaseAnimation*>(popup))
            animated->Close();
        else
            ClosePopup(popup);
    }
}

// Searches from the top for the first popup that wants the backdrop, counting the steps in
// fromTop. With five cached popups, three of them open and the middle one chosen, fromTop is 2 and
// the index 5 - 2 = 3: two closed popups and the lowest open one lie beneath the backdrop. If none
// wants it, the backdrop is hidden.
void UIManager::PlaceBackdrop() {
    if (!m_popupBack) return;
    int fromTop = 0;
    const PopupData* sorted = nullptr;
    for (auto it = m_listOpenPopup.rbegin(); it != m_listOpenPopup.rend(); ++it) {
        ++fromTop;
        if (it->isBackSort) {
            sorted = &*it;
            break;
        }
    }
    Node* back = m_popupBack->node();
    if (!sorted) {
        back->SetActive(false);
        return;
    }
    back->SetActive(true);
    m_popupBack->SetBack(sorted->backAlpha, sorted->isBackRaycastTarget);
    // Every cached popup is a child of the popup root, closed ones first and open ones in
    // opening order, so this index is directly beneath that popup.
    back->SetSiblingIndex(static_cast<int>(m_listCachedPopup.size()) - fromTop);
}

bool UIManager::AndroidBackKey() {
    if (PopupBase* top = GetCurrentOpenPopup()) {
        top->AndroidBackKey();
        return true;
    }
    if (!m_onBackKeyScene) return false;
    // During a scene fade the key is swallowed: the handler is not called, yet the result is still
    // true.
    if (m_sceneFadeState == FADE_STATE::NONE) m_onBackKeyScene();
    return true;
}

// Replaces all four handlers at once, so an empty argument removes the one set before.
void UIManager::SetActionOpenSceneComplete(std::function<void()> onCompleteOpenScene,
                                           std::function<void()> onBackKeyScene,
                                           std::function<void()> onFocusScene,
                                           std::function<void()> onDefocusScene) {
    m_onCompleteOpenScene = std::move(onCompleteOpenScene);
    m_onBackKeyScene = std::move(onBackKeyScene);
    m_onFocusScene = std::move(onFocusScene);
    m_onDefocusScene = std::move(onDefocusScene);
}

void UIManager::ShowButtonParticle(platform::Vec3 worldPosi) {
    if (m_btnParticle) m_btnParticle->ShowParticle(worldPosi);
}

std::optional<std::type_index> UIManager::GetCurrentScene() const {
    if (listOpenScene.empty()) return std::nullopt;
    return listOpenScene.back();
}
