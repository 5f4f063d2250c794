#pragma once
// The one place through which the game opens and closes popups and changes scenes.
//
// Popups: one instance per popup class, made from the template named after the class on first
// use (under the popup root) and kept for the whole run; OpenPopup stacks them in opening order
// (opening one that is open moves it to the top), the dimming backdrop sits directly under the
// topmost popup that wants it, popups and the scene hear when they lose and regain the focus,
// and the back key goes to the top popup, else to the scene.
//
//   auto* notice = UIManager::Instance().OpenPopup<UIPopupNotice>();  // 0.9, blocking, sorted
//   notice->SetData(true, title, contents, {}, {}, {}, {});
//   UIManager::Instance().ClosePopup<UIPopupNotice>();
//
// Scenes: SetScene<T> changes to the scene of class T (T::SceneName(), SceneRegistry.h) through
// the empty scene, with a cut to black and a fade-in over real time, or without fade.
//
// The manager lives on a persistent object made from the template "UIManager" by Instance();
// its scene-change routines run there, so they survive the unload they cause.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Lifetime.h"
#include "platform/MathTypes.h"
#include "platform/Routine.h"
#include "shell/PopupBase.h"
#include "shell/SceneRegistry.h"

namespace platform {
class Node;
}

class UIFadeOutIn;
class UIPopupBack;
class UIButtonParticle;

class UIManager : public platform::Behaviour {
public:
    enum class FADE_STATE : int32_t { NONE = 0, FADE_OUT = 1, FADE_IN = 2 };

    // One open or cached popup and the parameters of its opening.
    struct PopupData {
        bool isEnable = false;  // false marks an empty record
        platform::Ref<PopupBase> popupBase;
        float backAlpha = 0;
        bool isBackRaycastTarget = false;
        bool isBackSort = false;
        bool operator==(const PopupData&) const = default;
    };

    // Sorting order of the manager's canvas: above every scene canvas.
    static constexpr int kSortingOrder = 100;
    static constexpr std::string_view kTemplateName = "UIManager";

    // The manager: the live one, else one found among the loaded objects, else a new one made
    // from the template "UIManager" (registered by the manager itself when missing).
    static UIManager& Instance();
    static platform::Node* BuildTemplate(platform::Node* parent);
    // The interface's drag threshold: 0.5 cm at the screen's density, whole pixels.
    static int DragThresholdPixels(float dpi);

    // Opens (or raises) the popup of class T; nullptr when it could not be made.
    template <PopupClass T>
    T* OpenPopup(float backAlpha = 0.9f, bool isBackRaycastTarget = true, bool isBackSort = true) {
        EnsurePopupTemplate<T>();
        return static_cast<T*>(
            OpenPopup(typeid(T), T::ClassName(), backAlpha, isBackRaycastTarget, isBackSort));
    }
    void ClosePopup(PopupBase* popup);
    // Closes the open popup of class T; logs "No Popup" when none is open.
    template <PopupClass T>
    void ClosePopup() {
        if (T* popup = GetOpenPopup<T>())
            ClosePopup(popup);
        else
            LogNoPopup();
    }
    void CloseAllPopup();
    PopupBase* GetCurrentOpenPopup() const;
    // The first open popup, from the bottom, whose class is exactly T.
    template <PopupClass T>
    T* GetOpenPopup() const {
        return static_cast<T*>(FindOpen(typeid(T)));
    }

    // Changes to the scene of class T, with a fade (cut to black, fade-in over m_fadeTime of
    // real time) or without.
    template <SceneClass T>
    void SetScene(bool withFade = true, std::function<void()> onCompleteFadeOut = {},
                  std::function<void()> onCompleteFadeIn = {}) {
        EnsureSceneRegistered<T>();
        StartSceneChange(typeid(T), T::SceneName(), withFade, {}, std::move(onCompleteFadeOut),
                         std::move(onCompleteFadeIn));
    }
    // The faded change that, once the screen is black and the old scene gone, waits until the
    // condition holds before it loads the new scene.
    template <SceneClass T, class Condition>
    requires std::is_invocable_r_v<bool, Condition> &&
        (!std::is_same_v<std::decay_t<Condition>, bool>)void SetScene(
            Condition waitFadeOutUntilTrue, std::function<void()> onCompleteFadeOut = {},
            std::function<void()> onCompleteFadeIn = {}) {
        EnsureSceneRegistered<T>();
        StartSceneChange(typeid(T), T::SceneName(), true,
                         std::function<bool()>(std::move(waitFadeOutUntilTrue)), std::move(onCompleteFadeOut),
                         std::move(onCompleteFadeIn));
    }
    // Changes to a scene registered by name (SceneRegistry), for code below the scene's layer; an
    // unknown name is refused with "No Scene = <name>" and the current scene stays.
    void SetSceneByName(std::string_view sceneName, bool withFade = true);
    // The class of the current scene (the last one recorded), if any.
    std::optional<std::type_index> GetCurrentScene() const;
    template <class T>
    bool IsCurrentScene() const {
        auto current = GetCurrentScene();
        return current && *current == std::type_index(typeid(T));
    }

    // The back key (Main calls it): false only when no popup is open and no scene handler is set.
    bool AndroidBackKey();
    void SetActionOpenSceneComplete(std::function<void()> onCompleteOpenScene,
                                    std::function<void()> onBackKeyScene, std::function<void()> onFocusScene,
                                    std::function<void()> onDefocusScene);
    // Shows the button particle at a world point (through the main camera).
    void ShowButtonParticle(platform::Vec3 worldPosi);

    // Non-template forms of the above, for code that has the class at run time.
    PopupBase* OpenPopup(std::type_index type, std::string_view className, float backAlpha,
                         bool isBackRaycastTarget, bool isBackSort);
    PopupBase* FindOpen(std::type_index type) const;

    const std::vector<PopupData>& openPopups() const { return m_listOpenPopup; }
    const std::vector<PopupData>& cachedPopups() const { return m_listCachedPopup; }
    FADE_STATE sceneFadeState() const { return m_sceneFadeState; }

    // Set by the template builder.
    UIFadeOutIn* fadeOutIn = nullptr;
    UIPopupBack* m_popupBack = nullptr;
    platform::Node* m_transRootPopup = nullptr;
    UIButtonParticle* m_btnParticle = nullptr;

    void Awake() override;
    void OnDestroy() override;

private:
    void Defocus();
    void Focus();
    void PlaceBackdrop();
    static void LogNoPopup();
    void StartSceneChange(std::type_index type, std::string_view sceneName, bool withFade,
                          std::function<bool()> waitUntil, std::function<void()> onCompleteFadeOut,
                          std::function<void()> onCompleteFadeIn);
    platform::Routine SceneChange(std::type_index type, std::string sceneName, bool withFade,
                                  std::function<bool()> waitUntil, std::function<void()> onCompleteFadeOut,
                                  std::function<void()> onCompleteFadeIn);

    FADE_STATE m_sceneFadeState = FADE_STATE::NONE;
    std::vector<std::type_index> listOpenScene;
    std::vector<PopupData> m_listOpenPopup;    // bottom first; the last is the top popup
    std::vector<PopupData> m_listCachedPopup;  // every popup ever made, in creation order
    std::function<void()> m_onCompleteOpenScene;
    std::function<void()> m_onBackKeyScene;
    std::function<void()> m_onFocusScene;
    std::function<void()> m_onDefocusScene;
    platform::RoutineHandle m_coroutineScene;
};
