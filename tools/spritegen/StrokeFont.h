#pragma once
// A small vector font: capital letters, digits and a few signs as polylines, drawn as neon tubes
// or solid strokes. The logo and the few words on pictures ("AD", "+3") use it.
#include <string_view>
#include <vector>

#include "Image.h"
#include "Shape.h"

namespace spritegen {

struct TextStyle {
    float height = 40;      // cap height in pixels
    float weight = 6;       // stroke width in pixels
    float spacing = 0.25f;  // gap between letters, in cap heights
    float slant = 0;        // shear to the right per pixel of height (italic)
};

// The strokes of a text whose left end of the baseline is at `origin`, as one shape.
Shape TextShape(std::string_view text, Vec origin, const TextStyle& style);
// Width in pixels of the text in that style.
float TextWidth(std::string_view text, const TextStyle& style);
// Polylines (in pixels) of one text, for drawers that animate or decorate single strokes.
std::vector<std::vector<Vec>> TextStrokes(std::string_view text, Vec origin, const TextStyle& style);

}  // namespace spritegen
