#include "screens/lobby/LobbyLayout.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "shell/TranslateManager.h"
#include "shell/UIGem.h"
#include "shell/UIStyle.h"

using namespace platform;

namespace LobbyLayout {

Node* MakeGemAnchor(Node* popupRoot) {
    // Held to the right end of the 720-wide column the popups are laid out in, not to the screen's
    // edge: on a screen wider than 9:16 the edge moves out while the popups stay centred, and
    // the counter would cover their close buttons.
    return UIGem::MakeColumnAnchor(popupRoot);
}

ui::Button* MakeCloseButton(Node* body, Vec2 bodySize) {
    // On the body's top right corner, but never nearer the 720-wide column's edge than
    // kCloseButtonMargin: a wide body (the level list, the shop) had it touch the screen's edge.
    const float limit =
        ui::Canvas::kReferenceResolution.x * 0.5f - kCloseButtonSize * 0.5f - kCloseButtonMargin;
    const float x = std::min(bodySize.x * 0.5f - 18, limit);
    return UIStyle::MakeIconButton(body, "m_btnClose", "ui/icon_close", {x, bodySize.y * 0.5f - 18},
                                   kCloseButtonSize);
}

void SetPicture(ui::Image* image, std::shared_ptr<const Sprite> sprite, float scale) {
    if (!image) return;
    // The sprite goes in first because NativeSize is then read from the image. The check below
    // asks the image, as the argument has been moved from; with no picture the old size stays.
    image->SetSprite(std::move(sprite));
    if (auto* rect = image->rectTransform(); rect && image->sprite())
        rect->SetSize(image->NativeSize() * scale);
}

float ShownWidth(const ui::Text& text) {
    const auto* rect = text.rectTransform();
    if (!rect) return 0;
    return std::min(text.RenderedSize().x, rect->size().x);
}

void PlaceIconAndText(ui::RectTransform* icon, ui::Text* text, float iconGap, float textGap) {
    if (!icon || !text) return;
    auto* textRect = text->rectTransform();
    if (!textRect) return;
    const float width = ShownWidth(*text);
    // With a text 100 wide, an icon 40 wide and both gaps 5, the icon lands at -55 and the text at
    // 25. Around those centres the pair spans -75 to 75, with 10 between them. Unequal gaps shift
    // the pair off centre.
    icon->SetAnchoredPosition({-(width * 0.5f) - iconGap, icon->anchoredPosition().y});
    textRect->SetAnchoredPosition({icon->size().x * 0.5f + textGap, textRect->anchoredPosition().y});
}

Routine PlaceIconAndTextNextFrame(ui::RectTransform* icon, ui::Text* text, float iconGap, float textGap) {
    // The pointers are held across the frame, so the icon and the text must still exist when the
    // routine resumes.
    co_await NextFrame();
    PlaceIconAndText(icon, text, iconGap, textGap);
}

float TitleDecorationX(const ui::Text* title, float decorationWidth, float gap) {
    const auto* rect = title ? title->rectTransform() : nullptr;
    if (!rect) return 0;
    // A title drawn 200 wide with a decoration of 40 and a gap of 10 gives -130: the decoration
    // ends at -110, 10 short of the title's left edge at -100.
    return -(ShownWidth(*title) * 0.5f) - decorationWidth * 0.5f - gap;
}

void FitOnOneOrTwoLines(ui::Text& text, float oneLineShare) {
    // Wrapping is off before anything is measured, so the sizes below are those of a single line
    // and the only break is the one put in here.
    text.SetWrap(false);
    const std::string line = text.text();
    const auto* rect = text.rectTransform();
    if (!rect) return;
    // Two units of slack: the layout measures whole pixels.
    const auto overflows = [&text, rect] { return text.RenderedSize().x > rect->size().x + 2; };
    const float oneLine = text.ResolvedFontSize();
    const bool oneLineOverflows = overflows();
    // With a font size of 40 and a share of 0.8, a line drawn at 32 or more that fits its box is
    // left alone.
    if (oneLine >= text.fontSize() * oneLineShare && !oneLineOverflows) return;
    const size_t middle = line.size() / 2;
    const auto distance = [middle](size_t i) { return i > middle ? i - middle : middle - i; };
    size_t split = std::string::npos;
    // Distances are in bytes, and a tie keeps the earlier space: "Save the game" has its middle at
    // 6 and spaces at 4 and 8, so it breaks after "Save". A text without spaces stays on one line.
    for (size_t i = line.find(' '); i != std::string::npos; i = line.find(' ', i + 1))
        if (split == std::string::npos || distance(i) < distance(split)) split = i;
    if (split == std::string::npos) return;
    std::string lines = line;
    lines[split] = '\n';
    text.SetText(lines);
    // Two lines are kept only if they are drawn larger or cure an overflow; otherwise the original
    // line is put back.
    const bool better = text.ResolvedFontSize() > oneLine || (oneLineOverflows && !overflows());
    if (!better) text.SetText(line);
}

void ShareSmallestSize(const std::vector<ui::Text*>& siblings) {
    float smallest = 0;
    bool first = true;
    for (const ui::Text* text : siblings) {
        if (!text) continue;
        smallest = first ? text->ResolvedFontSize() : std::min(smallest, text->ResolvedFontSize());
        first = false;
    }
    for (ui::Text* text : siblings)
        if (text && text->ResolvedFontSize() > smallest) text->SetFontSize(smallest);
}

std::string FormatKey(std::string_view key, const std::vector<std::string>& args) {
    return Log::Format(TranslateManager::Instance().GetTranslateText(key), args);
}

}  // namespace LobbyLayout
