#include "shell/UIKeyFocus.h"

#include "platform/Node.h"
#include "platform/ProcessState.h"
#include "platform/ui/KeyFocus.h"
#include "shell/TranslateManager.h"
#include "shell/UIManager.h"

namespace {

bool g_sceneTakesKeys = false;
[[maybe_unused]] const bool kRegistered = platform::ProcessState::Register(
    platform::ProcessState::Stage::Engine, "UIKeyFocus scene keys", [] { g_sceneTakesKeys = false; });

bool RightToLeft() {
    return TranslateManager::Instance().current() == LANGUAGE_TYPE::AR;
}

}  // namespace

void UIKeyFocus::SetSceneTakesKeys(bool takes) {
    g_sceneTakesKeys = takes;
}

bool UIKeyFocus::MenusHaveKeys() {
    return !g_sceneTakesKeys || UIManager::Instance().GetCurrentOpenPopup() != nullptr;
}

void UIKeyFocus::Awake() {
    // The ring sits 8 canvas units outside the button; its picture's border is 24 pixels.
    platform::ui::KeyFocus::SetRingSprite(kRingSprite, 24, 8);
    platform::Input::onKeyDown.Subscribe(this, [this](platform::Input::Key key) { OnKey(key); });
}

void UIKeyFocus::OnDestroy() {
    platform::Input::onKeyDown.Unsubscribe(this);
    platform::ui::KeyFocus::Clear();
}

void UIKeyFocus::Update() {
    // A popup opened over the focused button (or it went away): its ring goes with it.
    platform::ui::KeyFocus::Refresh();
}

void UIKeyFocus::OnKey(platform::Input::Key key) {
    using platform::Input::Key;
    namespace Focus = platform::ui::KeyFocus;
    if (!MenusHaveKeys()) {
        Focus::Clear();
        return;
    }
    const bool rtl = RightToLeft();
    switch (key) {
        case Key::Tab:
            Focus::Move(platform::Input::GetKey(Key::Shift) ? -1 : 1, rtl);
            break;
        case Key::Down:
            Focus::Move(1, rtl);
            break;
        case Key::Up:
            Focus::Move(-1, rtl);
            break;
        case Key::Right:
            Focus::Move(rtl ? -1 : 1, rtl);
            break;
        case Key::Left:
            Focus::Move(rtl ? 1 : -1, rtl);
            break;
        case Key::Enter:
            // Nothing focused yet: the first press shows where the focus is.
            if (!Focus::PressFocused()) Focus::Move(1, rtl);
            break;
        default:
            break;
    }
}
