/*
 * Builds and places the rectangles, labels, cards and touch shield of the service screens, and
 * keeps the list of screens waiting for the back key. Layout starts in reference units and passes
 * through Scale and CanvasOrigin into pixels; the Place functions expect pixels already. The Build
 * or Add step makes the nodes once, and the Place step can be repeated whenever the layout
 * changes.
 */
#include "services/ScreenWidgets.h"

#include <algorithm>
#include <vector>

#include "platform/Screen.h"
#include "platform/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace services::Widgets {

using platform::Vec2;

// The smaller ratio wins, so the whole reference canvas stays visible. A 1440 x 1280 screen gives
// ratios 2 and 1, hence a scale of 1.
float Scale() {
    const float sx = static_cast<float>(platform::Screen::width()) / platform::Screen::kReferenceWidth;
    const float sy = static_cast<float>(platform::Screen::height()) / platform::Screen::kReferenceHeight;
    // The floor keeps the scale above zero even when the screen reports no size.
    return std::max(0.01f, std::min(sx, sy));
}

// Half of the space left over on each axis. At 1440 x 1280 the canvas is 720 wide, so the origin
// is (360, 0) and reference point (360, 640) lands on (720, 640).
Vec2 CanvasOrigin() {
    const float s = Scale();
    return {(static_cast<float>(platform::Screen::width()) - platform::Screen::kReferenceWidth * s) * 0.5f,
            (static_cast<float>(platform::Screen::height()) - platform::Screen::kReferenceHeight * s) * 0.5f};
}

Vec2 ToScreen(Vec2 reference) {
    return CanvasOrigin() + reference * Scale();
}

Vec2 ToPixels(Vec2 referenceSize) {
    return referenceSize * Scale();
}

platform::SpriteRenderer* AddRect(platform::Node* parent, std::string_view name, int order) {
    platform::Node* node = platform::Node::Create(name, parent);
    auto* rect = node->AddBehaviour<platform::SpriteRenderer>(platform::Sprite::White());
    rect->SetScreenSpace(true);
    rect->SetSortingOrder(order);
    return rect;
}

void PlaceRect(platform::SpriteRenderer* rect, Vec2 center, Vec2 size, platform::Color color) {
    rect->node()->SetPosition({center, 0});
    rect->SetSize(size);
    rect->SetColor(color);
}

platform::TextRenderer* AddLabel(platform::Node* parent, std::string_view name, int order,
                                 platform::TextAnchor anchor) {
    platform::Node* node = platform::Node::Create(name, parent);
    auto* label = node->AddBehaviour<platform::TextRenderer>();
    label->SetScreenSpace(true);
    label->SetSortingOrder(order);
    label->SetAnchor(anchor);
    return label;
}

void PlaceLabel(platform::TextRenderer* label, Vec2 at, float fontPixels, platform::Color color,
                float wrapPixels) {
    label->node()->SetPosition({at, 0});
    label->SetFontSize(fontPixels);
    label->SetColor(color);
    label->SetWrapWidth(wrapPixels);
}

// All three share one sorting order, so only the creation order tells them apart: glow first, body
// last. Must run before Place, which uses the pointers unchecked.
void NeonCard::Build(platform::Node* parent, std::string_view name, int order) {
    platform::Node* root = platform::Node::Create(name, parent);
    glow = AddRect(root, "Glow", order);
    tube = AddRect(root, "Tube", order);
    body = AddRect(root, "Body", order);
}

// The size is that of the body; the frame grows outwards. With a 200 x 100 body and a 3 pixel
// tube, the tube rectangle is 206 x 106 and the glow 224 x 124.
void NeonCard::Place(Vec2 center, Vec2 size, platform::Color tubeColor, float tubePixels) {
    const float glowPixels = tubePixels * 4;
    platform::Color soft = tubeColor;
    soft.a = 0.25f;
    PlaceRect(glow, center, size + Vec2{glowPixels, glowPixels} * 2, soft);
    PlaceRect(tube, center, size + Vec2{tubePixels, tubePixels} * 2, tubeColor);
    PlaceRect(body, center, size, kCard);
}

void InputShield::Build(platform::Node* parent, int order, Vec2 closeCenter, Vec2 closeSize,
                        std::function<void()> onClose) {
    namespace ui = platform::ui;
    platform::Node* root = platform::Node::Create("InputShield", parent);
    root->AddBehaviour<ui::RectTransform>();
    auto* canvas = root->AddBehaviour<ui::Canvas>();
    canvas->SetSortingOrder(order);
    // One canvas unit per reference unit, the reference canvas centred: the same fitting as the
    // drawn parts (Scale, CanvasOrigin).
    canvas->SetMatchMode(ui::ScreenMatchMode::Expand);
    auto* backdrop = ui::MakeStretch("Backdrop", root)->AddBehaviour<ui::Image>();
    backdrop->SetColor({0, 0, 0, 0});  // drawn by the screen's own dim; this one only takes touches
    // The close rectangle is given from the canvas's bottom-left corner but placed relative to its
    // centre, so half the canvas is taken off: (660, 1220) becomes (300, 580).
    const Vec2 referenceCenter = platform::ui::Canvas::kReferenceResolution * 0.5f;
    ui::Image* target = ui::MakeImage(root, "m_btnClose", "", closeSize, closeCenter - referenceCenter);
    target->SetColor({0, 0, 0, 0});
    close = target->node()->AddBehaviour<ui::Button>();
    close->onClick.Subscribe(root, [onClose = std::move(onClose)] {
        if (onClose) onClose();
    });
}

namespace {

// The pointers are not owned, so a target must be removed before it is destroyed.
std::vector<BackKeyTarget*>& BackKeyTargets() {
    static std::vector<BackKeyTarget*> targets;
    return targets;
}

}  // namespace

// Removing first keeps each target in the list once and makes a repeated add move it to the top:
// adding A to [A, B] gives [B, A].
void AddBackKeyTarget(BackKeyTarget* target) {
    RemoveBackKeyTarget(target);
    BackKeyTargets().push_back(target);
}

void RemoveBackKeyTarget(BackKeyTarget* target) {
    auto& targets = BackKeyTargets();
    targets.erase(std::remove(targets.begin(), targets.end(), target), targets.end());
}

bool HandleBackKey() {
    auto& targets = BackKeyTargets();
    if (targets.empty()) return false;
    // The target may remove itself in this call, so the list is not read again afterwards.
    targets.back()->OnBackKey();
    return true;
}

}  // namespace services::Widgets
