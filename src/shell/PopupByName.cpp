/*
 * Opens, finds and closes popups by a name given as text, where UIManager::OpenPopup also needs
 * the class's type. Open takes that type from a cached popup whose node has the name, or else from
 * a trial instance of the template. FindOpen and Close compare node names in the manager's list of
 * open popups.
 */
#include "shell/PopupByName.h"

#include <map>
#include <optional>
#include <string>
#include <typeindex>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Templates.h"
#include "shell/UIManager.h"

namespace PopupByName {
namespace {
using platform::Node;

// The class behind each name, learned once.
std::map<std::string, std::type_index, std::less<>>& KnownTypes() {
    // std::less<> lets find take a string_view without building a string. A type_index has no
    // default constructor, so entries go in through emplace, not operator[].
    static std::map<std::string, std::type_index, std::less<>> types;
    return types;
}

// The popup class a template makes: built once under an inactive holder, so none of its
// behaviours wakes, and thrown away.
std::optional<std::type_index> ProbeTemplate(std::string_view className) {
    if (auto it = KnownTypes().find(className); it != KnownTypes().end()) return it->second;
    if (!platform::Templates::Has(className)) return std::nullopt;
    Node* holder = Node::Create("PopupProbe");
    holder->SetActive(false);
    std::optional<std::type_index> type;
    // typeid on the dereferenced pointer gives the actual popup class rather than PopupBase,
    // because the class is polymorphic.
    if (Node* made = platform::Templates::Instantiate(className, holder))
        if (PopupBase* popup = made->GetBehaviour<PopupBase>()) type = std::type_index(typeid(*popup));
    holder->Destroy();
    // A failed probe is not stored, so a template registered later under this name is still found.
    if (type) KnownTypes().emplace(std::string(className), *type);
    return type;
}

PopupBase* CachedNamed(std::string_view className) {
    for (const auto& entry : UIManager::Instance().cachedPopups())
        if (PopupBase* popup = entry.popupBase.get())
            if (popup->node()->name() == className) return popup;
    return nullptr;
}

}  // namespace

PopupBase* Open(std::string_view className, float backAlpha, bool isBackRaycastTarget, bool isBackSort) {
    UIManager& manager = UIManager::Instance();
    std::optional<std::type_index> type;
    // Asking the cache first saves building a trial instance, and works even when no template is
    // registered under the name.
    if (PopupBase* cached = CachedNamed(className))
        type = std::type_index(typeid(*cached));
    else
        type = ProbeTemplate(className);
    if (!type) {
        platform::Log::Error("No Resources = " + std::string(className));
        platform::Log::Error("Open Popup Fail");
        return nullptr;
    }
    return manager.OpenPopup(*type, className, backAlpha, isBackRaycastTarget, isBackSort);
}

PopupBase* FindOpen(std::string_view className) {
    for (const auto& entry : UIManager::Instance().openPopups())
        if (PopupBase* popup = entry.popupBase.get())
            if (popup->node()->name() == className) return popup;
    return nullptr;
}

// Goes directly to UIManager::ClosePopup; the popup's own Close, which plays the closing clip, is
// not called here.
void Close(std::string_view className) {
    if (PopupBase* popup = FindOpen(className))
        UIManager::Instance().ClosePopup(popup);
    else
        platform::Log::Error("No Popup");
}

}  // namespace PopupByName
