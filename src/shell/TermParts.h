#pragma once
// The pieces of the consent panels: a heading, a framed scroll view holding one long text, and
// an agreement switch with its label. Positions are from the top centre of the parent.
#include <string_view>

#include "platform/MathTypes.h"

namespace platform {
class Node;
namespace ui {
class Text;
class Toggle;
}  // namespace ui
}  // namespace platform

namespace TermParts {

platform::ui::Text* MakeHeading(platform::Node* parent, std::string_view name, std::string_view key,
                                platform::Vec2 position);
// The text hangs from the top of the scroll view's content; the panel sizes it to the text.
platform::ui::Text* MakeScrollText(platform::Node* parent, std::string_view boxName,
                                   std::string_view textName, platform::Vec2 size, platform::Vec2 position);
platform::ui::Toggle* MakeToggle(platform::Node* parent, std::string_view name, std::string_view labelKey,
                                 platform::Vec2 position);

}  // namespace TermParts
