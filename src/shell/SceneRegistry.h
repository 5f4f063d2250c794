#pragma once
// The loadable scenes by name, and loading one through the engine's scene change.
//
// A scene is a builder that makes the scene's root objects. A scene class names its scene with a
// static SceneName() and usually builds it with a static BuildScene(); UIManager::SetScene<T>
// registers that builder under the name the first time it is asked for the scene:
//
//   class SceneLobby : public SceneBase {
//   public:
//       static constexpr std::string_view SceneName() { return "SceneLobby"; }
//       static void BuildScene();  // makes the lobby's roots, one of them carrying SceneLobby
//   };
//
// "SceneEmpty" (nothing in it) is always there: every scene change passes through it.
//
// A scene of a higher layer (the game scene stands with the round) is registered by its module at
// start-up; the scenes below it then change to it by name (UIManager::SetSceneByName).
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace SceneRegistry {

inline constexpr std::string_view kSceneEmpty = "SceneEmpty";

using Builder = std::function<void()>;

// Registers (or replaces) the builder of the named scene, and the scene class it makes.
void Register(std::string_view name, Builder build, std::type_index type = typeid(void));
bool Has(std::string_view name);
// The class registered with the named scene, if any.
std::optional<std::type_index> TypeOf(std::string_view name);
// Asks the engine to replace the current scene (every object that does not survive scene
// loads) by the named one at the end of this frame; onLoaded runs right after it was built.
// False, with an error naming the scene, when there is no such scene.
bool Load(std::string_view name, std::function<void()> onLoaded = {});

}  // namespace SceneRegistry

template <class T>
concept SceneClass = requires {
    { T::SceneName() } -> std::convertible_to<std::string_view>;
};

template <class T>
concept SceneWithBuilder = SceneClass<T> && requires {
    T::BuildScene();
};

template <SceneClass T>
void EnsureSceneRegistered() {
    if constexpr (SceneWithBuilder<T>) {
        if (!SceneRegistry::Has(T::SceneName()))
            SceneRegistry::Register(
                T::SceneName(), [] { T::BuildScene(); }, typeid(T));
    }
}
