#pragma once
// One help page: the picture of the brick, event or tile it explains, its name and its
// explanation, in the current language.
#include <string_view>

#include "platform/Behaviour.h"

namespace platform {
class Node;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace platform

struct HelpData;

class UIHelpItem : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplateName = "UIHelpItem";
    static constexpr float kPageWidth = 560;
    static constexpr float kPageHeight = 560;

    static platform::Node* BuildTemplate(platform::Node* parent);

    platform::ui::Image* m_imgIcon = nullptr;
    platform::ui::Text* m_textTitle = nullptr;
    platform::ui::Text* m_textExplain = nullptr;
    const HelpData* m_helpData = nullptr;

    void SetData(const HelpData* helpData);
    void SetText();
};
