#pragma once
// Lays text out in pixels with a logical font: paragraphs at '\n', optional wrapping at a width,
// each line split into shaped runs over the font's fallback chain and placed in visual order
// (right-to-left runs where they belong). The result, a TextImage, is cached by text and style;
// its picture (white, tinted when drawn) is rendered only when something draws it, so headless
// runs only measure.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FontRegistry.h"
#include "platform/RenderItem.h"
#include "platform/Sprite.h"

namespace platform {

struct TextStyle {
    std::string font{Fonts::kDefaultFont};
    int pixelSize = 32;                            // em size in pixels
    TextAnchor anchor = TextAnchor::MiddleCenter;  // its column (left/centre/right) aligns the lines
    int wrapWidth = 0;                             // pixels; 0 = lines break only at '\n'
    float lineSpacing = 1.f;
};

class TextImage {
public:
    struct PlacedRun {
        std::string utf8;
        int face = 0;
        const char* script = "Zyyy";
        bool rtl = false;
        int x = 0;         // left edge in the picture
        int baseline = 0;  // from the top of the picture
        int width = 0;
    };

    int width() const { return m_width; }
    int height() const { return m_height; }
    int lineCount() const { return m_lineCount; }
    // Every character found a glyph in the chain.
    bool complete() const { return m_complete; }
    const std::vector<PlacedRun>& runs() const { return m_runs; }
    // The rendered picture; nullptr for an empty text or when no font could be opened.
    std::shared_ptr<const Sprite> sprite() const;
    // Lets the picture go; the next sprite() renders it again.
    void ReleasePicture() const;

private:
    friend class TextLayoutBuilder;
    std::string m_text;
    TextStyle m_style;
    int m_width = 0, m_height = 0, m_lineCount = 0;
    bool m_complete = true;
    std::vector<PlacedRun> m_runs;
    mutable std::shared_ptr<const Sprite> m_sprite;
    mutable bool m_rendered = false;
};

namespace TextLayout {

// The layout of a text in a style (cached).
std::shared_ptr<const TextImage> Get(std::string_view text, const TextStyle& style);
// Forgets layouts nobody asked for during the last few seconds of frames; closes idle faces.
void EndFrame(int64_t frame);
void ClearCache();
size_t CacheSize();

}  // namespace TextLayout
}  // namespace platform
