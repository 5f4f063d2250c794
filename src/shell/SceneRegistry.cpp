/*
 * Keeps a map from scene name to builder and queues a scene change that runs the chosen builder,
 * followed by the caller's callback.
 */
#include "shell/SceneRegistry.h"

#include <map>

#include "platform/Log.h"
#include "platform/World.h"

namespace SceneRegistry {
namespace {

// The transparent comparator lets find and count take a string_view without making a string.
std::map<std::string, Builder, std::less<>>& Scenes() {
    static std::map<std::string, Builder, std::less<>> scenes{{std::string(kSceneEmpty), [] {}}};
    return scenes;
}

}  // namespace

void Register(std::string_view name, Builder build) {
    // Registering a known name replaces its builder.
    Scenes()[std::string(name)] = std::move(build);
}

bool Has(std::string_view name) {
    return Scenes().count(name) > 0;
}

bool Load(std::string_view name, std::function<void()> onLoaded) {
    auto it = Scenes().find(name);
    if (it == Scenes().end()) {
        platform::Log::Error("No Scene = " + std::string(name));
        return false;
    }
    // Copied, so replacing the entry before the queued change runs does not affect it.
    Builder build = it->second;
    platform::World::Get().RequestSceneChange([build = std::move(build), onLoaded = std::move(onLoaded)] {
        build();
        if (onLoaded) onLoaded();
    });
    return true;
}

}  // namespace SceneRegistry
