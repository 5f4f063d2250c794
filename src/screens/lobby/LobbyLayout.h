#pragma once
// Small layout pieces the lobby's shop and reward popups share: the gem counter's anchor, the
// close button, pictures sized from their own size, a line made of an icon and a text centred
// together, and translations used as formats.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MathTypes.h"
#include "platform/Routine.h"

namespace platform {
class Node;
class Sprite;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform

namespace LobbyLayout {

// The anchor of a popup's gem counter: the top right of the popups' column.
platform::Node* MakeGemAnchor(platform::Node* popupRoot);
// The round close button at the top-right corner of a popup's body, kept kCloseButtonMargin
// inside the 720-wide column the popups are laid out in.
inline constexpr float kCloseButtonSize = 80;
inline constexpr float kCloseButtonMargin = 8;
platform::ui::Button* MakeCloseButton(platform::Node* body, platform::Vec2 bodySize);

// Gives the image the picture at scale times the picture's own size (no picture: left empty).
void SetPicture(platform::ui::Image* image, std::shared_ptr<const platform::Sprite> sprite, float scale = 1);

// The width the text takes on screen, at most its box: its width laid out at the size it is drawn
// at. A text shrunk to fit (a script whose lines are taller, a long translation) is narrower than
// its preferred width, which is measured at the full size.
float ShownWidth(const platform::ui::Text& text);

// An icon and a text centred together as one line: the icon at
// x = -(shown width of the text * 0.5) - iconGap, the text at x = icon width * 0.5 + textGap.
void PlaceIconAndText(platform::ui::RectTransform* icon, platform::ui::Text* text, float iconGap,
                      float textGap);
// The same one frame later, when the new text has been laid out.
platform::Routine PlaceIconAndTextNextFrame(platform::ui::RectTransform* icon, platform::ui::Text* text,
                                            float iconGap, float textGap);

// x of a decoration of that width left of a title's drawn text:
// -(shown width * 0.5) - decorationWidth * 0.5 - gap.
float TitleDecorationX(const platform::ui::Text* title, float decorationWidth, float gap);

// Puts a text of several words on one line, or on two broken at the space nearest its middle when
// one line would shrink it below oneLineShare of its size or not fit at all. Not the text view's
// own wrapping, which breaks inside a word ("Сохранит / ь") and does not break right-to-left lines.
// Call it after the text and its font are set.
void FitOnOneOrTwoLines(platform::ui::Text& text, float oneLineShare);

// Sibling labels (the buttons of one row) at one size: each is set to the smallest size any of
// them is shown at, so one does not stand larger than its neighbour. After the texts are fitted.
void ShareSmallestSize(const std::vector<platform::ui::Text*>& siblings);

// The translation of the key used as a format ("Day {0}").
std::string FormatKey(std::string_view key, const std::vector<std::string>& args);

}  // namespace LobbyLayout
