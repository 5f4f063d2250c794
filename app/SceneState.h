#pragma once
// What the driver reads of the scene and the popup manager, without making anything: a dump
// taken before the manager exists reports no popups.
#include <string>
#include <vector>

namespace platform {
class Node;
}

namespace app::SceneState {

// The class name of the loaded scene's root ("SceneIntro", "SceneLobby", ...), "SceneEmpty"
// while no scene root is loaded (in the middle of a scene change).
std::string CurrentSceneName();
// "NONE", "FADE_OUT" or "FADE_IN".
std::string FadeStateName();
// Class names of the open popups, bottom to top.
std::vector<std::string> OpenPopupNames();
// The top popup's animation state by name, "" when no popup is open.
std::string TopPopupStateName();
// The node of the popup of that class, once it has been made (open or not); nullptr otherwise.
platform::Node* FindPopupNode(const std::string& className);

}  // namespace app::SceneState
