/*
 * Builds small groups of UI nodes under a given parent and returns the one component the caller
 * goes on using. The heading and the switch label take their text from a key through UIStyle; the
 * scroll text comes back without one, for the caller to fill.
 */
#include "shell/TermParts.h"

#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFactory.h"
#include "shell/UIStyle.h"

using namespace platform;

namespace TermParts {

ui::Text* MakeHeading(Node* parent, std::string_view name, std::string_view key, Vec2 position) {
    ui::Text* heading = UIStyle::MakeLabel(parent, name, UIStyle::kTitleSize, {600, 60});
    ui::RectTransform::Of(heading->node())->Place(ui::kTop, position, {600, 60});
    heading->SetColor(UIStyle::kCyan);
    // With wrapping off and best fit on, a long translation shrinks to stay on one line.
    heading->SetWrap(false);
    heading->SetBestFit(true, 24);
    UIStyle::SetKeyText(heading, key);
    return heading;
}

ui::Text* MakeScrollText(Node* parent, std::string_view boxName, std::string_view textName, Vec2 size,
                         Vec2 position) {
    ui::Image* frame = ui::MakeSliced(parent, boxName, "ui/panel_inset", 32, size, position, ui::kTop);
    Node* viewport = ui::MakeStretch("Viewport", frame->node(), {20, 20, 16, 16});
    viewport->AddBehaviour<ui::RectMask>();
    // A clear graphic over the whole viewport, so a drag anywhere in it scrolls.
    viewport->AddBehaviour<ui::Image>()->SetColor({0, 0, 0, 0});
    auto* scroll = viewport->AddBehaviour<ui::ScrollRect>();
    scroll->SetAxes(false, true);
    scroll->SetViewport(ui::RectTransform::Of(viewport));

    // The text is 60 narrower than the box: a width of 640 leaves 580. Its height is only a
    // starting value.
    ui::Text* text = UIStyle::MakeLabel(viewport, textName, 24, {size.x - 60, size.y});
    // Everything is tied to the top, so a change of height extends the text downward and its first
    // line stays put.
    ui::RectTransform::Of(text->node())->Set(ui::kTop, ui::kTop, ui::kTop, {0, 0}, {size.x - 60, size.y});
    text->SetAlignment(TextAnchor::UpperLeft);
    text->SetLineSpacing(1.15f);
    // Lets drags that start on the text reach the viewport's clear graphic.
    text->SetRaycastTarget(false);
    scroll->SetContent(ui::RectTransform::Of(text->node()));
    return text;
}

ui::Toggle* MakeToggle(Node* parent, std::string_view name, std::string_view labelKey, Vec2 position) {
    Node* row = ui::MakeRect(name, parent, {600, 72});
    ui::RectTransform::Of(row)->Place(ui::kTop, position, {600, 72});
    // The whole row takes the tap; the switch shows the state.
    row->AddBehaviour<ui::Image>()->SetColor({0, 0, 0, 0});
    auto* toggle = row->AddBehaviour<ui::Toggle>();
    ui::Image* knob = ui::MakeImage(row, "Switch", "ui/toggle_off", {112, 56}, {8, 0}, ui::kLeft);
    knob->SetRaycastTarget(false);
    // The state sprites belong on the switch, not on the row's clear image.
    toggle->SetTargetGraphic(knob);
    toggle->SetOnOffSprites(Sprite::Load("ui/toggle_on"), Sprite::Load("ui/toggle_off"));
    ui::Text* label = UIStyle::MakeLabel(row, "Label", 28, {460, 64});
    // The label spans 136 to 596 of the 600-wide row; the switch ends at 120, which leaves a gap
    // of 16.
    ui::RectTransform::Of(label->node())->Place(ui::kRight, {-4, 0}, {460, 64});
    label->SetAlignment(TextAnchor::MiddleLeft);
    label->SetBestFit(true, 16);
    UIStyle::SetKeyText(label, labelKey);
    return toggle;
}

}  // namespace TermParts
