#include "ScriptPress.h"

#include <variant>

#include "SceneState.h"
#include "platform/Node.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace app::ScriptPress {
namespace {
using namespace platform;

// True when the node's own name and its ancestors' names end with the path's names.
bool EndsWith(const Node* node, std::string_view path) {
    while (!path.empty()) {
        size_t slash = path.rfind('/');
        std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!node || node->name() != last) return false;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
        node = node->parent();
    }
    return true;
}

// The first node, in hierarchy order, whose path ends with the given names.
Node* FindSuffix(Node* from, std::string_view path) {
    if (EndsWith(from, path)) return from;
    for (int i = 0; i < from->childCount(); ++i)
        if (Node* found = FindSuffix(from->GetChild(i), path)) return found;
    return nullptr;
}

// Below a popup's or a root's node: the node at that relative path, else the first node under it
// (in hierarchy order) whose path ends with those names.
Node* Below(Node* from, std::string_view rest) {
    if (rest.empty()) return from;
    if (Node* exact = from->Find(rest)) return exact;
    for (int i = 0; i < from->childCount(); ++i)
        if (Node* found = FindSuffix(from->GetChild(i), rest)) return found;
    return nullptr;
}

}  // namespace

Node* Find(const std::string& path) {
    if (path.empty()) return nullptr;
    std::string_view p(path);
    while (!p.empty() && p.front() == '/') p.remove_prefix(1);
    size_t slash = p.find('/');
    std::string_view head = p.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : p.substr(slash + 1);

    if (Node* popup = SceneState::FindPopupNode(std::string(head))) return Below(popup, rest);
    const auto& roots = World::Get().roots();
    for (const auto& root : roots)
        if (!root->IsDestroyed() && root->name() == head) return Below(root.get(), rest);
    for (const auto& root : roots)
        if (!root->IsDestroyed() && !root->IsPersistent())
            if (Node* found = root->Find(p)) return found;
    for (const auto& root : roots)
        if (!root->IsDestroyed() && !root->IsPersistent())
            if (Node* found = FindSuffix(root.get(), p)) return found;
    return nullptr;
}

std::string PathOf(const Node* node) {
    std::string path;
    for (; node; node = node->parent()) path = node->name() + (path.empty() ? "" : "/" + path);
    return path;
}

namespace {

struct Target {
    Node* node = nullptr;
    ui::Selectable* selectable = nullptr;
    Vec2 centre;
};

// The button or toggle at the path, or why there is none to press.
std::variant<Target, std::string> Resolve(const std::string& path) {
    Node* node = Find(path);
    if (!node || node->IsDestroyed()) return "no node at " + path;
    if (!node->activeInHierarchy()) return path + " is hidden";
    auto* button = node->GetBehaviour<ui::Button>();
    auto* toggle = node->GetBehaviour<ui::Toggle>();
    ui::Selectable* selectable = button ? static_cast<ui::Selectable*>(button) : toggle;
    if (!selectable) return path + " is neither a button nor a toggle";
    if (!selectable->enabled() || !selectable->IsInteractable()) return path + " is not interactable";
    Target t{node, selectable, {}};
    if (auto* rect = ui::RectTransform::Of(node)) t.centre = rect->ScreenBounds().Center();
    return t;
}

}  // namespace

PressResult Press(const std::string& path) {
    auto resolved = Resolve(path);
    if (auto* problem = std::get_if<std::string>(&resolved))
        return {PressResult::Kind::Unpressable, *problem};
    const Target& t = std::get<Target>(resolved);
    // What a finger at the button's centre would touch: the topmost graphic that takes the point.
    ui::Graphic* top = ui::EventSystem::RaycastTop(t.centre);
    Node* hit = top ? top->node() : nullptr;
    if (!hit) return {PressResult::Kind::Covered, path + " takes no touch at its centre"};
    if (hit != t.node && !hit->IsChildOf(t.node))
        return {PressResult::Kind::Covered, path + " is covered by " + PathOf(hit)};
    ui::EventSystem::Tap(t.centre);
    return {};
}

std::string PressThrough(const std::string& path) {
    auto resolved = Resolve(path);
    if (auto* problem = std::get_if<std::string>(&resolved)) return *problem;
    const Target& t = std::get<Target>(resolved);
    // A click handed to the element itself, whatever lies over it.
    ui::PointerEventData data;
    data.position = data.pressPosition = t.centre;
    data.eligibleForClick = true;
    data.hit = t.node;
    data.pointerPress = t.node;
    if (auto* button = t.node->GetBehaviour<ui::Button>())
        button->OnPointerClick(data);
    else if (auto* toggle = t.node->GetBehaviour<ui::Toggle>())
        toggle->OnPointerClick(data);
    return {};
}

}  // namespace app::ScriptPress
