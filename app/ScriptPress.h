#pragma once
// Pressing interface buttons by node path, for the driver script.
//
// A path is a chain of node names separated by '/'. Its first name is a popup class
// ("UIPopupSetting/m_btnLanguage": from the popup's own node), else a root of the loaded scene or
// of the app-lifetime objects ("SceneLobby/Canvas/SafeArea/UILobbyBottom/m_btnPlay"), else the
// path is looked up below every root of the loaded scene ("Canvas/SafeArea/UILobbyBottom/m_btnPlay"),
// else it names the end of a node's path anywhere in the loaded scene ("UILobbyBottom/m_btnPlay",
// "m_btnPlay"; the first in hierarchy order).
#include <string>

namespace platform {
class Node;
}

namespace app::ScriptPress {

// The node at the path, or nullptr.
platform::Node* Find(const std::string& path);

// Clicks the button or toggle at the path as a tap would. Empty on success; otherwise why it
// could not be pressed (missing, hidden, not a button, not interactable).
std::string Press(const std::string& path);

}  // namespace app::ScriptPress
