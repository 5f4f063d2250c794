#pragma once
// Two short overlays of the round, opened by the round manager with a clear, touch-blocking
// backdrop: the round's opening banner and the pause while the hit-point item strikes.
#include <functional>
#include <string_view>

#include "platform/Routine.h"
#include "shell/PopupBase.h"

namespace platform {
class Node;
namespace ui {
class AnimationPlayer;
class Text;
}  // namespace ui
}  // namespace platform

// The level banner at the round's start: its animation plays `boxPopup` and, when it has ended,
// closes the popup (the round's opening sequence waits for that).
class UIPopupStartEffect : public PopupBase {
public:
    static constexpr std::string_view ClassName() { return "UIPopupStartEffect"; }
    static constexpr const char* kAnimation = "StartEffect";
    static platform::Node* BuildTemplate(platform::Node* parent);

    platform::ui::AnimationPlayer* m_anim = nullptr;
    platform::ui::Text* m_textLevel = nullptr;
    platform::Node* m_objHard = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

// Holds the round still while the hit-point reduction plays: SetData(listener) waits 0.6666667 s
// of game time, then calls the listener (if any) and closes the popup. Opening it starts the wait
// with no listener, so a popup opened without SetData never stays to block the round.
class UIPopupReduceHpEffect : public PopupBase {
public:
    static constexpr std::string_view ClassName() { return "UIPopupReduceHpEffect"; }
    static constexpr double kWaitTime = 0.6666667;
    static platform::Node* BuildTemplate(platform::Node* parent);

    std::function<void()> m_actionOnComplete;

    void SetData(std::function<void()> actionOnComplete);

    void OnEnable() override;

private:
    platform::Routine Wait();
    platform::RoutineHandle m_coroutineWait;
};
