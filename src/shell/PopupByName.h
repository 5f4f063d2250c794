#pragma once
// Popups by class name, for callers that cannot name the class in code: screens that open
// popups of other modules (the lobby's buttons, the round's continue and result screens). They
// go through the popup manager like OpenPopup<T>; the class is found from the template
// registered under the name (platform::Templates), so a popup whose module registered nothing
// fails the way a missing template does ("No Resources = <name>", "Open Popup Fail") and the
// caller's screen goes on.
#include <string_view>

class PopupBase;

namespace PopupByName {

// Opens (or raises) the popup of that class; nullptr when it could not be made.
PopupBase* Open(std::string_view className, float backAlpha = 0.9f, bool isBackRaycastTarget = true,
                bool isBackSort = true);
// The open popup of that class, or nullptr.
PopupBase* FindOpen(std::string_view className);
// Closes it when it is open; logs "No Popup" otherwise.
void Close(std::string_view className);

}  // namespace PopupByName
