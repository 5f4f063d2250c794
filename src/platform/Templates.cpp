/*
 * Keeps a process-wide table of named builder functions and runs one on request to create an
 * object under a parent node.
 */
#include "platform/Templates.h"

#include <map>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/World.h"

namespace platform::Templates {
namespace {
std::map<std::string, Builder, std::less<>>& Registry() {
    static std::map<std::string, Builder, std::less<>> registry;
    return registry;
}
}  // namespace

void Register(std::string_view name, Builder builder) {
    // Registering a name again replaces its earlier builder.
    Registry()[std::string(name)] = std::move(builder);
}

bool Has(std::string_view name) {
    return Registry().count(name) > 0;
}

Node* Instantiate(std::string_view name, Node* parent) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("No Resources = " + std::string(name));
        return nullptr;
    }
    // Must stay alive across the builder call; it ends after the result has been computed.
    World::ConstructionScope scope;
    return it->second(parent);
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    // The map is ordered, so names come out sorted.
    for (auto& [k, v] : Registry()) names.push_back(k);
    return names;
}

}  // namespace platform::Templates
