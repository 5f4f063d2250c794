// Scene changes of the popup manager: through the empty scene, with a cut to black and a fade-in
// on real time, or without fade.
#include <memory>

#include "platform/Log.h"
#include "platform/Sprite.h"
#include "shell/UIFadeOutIn.h"
#include "shell/UIManager.h"

using platform::NextFrame;
using platform::Routine;
using platform::WaitUntil;

namespace {

// The cut to black at the start of a faded change.
constexpr float kCutSeconds = 0.000001f;

// Loads a scene; the wait ends once it was built. The flag is shared: the loader's callback may
// come after a stopped routine's frame is gone.
//
// Hazard: the wait is a named object. GCC 12 destroys a capturing lambda written inside a
// co_await expression twice (co_await WaitUntil([flag] {...}) frees the flag early).
platform::Wait LoadScene(std::string_view name) {
    auto loaded = std::make_shared<bool>(false);
    if (!SceneRegistry::Load(name, [loaded] { *loaded = true; })) *loaded = true;
    return WaitUntil([loaded] { return *loaded; });
}

}  // namespace

void UIManager::StartSceneChange(std::type_index type, std::string_view sceneName, bool withFade,
                                 std::function<bool()> waitUntil, std::function<void()> onCompleteFadeOut,
                                 std::function<void()> onCompleteFadeIn) {
    if (!SceneRegistry::Has(sceneName)) {
        // Refused before anything changes: the player keeps the current scene.
        platform::Log::Error("No Scene = " + std::string(sceneName));
        return;
    }
    listOpenScene.clear();
    // One change at a time: a new request replaces one still running. The replaced change will
    // not finish its fade, so its state goes too (a change without fade leaves it NONE, and the
    // scene's back key must work after it).
    StopRoutine(m_coroutineScene);
    m_sceneFadeState = FADE_STATE::NONE;
    m_coroutineScene = StartRoutine(SceneChange(type, std::string(sceneName), withFade, std::move(waitUntil),
                                                std::move(onCompleteFadeOut), std::move(onCompleteFadeIn)));
}

void UIManager::SetSceneByName(std::string_view sceneName, bool withFade) {
    const std::type_index type = SceneRegistry::TypeOf(sceneName).value_or(typeid(void));
    StartSceneChange(type, sceneName, withFade, {}, {}, {});
}

Routine UIManager::SceneChange(std::type_index type, std::string sceneName, bool withFade,
                               std::function<bool()> waitUntil, std::function<void()> onCompleteFadeOut,
                               std::function<void()> onCompleteFadeIn) {
    if (withFade) {
        m_sceneFadeState = FADE_STATE::FADE_OUT;
        if (fadeOutIn) fadeOutIn->FadeOut(kCutSeconds, {});
    }
    platform::Wait emptyLoaded = LoadScene(SceneRegistry::kSceneEmpty);
    co_await emptyLoaded;

    if (onCompleteFadeOut) onCompleteFadeOut();
    if (waitUntil) co_await WaitUntil(waitUntil);
    std::erase(listOpenScene, type);
    listOpenScene.push_back(type);
    platform::Wait sceneLoaded = LoadScene(sceneName);
    co_await sceneLoaded;

    // Pictures only the old scene used are let go (those still shown stay valid).
    platform::Sprite::ClearCache();
    if (!withFade) co_return;
    co_await NextFrame();

    m_sceneFadeState = FADE_STATE::FADE_IN;
    if (fadeOutIn) {
        auto faded = std::make_shared<bool>(false);
        fadeOutIn->FadeIn(fadeOutIn->m_fadeTime, [faded, onCompleteFadeIn] {
            if (onCompleteFadeIn) onCompleteFadeIn();
            *faded = true;
        });
        platform::Wait fadedIn = WaitUntil([faded] { return *faded; });
        co_await fadedIn;
    } else if (onCompleteFadeIn) {
        onCompleteFadeIn();
    }
    if (m_onCompleteOpenScene) m_onCompleteOpenScene();
    m_sceneFadeState = FADE_STATE::NONE;
}
