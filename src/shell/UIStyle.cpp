/*
 * Builds the node trees that popup templates are put together from, and keeps the table of text
 * and face colour pairs. A template starts with MakePopup and then hangs the pad, the title and
 * the buttons under the returned body. MakeTitle and MakeButton both get their text view from
 * MakeLabel, which leaves it empty. SetKeyText or SetPlainText fills it afterwards and applies the
 * language's font in the same call.
 */
#include "shell/UIStyle.h"

#include <string>

#include "platform/Node.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "shell/FaceColors.h"
#include "shell/PopupClips.h"
#include "shell/TranslateManager.h"

using namespace platform;

namespace UIStyle {
namespace {

// Nine-slice borders of the interface art, in its pixels (docs/sprites.md).
constexpr float kPadBorder = 64;
constexpr float kTitleBorder = 56;
constexpr float kButtonBorder = 56;

// The word becomes part of the sprite path in MakeButton, so it must match the names of the art.
// The return after the switch covers a value outside the enum.
std::string_view ColorName(ButtonColor color) {
    switch (color) {
        case ButtonColor::Green:
            return "green";
        case ButtonColor::Pink:
            return "pink";
        case ButtonColor::Blue:
            return "blue";
    }
    return "green";
}

constexpr TextOnFace Style(std::string_view name, Color text, FaceColors::Face face) {
    return {name, text, face.top, face.bottom};
}

// Button labels are kText on every button face; the popups' labels use the five text colours
// on the pads, the list cells and the inset panels; titles sit on the ribbon.
constexpr TextOnFace kTextStyles[] = {
    Style("button green", kText, FaceColors::kButtonGreen),
    Style("button pink", kText, FaceColors::kButtonPink),
    Style("button blue", kText, FaceColors::kButtonBlue),
    Style("button disabled", kText, FaceColors::kButtonDisabled),
    Style("title", kText, FaceColors::kPopupTitle),
    Style("pad text", kText, FaceColors::kPopupPad),
    Style("pad dim", kDimText, FaceColors::kPopupPad),
    Style("pad cyan", kCyan, FaceColors::kPopupPad),
    Style("pad yellow", kYellow, FaceColors::kPopupPad),
    Style("pad minus", kMinus, FaceColors::kPopupPad),
    Style("inset text", kText, FaceColors::kPanelInset),
    Style("inset dim", kDimText, FaceColors::kPanelInset),
    Style("inset cyan", kCyan, FaceColors::kPanelInset),
    Style("inset yellow", kYellow, FaceColors::kPanelInset),
    Style("cell text", kText, FaceColors::kListCell),
    Style("cell dim", kDimText, FaceColors::kListCell),
    Style("cell cyan", kCyan, FaceColors::kListCell),
    Style("cell yellow", kYellow, FaceColors::kListCell),
    Style("selected cell text", kText, FaceColors::kListCellSelected),
    Style("selected cell dim", kDimText, FaceColors::kListCellSelected),
    Style("selected cell yellow", kYellow, FaceColors::kListCellSelected),
};

}  // namespace

// The span views a constant array with static storage, so a caller may keep it for the whole run.
std::span<const TextOnFace> TextStyles() {
    return kTextStyles;
}

PopupShell MakePopup(Node* parent, std::string_view name, Vec2 bodySize) {
    PopupShell shell;
    shell.root = ui::MakeStretch(name, parent);
    shell.root->AddBehaviour<ui::CanvasGroup>();
    // The player runs on real time, so the popup's clips do not depend on how fast game time
    // passes.
    shell.root->AddBehaviour<ui::AnimationPlayer>()->SetUpdateMode(ui::AnimationUpdateMode::RealTime);
    // The body takes its node name from PopupClips, so the clips and the template agree on one
    // name.
    shell.body = ui::MakeRect(PopupClips::kBody, shell.root, bodySize);
    return shell;
}

ui::Image* MakePad(Node* body) {
    Node* pad = ui::MakeStretch("Pad", body);
    auto* image = pad->AddBehaviour<ui::Image>();
    image->SetSprite("ui/popup_pad");
    // Slicing keeps the corners unstretched, so one sprite serves bodies of different sizes.
    image->SetType(ui::ImageType::Sliced);
    image->SetBorder({kPadBorder, kPadBorder, kPadBorder, kPadBorder});
    return image;
}

ui::Text* MakeTitle(Node* body, float bodyWidth) {
    // For a body 620 wide the ribbon is 483.6 wide and its text box, 70 less, is 413.6.
    float width = bodyWidth * 0.78f;
    ui::Image* ribbon =
        ui::MakeSliced(body, "TitlePad", "ui/popup_title", kTitleBorder, {width, 88}, {0, 34}, ui::kTop);
    // The ribbon is decoration and must not catch touches.
    ribbon->SetRaycastTarget(false);
    ui::Text* title = MakeLabel(ribbon->node(), "Title", kTitleSize, {width - 70, 70});
    // Wrapping is off, so a long translation has to shrink to stay on one line.
    title->SetBestFit(true, 24);
    title->SetWrap(false);
    return title;
}

LabeledButton MakeButton(Node* parent, std::string_view name, ButtonColor color, Vec2 size, Vec2 position) {
    std::string base = "ui/button_" + std::string(ColorName(color));
    // Green gives "ui/button_green_normal", "ui/button_green_pressed" and
    // "ui/button_green_disabled"; all three sprites share one border.
    std::string normal = base + "_normal", pressed = base + "_pressed", disabled = base + "_disabled";
    LabeledButton out;
    out.button = ui::MakeButton(parent, name, {normal, pressed, disabled, kButtonBorder}, size, position);
    // A 260 x 92 button leaves its label a box of 220 x 76.
    out.label = MakeLabel(out.button->node(), "Label", kButtonSize, {size.x - 40, size.y - 16});
    out.label->SetBestFit(true, 18);
    out.label->SetWrap(false);
    return out;
}

ui::Button* MakeIconButton(Node* parent, std::string_view name, std::string_view icon, Vec2 position,
                           float size) {
    // The icon is the only sprite given: no pressed or disabled look and no border.
    ui::Button* button = ui::MakeButton(parent, name, {icon}, {size, size}, position);
    auto* image = button->node()->GetBehaviour<ui::Image>();
    // Keeps an icon that is not square from being stretched to the square button.
    image->SetPreserveAspect(true);
    return button;
}

ui::Text* MakeLabel(Node* parent, std::string_view name, float fontSize, Vec2 size, Vec2 position) {
    ui::Text* text = ui::MakeText(parent, name, "", fontSize, size, position);
    text->SetColor(kText);
    return text;
}

// A null text is ignored. The view receives only the translated string, not the key, so after a
// language change this has to be called again.
void SetKeyText(ui::Text* text, std::string_view key) {
    if (!text) return;
    TranslateManager& translate = TranslateManager::Instance();
    text->SetText(translate.GetTranslateText(key));
    translate.ChangeFont(*text);
}

// Skips the key lookup and shows the value as given; a null text is ignored here too.
void SetPlainText(ui::Text* text, std::string_view value) {
    if (!text) return;
    text->SetText(value);
    TranslateManager::Instance().ChangeFont(*text);
}

}  // namespace UIStyle
