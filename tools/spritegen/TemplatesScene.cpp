// The logo of the game and the scene backgrounds: night stage, spotlights, a guitar neck with
// frets and strings, soft bokeh lights.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Paint.h"
#include "Palette.h"
#include "StrokeFont.h"
#include "Symbols.h"
#include "Templates.h"

namespace spritegen {
namespace {
using namespace palette;

// A small deterministic random source, so every build draws the same background.
struct Noise {
    // The seed goes in here unchanged, and each Next() call moves it on, so a Noise with the same
    // seed gives the same series.
    uint32_t state;
    float Next() {
        // Unsigned arithmetic wraps at 32 bits, which is the modulus this generator relies on; a
        // signed type would make the overflow undefined.
        state = state * 1664525u + 1013904223u;
        // Drops the low eight bits, the least random ones in a generator of this kind. The 24 bits
        // left fit a float exactly, so the result is at least 0 and stays below 1.
        return (state >> 8) / 16777216.0f;
    }
};

// Fills every pixel at full coverage, so it has to be the first layer of a background.
void Night(Image& img, Color top, Color bottom) {
    float h = img.Height();
    for (int y = 0; y < img.Height(); ++y) {
        Color c = Mix(top, bottom, y / h);
        for (int x = 0; x < img.Width(); ++x) img.BlendOver(x, y, c, 1.0f);
    }
}

void Bokeh(Image& img, int count, uint32_t seed, float maxR) {
    Noise n{seed};
    const Color cols[] = {kMagenta, kCyan, kViolet, kAmber};
    // Each disc takes four numbers in a fixed order: x, y, radius, then centre opacity. One more
    // or one fewer call to Next() would move all the discs after it.
    for (int i = 0; i < count; ++i) {
        float x = n.Next() * img.Width(), y = n.Next() * img.Height(), r = (0.3f + n.Next() * 0.7f) * maxR;
        Color c = cols[i % 4];
        Fill(img, Circle({x, y}, r),
             Radial({x, y}, r, c.WithAlpha(0.10f + n.Next() * 0.08f), c.WithAlpha(0.02f)));
    }
}

// `spread` is a half-angle in radians and must not be zero, since the side falloff divides by it.
// A positive `angle` leans the beam to the right.
void Spotlight(Image& img, Vec from, float angle, float spread, float length, Color col, float strength) {
    // A cone of light from `from` around the direction `angle` (0 = straight down), soft at its sides and
    // end.
    Vec a{from.x + std::sin(angle - spread * 1.4f) * length,
          from.y + std::cos(angle - spread * 1.4f) * length};
    Vec b{from.x + std::sin(angle + spread * 1.4f) * length,
          from.y + std::cos(angle + spread * 1.4f) * length};
    // The triangle is cut at 1.4 times the spread, just where the side falloff reaches zero, so
    // its straight edges do not show.
    Shape cone = Polygon({from, a, b});
    Fill(img, cone, [=](float x, float y) {
        float d = std::hypot(x - from.x, y - from.y) / length;
        // atan2 gets x before y so that 0 means straight down, matching the sin and cos used for
        // the corners above.
        float off = std::abs(std::atan2(x - from.x, y - from.y) - angle) / (spread * 1.4f);
        float side = std::max(0.0f, 1 - off * off);
        return col.WithAlpha(strength * (1 - d) * (1 - d) * side);
    });
}

// A guitar neck seen head-on, running down the picture: fretboard, frets, inlays and six strings.
void Neck(Image& img, float cx, float width, float y0, float y1, float alpha) {
    Shape board = RoundRect({cx, (y0 + y1) * 0.5f}, width * 0.5f, (y1 - y0) * 0.5f, width * 0.1f);
    Fill(img, board,
         Linear({cx - width * 0.5f, 0}, Color::Hex(0x1a0f0a).WithAlpha(alpha), {cx + width * 0.5f, 0},
                Color::Hex(0x2a1810).WithAlpha(alpha)));
    // Nine equal spaces need eight frets, hence k from 1 to 8. An inlay sits half a space above
    // fret k, between it and the fret before.
    float fret = (y1 - y0) / 9.0f;
    for (int k = 1; k < 9; ++k) {
        float y = y0 + fret * k;
        Shape bar = RoundRect({cx, y}, width * 0.5f, 3, 2);
        Glow(img, bar, kViolet, 10, 0.35f * alpha);
        Fill(img, bar, Color::Hex(0xb8b0d8).WithAlpha(0.8f * alpha));
        if (k == 3 || k == 5 || k == 7)
            Fill(img, Circle({cx, y - fret * 0.5f}, width * 0.06f), kCyan.WithAlpha(0.45f * alpha));
    }
    for (int s = 0; s < 6; ++s) {
        // The strings run from 0.4 of the width left of centre to 0.4 right of it (5 * 0.16 - 0.4
        // = 0.4), each thicker than the last.
        float x = cx - width * 0.4f + s * width * 0.16f;
        Shape string = RoundRect({x, (y0 + y1) * 0.5f}, 1.2f + s * 0.35f, (y1 - y0) * 0.5f, 0);
        Glow(img, string, kCyan, 6, 0.5f * alpha);
        Fill(img, string, Color::Hex(0xe8f4ff).WithAlpha(0.7f * alpha));
    }
}

// A pool of light that fades to nothing at the rim of the ellipse.
void SoftEllipse(Image& img, Vec c, float rx, float ry, Color col) {
    Shape box = RoundRect(c, rx, ry, 0);
    Fill(img, box, [=](float x, float y) {
        float dx = (x - c.x) / rx, dy = (y - c.y) / ry, d = dx * dx + dy * dy;
        // d is already a squared distance: halfway to the rim it is 0.25 and the light is 0.75
        // squared, about 0.56. Without the max, the box corners, where d nears 2, would light up
        // again because the square hides the sign.
        return col.WithAlpha(col.a * std::max(0.0f, 1 - d) * std::max(0.0f, 1 - d));
    });
}

void Vignette(Image& img, float strength) {
    float w = img.Width(), h = img.Height();
    for (int y = 0; y < img.Height(); ++y) {
        for (int x = 0; x < img.Width(); ++x) {
            float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            // Darkening starts where the squared distance passes 0.5. The middle of an edge gets
            // (1 - 0.5) * 0.8 = 0.4, and a corner would get 1.2 but is held at 1.
            float v = std::clamp((dx * dx + dy * dy - 0.5f) * 0.8f, 0.0f, 1.0f);
            img.BlendOver(x, y, Color{0, 0, 0.02f, 1}, v * strength);
        }
    }
}

void Logo(Image& img) {
    // u is one unit of a layout 400 units high. Sizes follow the height, while horizontal placing
    // follows the real width.
    float w = img.Width(), h = img.Height(), u = h / 400;
    // A pick behind the name.
    Shape pick = Offset(
        Polygon({{w * 0.5f - 170 * u, 40 * u}, {w * 0.5f + 170 * u, 40 * u}, {w * 0.5f, 360 * u}}), 30 * u);
    Fill(img, pick,
         Radial({w * 0.5f, 150 * u}, 260 * u, kViolet.Scaled(0.35f).WithAlpha(0.85f),
                Color::Hex(0x0b0620).WithAlpha(0.7f)));
    NeonStroke(img, pick, 6 * u, kViolet, 14 * u, 0.8f);
    // Six strings across the whole logo.
    for (int s = 0; s < 6; ++s) {
        float y = 120 * u + s * 32 * u;
        // A hand-made shape: a function that is negative inside, plus a box that holds it. The
        // wave swings 3u and the thickest string adds 2.05u, so the 8u box leaves room. Adding s
        // shifts the wave from string to string.
        Shape string = {[=](float x, float yy) {
                            return std::abs(yy - y - 3 * u * std::sin(x / (40 * u) + s)) -
                                   (0.8f + s * 0.25f) * u;
                        },
                        {0, y - 8 * u, w, y + 8 * u}};
        Glow(img, string, kCyan, 6 * u, 0.4f);
        Fill(img, string, Color::Hex(0xe8f4ff).WithAlpha(0.6f));
    }
    TextStyle style{150 * u, 20 * u, 0.2f, 0.18f};
    // Fit the name into 90% of the width, slant included.
    float fit = w * 0.9f / (TextWidth("RIFFBREAK", style) + style.height * style.slant);
    // Height and weight shrink together, which keeps the letters' proportions. Spacing and slant
    // stay as they are because they are fractions of the height.
    if (fit < 1) style = {style.height * fit, style.weight * fit, style.spacing, style.slant};
    // Measured again because the style may just have shrunk.
    float tw = TextWidth("RIFFBREAK", style);
    float x0 = (w - tw - style.height * style.slant) * 0.5f, base = 200 * u + style.height * 0.5f;
    float riffWidth = TextWidth("RIFF", style) + style.spacing * style.height;
    Shape riff = TextShape("RIFF", {x0, base}, style);
    Shape brk = TextShape("BREAK", {x0 + riffWidth - style.weight, base}, style);
    // One shadow for both words, laid before either is filled; a separate one for BREAK could fall
    // on RIFF.
    Shadow(img, Join(riff, brk), 12 * u, 0.8f, {6 * u, 10 * u});
    NeonFill(img, riff, kCyan, 22 * u, 1.1f);
    NeonFill(img, brk, kMagenta, 22 * u, 1.1f);
    Fill(img, Offset(riff, -style.weight * 0.32f), kCyan.Lighter(0.75f));
    Fill(img, Offset(brk, -style.weight * 0.32f), kMagenta.Lighter(0.7f));
    // A lightning bolt striking through the name.
    symbol::Bolt(img, {w * 0.5f + 6 * u, 90 * u}, 120 * u);
    // Tied to the end of the fitted text. At full size the letters are 150u high, so this point is
    // 10u above their top.
    symbol::Spark(img, {x0 + tw - 10 * u, base - 160 * u}, 60 * u, kWhite);
}

}  // namespace

// Drawers only get stored here and paint when called. In each background the order of calls is the
// order of layers, from the night fill up to the vignette that darkens them all.
void AddSceneTemplates(TemplateDrawers& out) {
    out["ui/logo"] = [](Image& img, Library&) { Logo(img); };
    out["ui/bg_title"] = [](Image& img, Library&) {
        float w = img.Width(), h = img.Height();
        Night(img, Color::Hex(0x1a0838), Color::Hex(0x05020f));
        Bokeh(img, 60, 7, w * 0.06f);
        // The outer lights start above the picture and lean inwards, with opposite signs for left
        // and right.
        Spotlight(img, {w * 0.15f, -20}, 0.35f, 0.16f, h * 0.8f, kMagenta, 0.22f);
        Spotlight(img, {w * 0.85f, -20}, -0.35f, 0.16f, h * 0.8f, kCyan, 0.22f);
        Spotlight(img, {w * 0.5f, -20}, 0.0f, 0.12f, h * 0.7f, kViolet, 0.18f);
        // The neck ends at 1.02 of the height, so its lower edge falls outside the picture.
        Neck(img, w * 0.5f, w * 0.34f, h * 0.42f, h * 1.02f, 0.85f);
        // Stage floor glow.
        SoftEllipse(img, {w * 0.5f, h * 0.98f}, w * 0.75f, h * 0.1f, kMagenta.WithAlpha(0.45f));
        Vignette(img, 0.6f);
    };
    out["ui/bg_lobby"] = [](Image& img, Library&) {
        float w = img.Width(), h = img.Height();
        Night(img, Color::Hex(0x120a32), Color::Hex(0x070318));
        Bokeh(img, 40, 11, w * 0.05f);
        Spotlight(img, {w * 0.3f, -20}, 0.15f, 0.14f, h * 0.7f, kCyan, 0.14f);
        Spotlight(img, {w * 0.7f, -20}, -0.15f, 0.14f, h * 0.7f, kMagenta, 0.14f);
        // Amplifier stacks on the stage at the bottom, within the middle 72% of the width: the
        // lobby shows the picture bottom-aligned and at least 0.76 of its width on every portrait
        // shape up to 9:19.5, so both stacks stay whole on screen.
        for (int side : {-1, 1}) {
            for (int k = 0; k < 2; ++k) {
                // Centres fall at 0.24 and 0.76 of the width; with a half-width of 0.1 the stacks
                // span 0.14 to 0.86, the middle 72%. k = 1 is the upper cabinet.
                float cx = w * 0.5f + side * w * 0.26f, cy = h * 0.9f - k * h * 0.1f;
                Shape cab = RoundRect({cx, cy}, w * 0.1f, h * 0.045f, 14);
                Fill(img, cab, Color::Hex(0x16121f));
                Stroke(img, cab, 5, Color::Hex(0x3a3450));
                Fill(img, RoundRect({cx, cy}, w * 0.088f, h * 0.035f, 8), Color::Hex(0x0c0a12));
                for (int s = 0; s < 2; ++s)
                    Stroke(img, Circle({cx + (s ? 1 : -1) * w * 0.042f, cy}, h * 0.026f), 4,
                           (side < 0 ? kCyan : kMagenta).WithAlpha(0.5f));
            }
        }
        // Strings stretched across the stage backdrop.
        for (int s = 0; s < 6; ++s) {
            float y = h * 0.3f + s * h * 0.025f;
            // The half-width is the full picture width, so the string ends lie well outside the
            // picture.
            Shape string = RoundRect({w * 0.5f, y}, w, 1.2f + s * 0.3f, 0);
            Glow(img, string, kViolet, 8, 0.5f);
            Fill(img, string, Color::Hex(0xd8d0ff).WithAlpha(0.35f));
        }
        SoftEllipse(img, {w * 0.5f, h}, w * 0.8f, h * 0.12f, kViolet.WithAlpha(0.4f));
        Vignette(img, 0.55f);
    };
    out["field/bg_field"] = [](Image& img, Library&) {
        float w = img.Width(), h = img.Height();
        // Quiet on purpose: bricks and balls must stand out.
        Night(img, Color::Hex(0x0d0724), Color::Hex(0x06030f));
        for (int s = 0; s < 6; ++s) {
            // Runs from 0.12 to 0.12 + 5 * 0.152 = 0.88 of the width, leaving equal margins.
            float x = w * (0.12f + s * 0.152f);
            Shape string = RoundRect({x, h * 0.5f}, 1.0f + s * 0.3f, h, 0);
            Glow(img, string, kViolet, 10, 0.22f);
            Fill(img, string, Color::Hex(0xb8b0e8).WithAlpha(0.12f));
        }
        for (int k = 1; k < 8; ++k) {
            float y = h * k / 8.0f;
            Fill(img, RoundRect({w * 0.5f, y}, w, 1.5f, 0), Color::Hex(0x8a80c0).WithAlpha(0.07f));
        }
        Bokeh(img, 18, 3, w * 0.05f);
        Vignette(img, 0.5f);
    };
}

}  // namespace spritegen
