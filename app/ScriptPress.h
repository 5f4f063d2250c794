#pragma once
// Pressing interface buttons by node path, for the driver script.
//
// A path is a chain of node names separated by '/'. Its first name is a popup class, else a root
// of the loaded scene or of the app-lifetime objects; the rest is looked up below that node, as a
// path from it ("SceneLobby/Canvas/SafeArea/UILobbyBottom/m_btnPlay") or as the end of a path
// anywhere under it ("UIPopupSetting/m_btnLanguage": the first such node in hierarchy order).
// A path that starts with neither is looked up below every root of the loaded scene
// ("Canvas/SafeArea/UILobbyBottom/m_btnPlay"), else as the end of a node's path anywhere in the
// loaded scene ("UILobbyBottom/m_btnPlay", "m_btnPlay"; the first in hierarchy order).
#include <string>

namespace platform {
class Node;
}

namespace app::ScriptPress {

// The node at the path, or nullptr.
platform::Node* Find(const std::string& path);

struct PressResult {
    enum class Kind {
        Pressed,
        Unpressable,  // missing, hidden, not a button or toggle, not interactable
        Covered,      // something else takes a touch at its centre (a popup's backdrop, ...)
    };
    Kind kind = Kind::Pressed;
    std::string problem;  // empty when pressed
};

// Taps the button or toggle at the path as a finger would: at its centre, through the event
// system, so only what a player could touch there is pressed.
PressResult Press(const std::string& path);

// Clicks the button or toggle at the path even when something covers it (tests that reach a
// covered element on purpose). Empty on success; otherwise why it could not be clicked.
std::string PressThrough(const std::string& path);

// The node's names from its root down, joined by '/'.
std::string PathOf(const platform::Node* node);

}  // namespace app::ScriptPress
