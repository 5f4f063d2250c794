#pragma once
// Text drawn in the world at its node (a brick's hit points): a text in a logical font, its size
// the em height in world units (pixels on the screen layer), a colour and an anchor that says
// which point of the text block sits on the node. It is laid out at the screen's pixel density,
// so it stays sharp at any window size, and turns and scales with its node.
#include <memory>
#include <string>
#include <string_view>

#include "platform/FontRegistry.h"
#include "platform/Renderer.h"
#include "platform/TextLayout.h"

namespace platform {

class TextRenderer : public Renderer {
public:
    const std::string& text() const { return m_text; }
    void SetText(std::string_view text) { m_text = std::string(text); }
    const std::string& font() const { return m_font; }
    void SetFont(std::string_view font) { m_font = std::string(font); }
    float fontSize() const { return m_fontSize; }
    void SetFontSize(float size) { m_fontSize = size; }
    TextAnchor anchor() const { return m_anchor; }
    void SetAnchor(TextAnchor anchor) { m_anchor = anchor; }
    // Wrap width in world units (pixels on the screen layer); 0 = no wrapping.
    void SetWrapWidth(float width) { m_wrapWidth = width; }
    void SetLineSpacing(float spacing) { m_lineSpacing = spacing; }

    // The laid-out block's size in world units (pixels on the screen layer) at scale 1, measured
    // at the given pixels per unit (ignored on the screen layer).
    Vec2 PreferredSize(float pixelsPerUnit) const;

    void Collect(const RenderView& view, std::vector<DrawItem>& out) const override;

private:
    // The layout at the pixel density the text is shown at; unitsPerPixel receives the size of
    // one of its pixels in (unscaled) units.
    // sticky: keep the pixel size of the last drawn layout while the wanted size stays within a
    // few per cent of it, so text whose scale is animated is not laid out again every frame.
    std::shared_ptr<const TextImage> Layout(float pixelsPerUnit, float scale, float* unitsPerPixel,
                                            bool sticky = false) const;

    std::string m_text;
    std::string m_font{Fonts::kDefaultFont};
    float m_fontSize = 0.3f;
    mutable int m_lastPixelSize = 0;  // pixel size of the last drawn layout
    TextAnchor m_anchor = TextAnchor::MiddleCenter;
    float m_wrapWidth = 0;
    float m_lineSpacing = 1;
};

}  // namespace platform
