#pragma once
// The ball-skin hint: a speech bubble under the round's ball shop button, shown once per player
// by the round. It has no buttons and ignores the back key; the round or the ball shop button
// closes it. The bubble keeps to the narrow column right of the score and the star gauge, so
// its text wraps there rather than widening the bubble over them.
#include <string_view>

#include "platform/MathTypes.h"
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

    // The bubble's pad and the text box inside it, canvas units.
    static constexpr platform::Vec2 kPadSize{184, 104};
    static constexpr platform::Vec2 kTextSize{160, 88};

    platform::ui::Text* m_textExplain = nullptr;
    platform::ui::RectTransform* m_rectPad = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    void SetText();
};
