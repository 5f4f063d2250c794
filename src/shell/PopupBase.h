#pragma once
// The base of every popup, and what makes a class a popup the manager can open.
//
// A popup class names its template with a static ClassName() (the resource name, equal to the
// class's name) and usually builds it with a static BuildTemplate(parent); the manager registers
// that builder under the class name the first time the popup is opened:
//
//   class UIPopupPause : public PopupBaseAnimation {
//   public:
//       static constexpr std::string_view ClassName() { return "UIPopupPause"; }
//       static platform::Node* BuildTemplate(platform::Node* parent);
//       ...
//   };
//
// A class without BuildTemplate is found through whatever was registered under its name with
// platform::Templates (a missing one makes OpenPopup fail with "No Resources = <name>").
#include <concepts>
#include <string_view>

#include "platform/Behaviour.h"
#include "platform/Templates.h"

namespace platform {
class Node;
}

class PopupBase : public platform::Behaviour {
public:
    // The back key while this popup is on top.
    virtual void AndroidBackKey() {}
    // Wire and unwire the popup's buttons.
    virtual void AddButtonEvent() {}
    virtual void RemoveButtonEvent() {}
    // Another popup closed and left this one on top / opened over this one.
    virtual void OnFocus() {}
    virtual void OnDefocus() {}
};

template <class T>
concept PopupClass = std::derived_from<T, PopupBase> && requires {
    { T::ClassName() } -> std::convertible_to<std::string_view>;
};

template <class T>
concept PopupWithTemplate = PopupClass<T> && requires(platform::Node* parent) {
    { T::BuildTemplate(parent) } -> std::convertible_to<platform::Node*>;
};

// Registers T's template builder under its class name unless something is registered there.
template <PopupClass T>
void EnsurePopupTemplate() {
    if constexpr (PopupWithTemplate<T>) {
        if (!platform::Templates::Has(T::ClassName()))
            platform::Templates::Register(T::ClassName(), &T::BuildTemplate);
    }
}
