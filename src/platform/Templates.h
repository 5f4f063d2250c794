#pragma once
// Object templates: builder functions registered under a resource name ("GameBallItem",
// "UIPopupPause", "EffectBoom", ...). Instantiate builds a fresh object under the given parent;
// the builder wires everything before any behaviour of the new object wakes up (the build runs in
// a construction scope). An unknown name logs "No Resources = {name}" and yields nullptr.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Node;

namespace Templates {

using Builder = std::function<Node*(Node* parent)>;

void Register(std::string_view name, Builder builder);
bool Has(std::string_view name);
Node* Instantiate(std::string_view name, Node* parent = nullptr);
std::vector<std::string> Names();

}  // namespace Templates
}  // namespace platform
