#pragma once
// The look of the game's popups and widgets: the night-stage neon palette and builders for the
// parts every popup template has (the animated root and body, the pad, the title ribbon,
// buttons with labels), on the interface art of docs/sprites.md.
//
//   Node* UIPopupPause::BuildTemplate(Node* parent) {
//       auto shell = UIStyle::MakePopup(parent, ClassName(), {620, 760});
//       auto* popup = shell.root->AddBehaviour<UIPopupPause>();
//       popup->m_textTitle = UIStyle::MakeTitle(shell.body, 620);
//       popup->m_btnResume = UIStyle::MakeButton(shell.body, "Resume", UIStyle::ButtonColor::Green,
//                                                {260, 92}, {0, -260}).button;
//       return shell.root;
//   }
//
// Texts are set from translation keys (SetKeyText), with the language's font.
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/MathTypes.h"

namespace platform {
class Node;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

namespace UIStyle {

inline constexpr platform::Color kNight = platform::Color::Hex(0x0b0a1a);
inline constexpr platform::Color kMagenta = platform::Color::Hex(0xff2bd6);
inline constexpr platform::Color kCyan = platform::Color::Hex(0x22e5ff);
inline constexpr platform::Color kYellow = platform::Color::Hex(0xffe14d);
inline constexpr platform::Color kText = platform::Color::Hex(0xf4f1ff);
inline constexpr platform::Color kDimText = platform::Color::Hex(0x9d97c2);
inline constexpr platform::Color kMinus = platform::Color::Hex(0xff5a6e);

// Every text colour the interface puts on a face, with the face behind it (shell/FaceColors.h):
// the style table the contrast check reads. A text must stand out from both ends of its face.
struct TextOnFace {
    std::string_view name;
    platform::Color text;
    uint32_t faceTop;
    uint32_t faceBottom;
};
std::span<const TextOnFace> TextStyles();

// Font sizes (canvas units).
inline constexpr float kTitleSize = 44;
inline constexpr float kBodySize = 32;
inline constexpr float kButtonSize = 36;

struct PopupShell {
    platform::Node* root = nullptr;  // fills the screen; carries the popup, its group and player
    platform::Node* body = nullptr;  // "Body": the centred part the open and close clips scale
};

// The root of a popup template under parent: stretched over the screen, with a canvas group and
// an animation player, and its centred body of the given size.
PopupShell MakePopup(platform::Node* parent, std::string_view name, platform::Vec2 bodySize);
// The popup's background pad filling the body.
platform::ui::Image* MakePad(platform::Node* body);
// The title ribbon across the top of the body and its text.
platform::ui::Text* MakeTitle(platform::Node* body, float bodyWidth);

enum class ButtonColor { Green, Pink, Blue };

struct LabeledButton {
    platform::ui::Button* button = nullptr;
    platform::ui::Text* label = nullptr;
};
// A nine-sliced button with pressed and disabled looks and a centred label.
LabeledButton MakeButton(platform::Node* parent, std::string_view name, ButtonColor color,
                         platform::Vec2 size, platform::Vec2 position);
// A round icon button (close, help, ...).
platform::ui::Button* MakeIconButton(platform::Node* parent, std::string_view name, std::string_view icon,
                                     platform::Vec2 position, float size = 84);

// A text view in the popups' font and colour.
platform::ui::Text* MakeLabel(platform::Node* parent, std::string_view name, float fontSize,
                              platform::Vec2 size, platform::Vec2 position = {});

// The translation of the key in the current language, with the language's font applied.
void SetKeyText(platform::ui::Text* text, std::string_view key);
// A text that is not a key (a number, a formatted line), with the language's font applied.
void SetPlainText(platform::ui::Text* text, std::string_view value);

}  // namespace UIStyle
