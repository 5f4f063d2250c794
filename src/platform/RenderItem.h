#pragma once
// One thing to draw in a frame, as the renderers describe it to the backend. The headless backend
// keeps the list of a frame so tests can ask what would be on screen.
//
// World items are in world units; screen items (the interface layer, drawn after the world) are
// in screen pixels with the origin at the bottom-left. A sprite or text item is a rectangle of
// `size` centred on `center`, turned by `rotation` degrees (counter-clockwise) about its centre.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/MathTypes.h"
#include "platform/Sprite.h"

namespace platform {

class TextImage;

enum class DrawKind { Sprite, Text, Line };
enum class DrawSpace { World, Screen };

// How much of its rectangle a filled sprite shows (gauges, countdown rings). Origins:
// Horizontal 0 = left, 1 = right; Vertical 0 = bottom, 1 = top; Radial360 0 = bottom, 1 = right,
// 2 = top, 3 = left (the sweep starts there and runs clockwise or counter-clockwise).
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Where the text block sits relative to its node, and how its lines align.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct DrawRect {
    Vec2 min, max;
    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct DrawItem {
    DrawKind kind = DrawKind::Sprite;
    DrawSpace space = DrawSpace::World;
    std::string nodeName;  // the drawing node's name (for tests and diagnostics)
    int sortingOrder = 0;
    float z = 0;
    uint64_t serial = 0;  // creation order of the renderer
    Color color;

    Vec2 center;
    Vec2 size;
    float rotation = 0;

    // Sprites (lines may carry one too, stretched along their length).
    std::shared_ptr<const Sprite> sprite;
    std::string spritePath;
    bool flipX = false, flipY = false;
    bool sliced = false;
    SpriteBorder sliceBorder;  // in the item's units (world or pixels), already scaled
    // The border in the picture's own pixels when it is not the sprite's (interface images
    // whose picture file carries none); empty = the sprite's border.
    SpriteBorder sliceSource;
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;
    float fillAmount = 1;  // 0..1 of the rectangle (of the full turn for Radial360)
    bool fillClockwise = true;

    // Screen items inside a clipping rectangle (scroll views): only the part inside is drawn.
    bool clipped = false;
    DrawRect clipRect;  // screen pixels

    // Text.
    std::string text;
    std::string font;
    float fontSize = 0;  // in the item's units
    TextAnchor anchor = TextAnchor::MiddleCenter;
    std::shared_ptr<const TextImage> textImage;

    // Lines.
    std::vector<Vec2> points;
    float width = 0;

    // The four corners, counter-clockwise from the bottom-left of the unturned rectangle.
    std::array<Vec2, 4> Corners() const;
    // Axis-aligned bounds (of the corners, or of the line's points widened by half its width).
    DrawRect Bounds() const;
};

}  // namespace platform
