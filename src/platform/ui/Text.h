#pragma once
// A text view: a text in a logical font (through the engine's text layout, so every language
// renders with the font's fallback chain), placed in its node's rectangle by its alignment.
//
// fontSize is the em height in canvas units. The text is laid out at the canvas's pixel
// density, so it stays sharp at any window size; animation scales on the way (a popup opening)
// stretch that layout instead of laying it out again.
//
// With wrapping (the default) lines break at the rectangle's width; otherwise they only break
// at '\n' and may overflow the rectangle. Best fit shrinks the font, down to bestFitMinSize,
// until the text fits the rectangle. Texts are not raycast targets unless asked.
#include <memory>
#include <string>
#include <string_view>

#include "platform/FontRegistry.h"
#include "platform/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

class Text : public Graphic {
public:
    Text();
    explicit Text(std::string_view text) : Text() { m_text = std::string(text); }

    const std::string& text() const { return m_text; }
    void SetText(std::string_view text) { m_text = std::string(text); }
    const std::string& font() const { return m_font; }
    void SetFont(std::string_view font) { m_font = std::string(font); }
    float fontSize() const { return m_fontSize; }
    void SetFontSize(float size) { m_fontSize = size; }
    TextAnchor alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor a) { m_alignment = a; }
    bool wrap() const { return m_wrap; }
    void SetWrap(bool wrap) { m_wrap = wrap; }
    float lineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing) { m_lineSpacing = spacing; }
    bool bestFit() const { return m_bestFit; }
    // Best fit between minSize and the font size.
    void SetBestFit(bool bestFit, float minSize = 10) {
        m_bestFit = bestFit;
        m_bestFitMinSize = minSize;
    }

    // Width of the text on one line per paragraph (no wrapping), canvas units.
    float preferredWidth() const;
    // Height of the text at the rectangle's width (wrapping as set), canvas units.
    float preferredHeight() const;
    // The font size used when drawn (the best-fit size, or fontSize).
    float ResolvedFontSize() const;
    // The laid-out block at the drawn size, canvas units.
    Vec2 RenderedSize() const;

    void Collect(const RenderView& view, std::vector<DrawItem>& out) const override;

private:
    // The layout at a font size; unitsPerPixel receives the canvas units of one of its pixels.
    std::shared_ptr<const TextImage> Layout(float fontSize, bool wrap, float* unitsPerPixel) const;
    bool Fits(float fontSize) const;

    std::string m_text;
    std::string m_font{Fonts::kDefaultFont};
    float m_fontSize = 32;
    TextAnchor m_alignment = TextAnchor::MiddleCenter;
    bool m_wrap = true;
    float m_lineSpacing = 1;
    bool m_bestFit = false;
    float m_bestFitMinSize = 10;
};

}  // namespace platform::ui
