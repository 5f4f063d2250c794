#pragma once
// The combo exclamation the round shows over the field after a turn with a large combo: an
// icon picked by the combo, the sound `exclamation`, and a close by itself 1.7 s of game time
// after it opened (it waits while the game is paused). Opened with backdrop alpha 0, not
// touch-blocking:
//   auto* popup = UIManager::Instance().OpenPopup<UIPopupExclamation>(0, false, true);
//   if (popup) popup->SetData(Data::Ingame().brickCombo);
#include <array>
#include <memory>
#include <string_view>

#include "platform/Routine.h"
#include "platform/Sprite.h"
#include "shell/PopupBase.h"

namespace platform {
class Node;
namespace ui {
class Image;
class AnimationPlayer;
}  // namespace ui
}  // namespace platform

class UIPopupExclamation : public PopupBase {
public:
    static constexpr std::string_view ClassName() { return "UIPopupExclamation"; }
    static platform::Node* BuildTemplate(platform::Node* parent);
    static constexpr double kShowSeconds = 1.7;

    platform::ui::Image* m_imgIcon = nullptr;
    std::array<std::shared_ptr<const platform::Sprite>, 4> m_arraySpriteExclamation;
    platform::RoutineHandle m_coroutineClose;

    // The icon for the round's combo count: 3 above 35, 2 above 30, 1 above 25, else 0.
    static int IconIndex(int brickCombo);
    void SetData(int brickCombo);

    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine CloseAfterShow();
    platform::ui::AnimationPlayer* m_anim = nullptr;
};
