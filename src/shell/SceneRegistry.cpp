/*
 * Maps each scene name to its builder and class, and passes the chosen builder to the world's
 * scene change.
 */
#include "shell/SceneRegistry.h"

#include <map>

#include "platform/Log.h"
#include "platform/World.h"

namespace SceneRegistry {
namespace {

struct Scene {
    Builder build;
    std::type_index type = typeid(void);
};

// Built on first use, with the empty scene already in it. std::less<> lets a string_view be looked
// up without making a string.
std::map<std::string, Scene, std::less<>>& Scenes() {
    static std::map<std::string, Scene, std::less<>> scenes{{std::string(kSceneEmpty), Scene{[] {}}}};
    return scenes;
}

}  // namespace

void Register(std::string_view name, Builder build, std::type_index type) {
    Scenes()[std::string(name)] = Scene{std::move(build), type};
}

bool Has(std::string_view name) {
    return Scenes().count(name) > 0;
}

std::optional<std::type_index> TypeOf(std::string_view name) {
    auto it = Scenes().find(name);
    if (it == Scenes().end()) return std::nullopt;
    return it->second.type;
}

bool Load(std::string_view name, std::function<void()> onLoaded) {
    auto it = Scenes().find(name);
    if (it == Scenes().end()) {
        platform::Log::Error("No Scene = " + std::string(name));
        return false;
    }
    // Copied out of the map, because the change runs later and the name may be registered again
    // before then.
    Builder build = it->second.build;
    platform::World::Get().RequestSceneChange([build = std::move(build), onLoaded = std::move(onLoaded)] {
        build();
        if (onLoaded) onLoaded();
    });
    return true;
}

}  // namespace SceneRegistry
