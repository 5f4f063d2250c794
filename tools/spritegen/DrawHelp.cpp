// Help pages: a small stage showing the brick kind, event or buff tile the page explains, with a
// ball on its way to it, built from the same pictures the field uses.
#include <cmath>
#include <cstdio>
#include <string>

#include "Drawers.h"
#include "Paint.h"
#include "Palette.h"
#include "Symbols.h"

namespace spritegen::draw {
namespace {
using namespace palette;

// Pads to two digits as the picture paths need it: 7 gives "07" and 12 gives "12".
std::string Num2(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// The position found here is the number that the branches and picture paths in HelpPage are built
// on. A name missing from the table gives -1.
int IndexOf(const char* const* names, int count, const std::string& name) {
    for (int i = 0; i < count; ++i)
        if (name == names[i]) return i;
    return -1;
}

// size is the drawn width, and the height follows from the sprite's proportions: a 128 by 64
// sprite at size 80 becomes 80 by 40. The half-size shifts turn the centre into the top left
// corner.
void Place(Image& img, const Image& sprite, Vec centre, float size, float opacity = 1.0f) {
    float h = size * sprite.Height() / sprite.Width();
    img.CompositeScaled(sprite, centre.x - size * 0.5f, centre.y - h * 0.5f, size, h, opacity);
}

void DottedPath(Image& img, Vec a, Vec b, Color col) {
    Vec d = b - a;
    float len = std::hypot(d.x, d.y);
    // Dots sit 14 pixels apart, starting on a and stopping short of b: a length of 30 gives dots
    // at 0, 14 and 28. When a equals b the body does not run, so t / len cannot divide by zero.
    for (float t = 0; t < len; t += 14) {
        Vec p = a + d * (t / len);
        Fill(img, Circle(p, 2.6f), col.WithAlpha(0.85f));
    }
}

}  // namespace

void HelpPage(Image& img, Library& lib, const std::string& subject) {
    // Measures are taken in 240ths of the height, so the stage keeps its proportions when the
    // picture size changes.
    const float w = img.Width(), h = img.Height(), u = h / 240.0f;
    Shape panel = RoundRect({w * 0.5f, h * 0.5f}, w * 0.5f - 4 * u, h * 0.5f - 4 * u, 20 * u);
    Fill(img, panel, Linear({0, 0}, Color::Hex(0x1c1248), {0, h}, Color::Hex(0x090520)));
    // Fret lines across the stage.
    for (int k = 1; k < 6; ++k)
        Fill(img, Intersect(panel, RoundRect({w * k / 6.0f, h * 0.5f}, 0.8f * u, h, 0)),
             Color{1, 1, 1, 0.05f});
    for (int k = 1; k < 4; ++k)
        Fill(img, Intersect(panel, RoundRect({w * 0.5f, h * k / 4.0f}, w, 0.6f * u, 0)),
             Color{1, 1, 1, 0.04f});
    Stroke(img, panel, 3 * u, kViolet.WithAlpha(0.8f));

    Vec centre{w * 0.6f, h * 0.44f};
    float cell = 116 * u;
    // Without a colon, find returns npos and npos + 1 wraps to 0, so kind and name both become the
    // whole subject.
    std::string kind = subject.substr(0, subject.find(':')), name = subject.substr(subject.find(':') + 1);
    Vec ballAt{w * 0.16f, h * 0.86f};
    Vec aim = centre + Vec{-cell * 0.3f, cell * 0.45f};
    // A faded row of neighbours along the top for context.
    for (int k = 0; k < 5; ++k)
        Place(img, lib.Get("block/brick_" + std::to_string(k * 2 % 9 + 1) + "_1"),
              {w * (0.1f + k * 0.2f), 30 * u}, 52 * u, 0.3f);

    // Tested ahead of the general brick branch because "big" is not in kBrickShapeNames, so
    // IndexOf would give -1 for it.
    if (subject == "brick:big") {
        // A big brick stretches the square picture over its cells.
        const Image& sq = lib.Get("block/brick_5_1");
        img.CompositeScaled(sq, centre.x - cell, centre.y - cell * 0.5f, cell * 2, cell);
    } else if (kind == "brick") {
        int shape = IndexOf(kBrickShapeNames, kBrickShapeCount, name);
        // Shapes 6 to 8 have pictures of their own. The others combine a varying first number with
        // the shape number plus one, so the triangle (1) gives brick_2_2. Shape 5 borrows the
        // square as brick_6_1 and gets an overlay below.
        std::string path = shape == 6   ? "block/Unbreakable"
                           : shape == 7 ? "block/Transparancy"
                           : shape == 8 ? "block/Dynamite"
                                        : "block/brick_" + std::to_string(shape % 9 + 1) + "_" +
                                              std::to_string(shape == 5 ? 1 : shape + 1);
        Place(img, lib.Get(path), centre, cell);
        if (shape == 5) Place(img, lib.Get("field/openclose_closed"), centre, cell);
    } else if (kind == "event") {
        int event = IndexOf(kBrickEventNames, kBrickEventCount, name);
        Place(img, lib.Get("block/brick_" + std::to_string(event % 9 + 1) + "_1"), centre, cell);
        // Event pictures are numbered from 0, while the buff pictures below are numbered from 1.
        Place(img, lib.Get("ready/event_" + Num2(event)), centre, cell * 0.72f);
    } else {
        int type = IndexOf(kBuffTypeNames, kBuffTypeCount, name);
        if (type >= 14 && type <= 19) {
            // Enter and exit of one gate, with the jump between them.
            int enter = type - type % 2;
            Place(img, lib.Get("buffbrick/buff_" + Num2(enter + 1)), {w * 0.42f, h * 0.62f}, cell * 0.9f);
            Place(img, lib.Get("buffbrick/buff_" + Num2(enter + 2)), {w * 0.8f, h * 0.28f}, cell * 0.9f);
            DottedPath(img, {w * 0.42f, h * 0.62f}, {w * 0.8f, h * 0.28f}, kGate[(enter - 14) / 2]);
            aim = {w * 0.42f, h * 0.62f};
        } else {
            // Beams are drawn before the tile so that the tile covers the point where they cross.
            if (type >= 2 && type <= 5) {
                Color beam = kMagenta;
                bool v = type == 2 || type == 4, hz = type == 3 || type == 4, x = type == 5;
                if (v)
                    Fill(img, Intersect(panel, Capsule({centre.x, 0}, {centre.x, h}, 3 * u)),
                         beam.WithAlpha(0.6f));
                if (hz)
                    Fill(img, Intersect(panel, Capsule({0, centre.y}, {w, centre.y}, 3 * u)),
                         beam.WithAlpha(0.6f));
                if (x) {
                    Fill(img, Intersect(panel, Capsule(centre - Vec{h, h}, centre + Vec{h, h}, 3 * u)),
                         beam.WithAlpha(0.6f));
                    Fill(img, Intersect(panel, Capsule(centre - Vec{h, -h}, centre + Vec{h, -h}, 3 * u)),
                         beam.WithAlpha(0.6f));
                }
            }
            Place(img, lib.Get("buffbrick/buff_" + Num2(type + 1)), centre, cell * 0.9f);
            aim = centre;
            if (type >= 20 && type <= 23) {
                // y grows downwards, so -1 in dy means up: type 21 goes right and up, type 23 left
                // and down.
                float dx = (type == 21 || type == 22) ? 1.0f : -1.0f,
                      dy = (type == 22 || type == 23) ? 1.0f : -1.0f;
                DottedPath(img, centre, centre + Vec{dx * 70 * u, dy * 70 * u}, kMagenta);
            }
        }
    }
    // Must follow the branches, since the gate and tile cases move aim. The ball then covers the
    // first dot.
    DottedPath(img, ballAt, aim, kWhite);
    symbol::Ball(img, ballAt, 9 * u, kWhite);
}

}  // namespace spritegen::draw
