// Bricks: the nine colours on five shapes, the fixed kinds (unbreakable, transparent, dynamite),
// the open mark and the splash looks. Every brick is a dark body with a neon tube along its
// edge; the centre stays dark so the white hit-point number reads on every colour.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Drawers.h"
#include "Paint.h"
#include "Palette.h"
#include "Symbols.h"

namespace spritegen::draw {
namespace {
using namespace palette;

// Remainder that stays in the range from 0 to m for negative a as well: Mod(-3, 16) is 13, where
// fmod gives -3. The patterns measure from the centre, so their left and upper halves depend on
// this to repeat evenly.
float Mod(float a, float m) {
    return a - m * std::floor(a / m);
}

// The inner pattern of a brick colour, as a distance field over the picture. At play size a
// cell is 45 screen pixels (128 / 45 = 2.84 picture pixels each), so every stroke is at least
// 4.4 u wide (1.5 screen pixels) and every period at least 15 u (5 screen pixels); the nine
// differ in shape and direction pair by pair: lines across, lines up, dots, rising diagonals,
// chevrons, rings, a cross-hatch, waves and plus signs.
Shape Pattern(int kind, float size) {
    float u = size / 128.0f, c = size * 0.5f;
    Box all{0, 0, size, size};
    switch (kind) {
        case 0:  // strings: lines across
            // A line through the middle and every 16 u, so the tips of a diamond show some.
            return {[=](float, float y) { return std::abs(Mod(y - c + 8 * u, 16 * u) - 8 * u) - 2.3f * u; },
                    all};
        case 1:  // frets: lines up
            return {[=](float x, float) { return std::abs(Mod(x - c, 18 * u) - 9 * u) - 2.6f * u; }, all};
        case 2:  // dots
            return {[=](float x, float y) {
                        float dx = Mod(x - c, 17 * u) - 8.5f * u, dy = Mod(y - c, 17 * u) - 8.5f * u;
                        return std::hypot(dx, dy) - 4.2f * u;
                    },
                    all};
        case 3:  // rising diagonals
            return {
                [=](float x, float y) { return std::abs(Mod((x + y) * 0.7071f, 16 * u) - 8 * u) - 2.3f * u; },
                all};
        case 4:  // chevrons pointing up
            return {[=](float x, float y) {
                        return std::abs(Mod(y + std::abs(x - c) * 1.0f, 20 * u) - 10 * u) * 0.7071f -
                               2.3f * u;
                    },
                    all};
        case 5:  // sound-hole rings
            return {[=](float x, float y) {
                        return std::abs(Mod(std::hypot(x - c, y - c) + 8 * u, 16 * u) - 8 * u) - 2.4f * u;
                    },
                    all};
        case 6:  // cross-hatch
            return {[=](float x, float y) {
                        float a = std::abs(Mod((x + y) * 0.7071f, 19 * u) - 9.5f * u);
                        float b = std::abs(Mod((x - y) * 0.7071f, 19 * u) - 9.5f * u);
                        return std::min(a, b) - 2.2f * u;
                    },
                    all};
        case 7:  // waves across, deep enough to read as waves and not as lines
            return {
                [=](float x, float y) {
                    return (std::abs(Mod(y + 6.5f * u * std::sin(x / (5 * u)), 20 * u) - 10 * u) - 2.4f * u) *
                           0.6f;
                },
                all};
        default:  // plus signs
            return {[=](float x, float y) {
                        float dx = std::abs(Mod(x - c + 11 * u, 22 * u) - 11 * u),
                              dy = std::abs(Mod(y - c + 11 * u, 22 * u) - 11 * u);
                        return std::min(std::max(dx - 7 * u, dy - 2.3f * u),
                                        std::max(dy - 7 * u, dx - 2.3f * u));
                    },
                    all};
    }
}

// Dark body: lighter towards the rim, darkest in the middle under the number.
void Body(Image& img, const Shape& shape, Color neon, float body) {
    Color centre = neon.Scaled(body), edge = neon.Scaled(std::min(1.0f, body + 0.28f));
    float reach = img.Width() * 0.3f;
    Fill(img, shape, [&](float x, float y) {
        // t runs from 0 on the outline to 1 at a depth of 0.3 widths, 38.4 pixels in a 128-pixel
        // picture. The square root darkens quickly near the rim: a quarter of the way in, the mix
        // is already half centre colour. A shape too narrow to reach that depth stays lighter in
        // the middle.
        float t = std::clamp(-shape(x, y) / reach, 0.0f, 1.0f);
        return Mix(edge, centre, std::sqrt(t));
    });
}

void Gloss(Image& img, const Shape& inner) {
    float s = img.Width();
    // The ellipse ends at 0.02 + 0.3 = 0.32 of the height, where the gradient reaches zero alpha,
    // so the highlight fades out without a visible lower edge.
    Shape band = Intersect(inner, Ellipse({s * 0.5f, s * 0.02f}, s * 0.7f, s * 0.3f));
    Fill(img, band, Linear({0, 0}, Color{1, 1, 1, 0.10f}, {0, s * 0.32f}, Color{1, 1, 1, 0.0f}));
}

}  // namespace

Shape BrickOutline(const GameData& data, int shape, float size, float inset) {
    // Outline points are in world units around the brick's centre, and a cell of 0.64 units spans
    // the picture. At 128 pixels k is 200, so the point (0.3, 0.3) lands on x 124, y 4; y is
    // flipped because image rows run downwards. Shape 4 is a plain circle and reads no outline.
    float c = size * 0.5f, k = size / 0.64f, round = size * 0.05f;
    if (shape == 4) return Circle({c, c}, c - inset);
    std::vector<Vec> pts;
    for (Vec p : OutlineOf(data, shape)) pts.push_back({c + p.x * k, c - p.y * k});
    // Inset, then round the corners by growing back the rounding radius.
    return Offset(Offset(Polygon(pts), -(inset + round)), round);
}

void Brick(Image& img, const GameData& data, int shape, int color) {
    const float s = img.Width(), u = s / 128.0f;
    const BrickColor& bc = kBrick[color];
    Shape outer = BrickOutline(data, shape, s, 3 * u);
    Shape inner = BrickOutline(data, shape, s, 8 * u);
    Glow(img, outer, bc.neon, 4 * u, 0.35f);
    Body(img, outer, bc.neon, bc.body);
    // Strong enough to read at play size: light strokes on the dark body.
    Fill(img, Intersect(Pattern(bc.pattern, s), inner), bc.neon.Lighter(0.45f).WithAlpha(0.62f));
    Gloss(img, inner);
    NeonStroke(img, BrickOutline(data, shape, s, 6 * u), 5.5f * u, bc.neon, 6 * u, 0.9f);
    Stroke(img, BrickOutline(data, shape, s, 14 * u), 1.4f * u, bc.neon.WithAlpha(0.4f));
}

void Unbreakable(Image& img) {
    const float s = img.Width(), u = s / 128.0f, c = s * 0.5f;
    Shape outer = RoundRect({c, c}, c - 3 * u, c - 3 * u, 10 * u);
    Fill(img, outer, Linear({0, 0}, Color::Hex(0x5b6378), {0, s}, Color::Hex(0x1d2130)));
    // Amplifier grille: rows of holes, the steel of a speaker cabinet.
    Shape grille = {[=](float x, float y) {
                        float dx = Mod(x - c, 11 * u) - 5.5f * u, dy = Mod(y - c, 11 * u) - 5.5f * u;
                        return std::hypot(dx, dy) - 2.6f * u;
                    },
                    {0, 0, s, s}};
    Shape panel = RoundRect({c, c}, c - 20 * u, c - 20 * u, 6 * u);
    Fill(img, panel, Color::Hex(0x14161f));
    // The holes are clipped 3 pixels inside the panel, which leaves a plain margin for the frame
    // stroked next.
    Fill(img, Intersect(grille, Offset(panel, -3 * u)), Color::Hex(0x444b60));
    Stroke(img, panel, 2 * u, Color::Hex(0x8a93a8));
    // Bolt positions are in 128-pixel coordinates. With a radius of 5 around 12 they cover 7 to
    // 17, between the plate's edge at 3 and the panel's at 20; a larger bolt or panel would make
    // them touch.
    for (Vec b : {Vec{12, 12}, Vec{116, 12}, Vec{12, 116}, Vec{116, 116}}) {
        Vec p{b.x * u, b.y * u};
        Fill(img, Circle(p, 5 * u),
             Radial({p.x - 1.5f * u, p.y - 1.5f * u}, 6 * u, Color::Hex(0xe6eaf2), Color::Hex(0x5a6072)));
        Fill(img, Capsule({p.x - 3 * u, p.y}, {p.x + 3 * u, p.y}, 0.8f * u), Color::Hex(0x2a2e3a));
    }
    Stroke(img, outer, 3 * u, Color::Hex(0xb8c0d4));
    FillAdd(img, Intersect(outer, Ellipse({c, 0}, s * 0.7f, s * 0.22f)), kWhite, 0.12f);
}

void Transparent(Image& img) {
    const float s = img.Width(), u = s / 128.0f, c = s * 0.5f;
    Shape outer = RoundRect({c, c}, c - 3 * u, c - 3 * u, 10 * u);
    Color ice = Color::Hex(0x9fe8ff);
    Glow(img, outer, ice, 4 * u, 0.3f);
    Fill(img, outer,
         Linear({0, 0}, Color{0.16f, 0.28f, 0.42f, 0.88f}, {s, s}, Color{0.06f, 0.1f, 0.2f, 0.88f}));
    // Glass sheen: two diagonal bands.
    Shape band1 = {[=](float x, float y) { return std::abs((x + y) * 0.7071f - 40 * u) - 7 * u; },
                   {0, 0, s, s}};
    Shape band2 = {[=](float x, float y) { return std::abs((x + y) * 0.7071f - 58 * u) - 2.5f * u; },
                   {0, 0, s, s}};
    Shape inner = Offset(outer, -7 * u);
    FillAdd(img, Intersect(band1, inner), kWhite, 0.14f);
    FillAdd(img, Intersect(band2, inner), kWhite, 0.12f);
    // Dashed rim: a glass edge that is there and not there.
    Shape dashes = {[=](float x, float y) {
                        float a = std::atan2(y - c, x - c);
                        return std::abs(Mod(a * 40 * u, 16 * u) - 8 * u) - 5 * u;
                    },
                    {0, 0, s, s}};
    Shape rim = Outline(Offset(outer, -5 * u), 4.5f * u);
    Glow(img, rim, ice, 5 * u, 0.6f);
    Fill(img, Intersect(rim, dashes), ice.Lighter(0.4f));
    // Cut takes exactly the rim that the line above left out, so the gaps are filled faintly and
    // the outline stays continuous.
    Fill(img, Cut(rim, dashes), ice.WithAlpha(0.45f));
}

void Dynamite(Image& img) {
    const float s = img.Width(), u = s / 128.0f, c = s * 0.5f;
    Shape outer = RoundRect({c, c}, c - 3 * u, c - 3 * u, 12 * u);
    Fill(img, outer, Color::Hex(0x1a0712));
    NeonStroke(img, Offset(outer, -3 * u), 4 * u, kRed, 6 * u, 0.7f);
    // Three sticks tied with a band; the number sits on the dark band.
    for (int i = 0; i < 3; ++i) {
        // Sticks stand 30 pixels apart and are 26 wide, leaving gaps of 4. The outer ones end 43
        // from the centre, so the band drawn later, 48 to each side, reaches past them and looks
        // wrapped around.
        float x = c + (i - 1) * 30 * u;
        Shape stick = RoundRect({x, c + 6 * u}, 13 * u, 40 * u, 6 * u);
        Fill(img, stick,
             Linear({x - 13 * u, 0}, Color::Hex(0xff4a4a), {x + 13 * u, 0}, Color::Hex(0x8c0f1e)));
        Fill(img, Ellipse({x, c - 33 * u}, 12 * u, 4 * u), Color::Hex(0xffd2a0));
        Fill(img, RoundRect({x - 5 * u, c + 6 * u}, 2.5f * u, 34 * u, 2 * u), Color{1, 1, 1, 0.25f});
    }
    Fill(img, RoundRect({c, c + 6 * u}, 48 * u, 15 * u, 4 * u), Color::Hex(0x1c1016));
    Stroke(img, RoundRect({c, c + 6 * u}, 48 * u, 15 * u, 4 * u), 2 * u, kAmber.WithAlpha(0.8f));
    // The fuse starts inside the middle stick's pale cap, which reaches 37 above the centre, so no
    // gap shows between them; the spark sits just past its other end.
    Fill(img, Polyline({{c, c - 36 * u}, {c + 6 * u, c - 46 * u}, {c + 16 * u, c - 48 * u}}, 2.2f * u),
         Color::Hex(0xd9b27a));
    symbol::Spark(img, {c + 18 * u, c - 49 * u}, 26 * u, kAmber);
}

void BlockOpen(Image& img) {
    const float s = img.Width(), u = s / 128.0f, c = s * 0.5f;
    // Two shutter halves pushed apart with arrows: this brick opens and closes.
    Color col = kLime;
    // side mirrors each offset about the centre. The right half covers x 96 to 120 and its arrow
    // stops at 92, so the arrow points at the shutter without touching it.
    for (int side : {-1, 1}) {
        Shape half = RoundRect({c + side * 44 * u, c}, 12 * u, 40 * u, 5 * u);
        Glow(img, half, col, 7 * u, 0.7f);
        Fill(img, half, col.Scaled(0.35f).WithAlpha(0.9f));
        Stroke(img, half, 3 * u, col);
        symbol::Arrow(img, {c + side * 6 * u, c}, {c + side * 28 * u, c}, 6 * u, col.Lighter(0.3f));
    }
}

void Splash(Image& img, const GameData& data, int shape) {
    const float s = img.Width(), u = s / 128.0f, c = s * 0.5f;
    Color electric = Color::Hex(0x8ff6ff);
    // Shapes 7 and 8 borrow outline 0. The seed below still uses the original shape number, so
    // they share a silhouette but not their crackles.
    int outlineShape = shape == 7 || shape == 8 ? 0 : shape;
    Shape outer = BrickOutline(data, outlineShape, s, 3 * u);
    Glow(img, outer, electric, 7 * u, 0.9f);
    Fill(img, outer, [&](float x, float y) {
        float t = std::clamp(-outer(x, y) / (s * 0.3f), 0.0f, 1.0f);
        return Mix(Color{0.75f, 0.97f, 1.0f, 0.95f}, Color{0.15f, 0.55f, 0.95f, 0.55f}, std::sqrt(t));
    });
    // Crackles: uneven forks from near the centre towards the rim, no two alike.
    uint32_t seed = 977u + static_cast<uint32_t>(shape) * 131u;
    auto rnd = [&seed] {
        // Unsigned arithmetic wraps on purpose here. Dropping the low 8 bits leaves 24, which a
        // float holds exactly, so dividing by 2 to the 24th gives a value from 0 up to but not
        // including 1.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0f;
    };
    for (int i = 0; i < 5; ++i) {
        // 1.2566 is a fifth of a full turn. The jitter stays below 0.9, so each fork starts in its
        // own sector and none overtakes the next.
        float a = i * 1.2566f + rnd() * 0.9f;
        Vec p{c + std::cos(a) * 8 * u, c + std::sin(a) * 8 * u};
        std::vector<Vec> pts = {p};
        // Gives 3 to 5 segments, each turning by at most 0.7 radians and 8 to 16 pixels long. A
        // straight run could reach 88 pixels from the centre, beyond the picture's edge at 64,
        // which is why the fork is clipped to the shrunken outline when filled.
        int steps = 3 + static_cast<int>(rnd() * 3);
        for (int k = 0; k < steps; ++k) {
            a += (rnd() - 0.5f) * 1.4f;
            float step = (8 + rnd() * 8) * u;
            p = {p.x + std::cos(a) * step, p.y + std::sin(a) * step};
            pts.push_back(p);
        }
        Fill(img, Intersect(Polyline(pts, 1.3f * u), Offset(outer, -4 * u)), Color{1, 1, 1, 0.75f});
    }
    NeonStroke(img, BrickOutline(data, outlineShape, s, 5 * u), 4 * u, electric, 5 * u, 0.8f);
}

}  // namespace spritegen::draw
