#pragma once
// Menus by keyboard and game controller (a behaviour of the app-lifetime object "Main"): the arrow keys, Tab
// (Shift+Tab back) and the d-pad move a visible focus between the buttons a finger could press now, in
// reading order (right to left in Arabic); Enter or the controller's A presses the focused one. The back key
// (Escape, the controller's B) stays with the popup manager.
//
// A scene that plays by keys itself (the round, while no popup is open over it) takes them with
// SetSceneTakesKeys; its popups still get the focus.
#include "platform/Behaviour.h"
#include "platform/Input.h"

class UIKeyFocus : public platform::Behaviour {
public:
    static constexpr const char* kRingSprite = "ui/focus_ring";

    static void SetSceneTakesKeys(bool takes);
    // The keys belong to the menus now: a popup is open, or the scene does not play by keys.
    static bool MenusHaveKeys();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnKey(platform::Input::Key key);
};
