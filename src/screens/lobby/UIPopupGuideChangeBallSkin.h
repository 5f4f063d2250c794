#pragma once
// The ball-skin hint: a speech bubble under the round's ball shop button, shown once per player
// by the round. It has no buttons and ignores the back key; the round or the ball shop button
// closes it. The bubble's width follows its text.
#include <string_view>

#include "platform/Routine.h"
#include "shell/PopupBase.h"

namespace platform {
class Node;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform

class UIPopupGuideChangeBallSkin : public PopupBase {
public:
    static constexpr std::string_view ClassName() { return "UIPopupGuideChangeBallSkin"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    static constexpr float kPadMargin = 55;

    platform::ui::Text* m_textExplain = nullptr;
    platform::ui::RectTransform* m_rectPad = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    void SetText();

private:
    platform::Routine FitPad();
    platform::RoutineHandle m_coroutineFit;
};
