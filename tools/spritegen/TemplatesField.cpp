// Template art of the field: guard brick, walls and their flash, floor, brick parts (saw, bomb
// arrows, lock and key, open/close shutters), the aim guide markers, the tutorial hand and the
// parts of buff tiles.
#include <cmath>
#include <numbers>

#include "Paint.h"
#include "Palette.h"
#include "Symbols.h"
#include "Templates.h"

namespace spritegen {
namespace {
using namespace palette;
constexpr float kPi = std::numbers::pi_v<float>;

// Callers unpack this by position with auto [w, h, cx, cy, u]. All five fields are floats, so a
// changed order would still compile and quietly mix up the values.
struct Size {
    float w, h, cx, cy, u;  // u: pixels per 1/128 of the shorter side
};
Size SizeOf(const Image& img) {
    float w = img.Width(), h = img.Height();
    // Using the shorter side keeps art that is placed around cx and cy inside a picture that is
    // not square: 256 x 192 gives u = 1.5, and an offset of 64 u is then 96 pixels, half the
    // height.
    return {w, h, w * 0.5f, h * 0.5f, std::min(w, h) / 128.0f};
}

// The same drawer serves walls, their flashes and the floor line; just direction, colour and glow
// strength differ (0.6 for a wall, 2.0 for its flash). The thickness follows u, thus the short
// side of the strip: a strip 32 pixels across has u = 0.25 and a string 1.5 pixels thick.
void Rail(Image& img, bool vertical, Color col, float glow) {
    auto [w, h, cx, cy, u] = SizeOf(img);
    // A neon string along the middle of the picture, running edge to edge so it tiles.
    Shape line = vertical ? RoundRect({cx, cy}, 3 * u, h, 0) : RoundRect({cx, cy}, w, 3 * u, 0);
    Glow(img, line, col, (vertical ? w : h) * 0.25f, glow);
    Fill(img, line, col);
    // A pale core a third as thick as the string goes on top, so it has to be filled after the
    // coloured one.
    Fill(img, vertical ? RoundRect({cx, cy}, 1 * u, h, 0) : RoundRect({cx, cy}, w, 1 * u, 0),
         col.Lighter(0.7f));
}

void Cannon(Image& img) {
    auto [w, h, cx, cy, u] = SizeOf(img);
    // The barrel spans from cy - 52 u down to cy. Its lower end lies under the base disc, which is
    // filled later, and the small light at cy - 52 u marks the muzzle. The base is centred in the
    // picture, so turning the picture about its middle swings the barrel round the base.
    Shape barrel = RoundRect({cx, cy - 26 * u}, 9 * u, 26 * u, 4 * u);
    Shape base = Circle({cx, cy}, 22 * u);
    // Barrel and base are joined for the glow alone; they are filled apart because their gradients
    // differ.
    Glow(img, Join(barrel, base), kViolet, 8 * u, 0.8f);
    Fill(img, barrel, Linear({cx - 9 * u, 0}, Color::Hex(0xd8d0ff), {cx + 9 * u, 0}, Color::Hex(0x4a3a8a)));
    Fill(img, base, Radial({cx - 6 * u, cy - 6 * u}, 28 * u, Color::Hex(0xb8a8ff), Color::Hex(0x2a1a5a)));
    Stroke(img, base, 2.5f * u, kViolet.Lighter(0.4f));
    Fill(img, Circle({cx, cy - 52 * u}, 5 * u), kViolet.Lighter(0.6f));
}

void Hand(Image& img) {
    auto [w, h, cx, cy, u] = SizeOf(img);
    // A pointing hand drawn as a glowing outline; the fingertip is the touch point at the top.
    Vec tip{cx - 12 * u, 12 * u};
    Shape finger = Capsule(tip + Vec{0, 6 * u}, {cx - 12 * u, cy + 10 * u}, 11 * u);
    Shape palm = RoundRect({cx + 6 * u, cy + 36 * u}, 34 * u, 34 * u, 16 * u);
    Shape knuckles = Join(Join(Capsule({cx + 8 * u, cy + 4 * u}, {cx + 8 * u, cy + 20 * u}, 10 * u),
                               Capsule({cx + 26 * u, cy + 10 * u}, {cx + 26 * u, cy + 24 * u}, 9 * u)),
                          Capsule({cx - 34 * u, cy + 30 * u}, {cx - 22 * u, cy + 48 * u}, 9 * u));
    // One joined shape is needed for the stroke below to follow the outside of the hand; stroking
    // the parts one by one would draw lines across the palm.
    Shape hand = Join(Join(finger, palm), knuckles);
    Glow(img, hand, kCyan, 8 * u, 0.7f);
    Fill(img, hand, Linear({0, 0}, Color::Hex(0xf4f8ff), {0, h}, Color::Hex(0xb8c8e8)));
    Stroke(img, hand, 3 * u, kCyan);
    Fill(img, Ring(tip + Vec{0, 4 * u}, 10 * u, 2 * u), kCyan.Lighter(0.5f));
}

}  // namespace

void AddFieldTemplates(TemplateDrawers& out) {
    out["field/guard_brick"] = [](Image& img, Library&) {
        auto [w, h, cx, cy, u] = SizeOf(img);
        // A half size of 61 u fills 122 of the 128 units and leaves 3 u on each side of a square
        // picture for the glow.
        Shape brick = RoundRect({cx, cy}, 61 * u, 61 * u, 10 * u);
        Glow(img, brick, kCyan, 5 * u, 0.5f);
        Fill(img, brick, Linear({0, 0}, Color::Hex(0x0c3a52), {0, h}, Color::Hex(0x061826)));
        // The init-captures copy the structured bindings into plain floats, since not every
        // compiler accepts capturing a binding directly.
        Shape hex = {[cx = cx, cy = cy, u = u](float x, float y) {
                         // fmod folds the plane into cells of 16 x 14 u, mirrored about the centre
                         // by abs. Cell centres fall where the offset plus 100 is 8 above a
                         // multiple of 16, so 4, 20, 36 u and so on across, and by the same sum
                         // with 7 and 14 at 5, 19, 33 u down.
                         float dx = std::fmod(std::abs(x - cx) + 100 * u, 16 * u) - 8 * u,
                               dy = std::fmod(std::abs(y - cy) + 100 * u, 14 * u) - 7 * u;
                         // Despite the name, each cell holds a thin circle: radius 5 u with 0.8 u
                         // of line to either side.
                         return std::abs(std::hypot(dx, dy) - 5 * u) - 0.8f * u;
                     },
                     {0, 0, w, h}};
        // The pattern is cut to an inset of the brick so that it stays clear of the frame, which
        // is drawn last.
        Fill(img, Intersect(hex, Offset(brick, -8 * u)), kCyan.WithAlpha(0.15f));
        symbol::Shield(img, {cx, cy}, 70 * u, kCyan);
        NeonStroke(img, Offset(brick, -3 * u), 5 * u, kCyan, 6 * u, 0.9f);
    };
    out["field/wall_side"] = [](Image& img, Library&) { Rail(img, true, kViolet, 0.6f); };
    out["field/wall_top"] = [](Image& img, Library&) { Rail(img, false, kViolet, 0.6f); };
    out["field/wall_flash_side"] = [](Image& img, Library&) { Rail(img, true, kCyan.Lighter(0.3f), 2.0f); };
    out["field/wall_flash_top"] = [](Image& img, Library&) { Rail(img, false, kCyan.Lighter(0.3f), 2.0f); };
    out["field/floor_line"] = [](Image& img, Library&) { Rail(img, false, kMagenta, 0.9f); };
    out["field/sawtooth"] = [](Image& img, Library&) {
        float w = img.Width(), h = img.Height();
        // Teeth along the bottom edge, pointing down (the saw of saw_down; the game turns it for the other
        // sides).
        std::vector<Vec> pts = {{0, 0}, {w, 0}};
        // The outline goes along the top from left to right and comes back along the teeth from
        // right to left. It starts and ends in a valley at 0.45 h, so pictures set side by side
        // continue the saw.
        int teeth = 8;
        for (int i = teeth; i >= 0; --i) {
            // w stands first so that the division is done in floats; i / teeth on its own would be
            // an integer division and give 0 for i below 8.
            pts.push_back({w * i / teeth, h * 0.45f});
            // The tip lies half a tooth left of valley i, for example 7.5 / 8 of the width for i =
            // 8. Valley 0 gets none, as it would fall left of the picture. The 2 pixels below the
            // tip leave room for the outline.
            if (i > 0) pts.push_back({w * (i - 0.5f) / teeth, h - 2});
        }
        Shape saw = Polygon(pts);
        Glow(img, saw, kRed, h * 0.2f, 0.8f);
        Fill(img, saw, Linear({0, 0}, Color::Hex(0xeef2fa), {0, h}, Color::Hex(0x7a849c)));
        Stroke(img, saw, 1.5f, kRed.Lighter(0.2f));
    };
    out["field/bomb_arrow"] = [](Image& img, Library&) {
        float w = img.Width(), h = img.Height();
        // Both arrows start at the centre and point outward, ending 4 pixels short of the side
        // edges whatever the picture size.
        symbol::Arrow(img, {w * 0.5f, h * 0.5f}, {w - 4, h * 0.5f}, h * 0.22f, kAmber);
        symbol::Arrow(img, {w * 0.5f, h * 0.5f}, {4, h * 0.5f}, h * 0.22f, kAmber);
    };
    out["field/laser_event"] = [](Image& img, Library&) {
        auto [w, h, cx, cy, u] = SizeOf(img);
        // A pulsing frame of laser light around the brick.
        Shape frame = Outline(RoundRect({cx, cy}, 58 * u, 58 * u, 10 * u), 3 * u);
        Glow(img, frame, kMagenta, 8 * u, 1.2f);
        Fill(img, frame, kMagenta.Lighter(0.5f));
        // These corners count from the top left in 1/128 units, not from cx and cy, so they match
        // the frame just in a square picture.
        for (Vec p : {Vec{8, 8}, Vec{120, 8}, Vec{8, 120}, Vec{120, 120}})
            symbol::Spark(img, {p.x * u, p.y * u}, 22 * u, kMagenta);
    };
    out["field/lock_unlock"] = [](Image& img, Library&) {
        auto [w, h, cx, cy, u] = SizeOf(img);
        Glow(img, Circle({cx, cy}, 30 * u), kGold, 24 * u, 0.8f);
        // Twelve rays, 30 degrees apart, run from 36 u to 58 u. With their round ends they reach
        // 60 u, inside the 64 u to the edge.
        for (int k = 0; k < 12; ++k) {
            float a = k * kPi / 6;
            Fill(img,
                 Capsule({cx + std::cos(a) * 36 * u, cy + std::sin(a) * 36 * u},
                         {cx + std::cos(a) * 58 * u, cy + std::sin(a) * 58 * u}, 2 * u),
                 kGold.WithAlpha(0.8f));
        }
        symbol::Padlock(img, {cx, cy}, 64 * u, true, kGold);
    };
    out["field/key_fly"] = [](Image& img, Library&) {
        auto [w, h, cx, cy, u] = SizeOf(img);
        symbol::Key(img, {cx, cy}, 110 * u, kGold);
    };
    out["field/openclose_open"] = [](Image& img, Library&) {
        auto [w, h, cx, cy, u] = SizeOf(img);
        // Corner brackets: the brick is open and can be hit.
        for (int sx : {-1, 1}) {
            for (int sy : {-1, 1}) {
                Vec corner{cx + sx * 54 * u, cy + sy * 54 * u};
                // The signs turn one bracket into four, with both arms pointing back towards the
                // centre. For sx = sy = -1 in a 128 x 128 picture the corner is (10, 10) and the
                // arms end at (10, 32) and (32, 10).
                Shape bracket =
                    Polyline({{corner.x, corner.y - sy * 22 * u}, corner, {corner.x - sx * 22 * u, corner.y}},
                             3.5f * u);
                Glow(img, bracket, kLime, 5 * u, 0.9f);
                Fill(img, bracket, kLime.Lighter(0.3f));
            }
        }
    };
    out["field/openclose_closed"] = [](Image& img, Library&) {
        auto [w, h, cx, cy, u] = SizeOf(img);
        // Steel shutter slats across the brick: closed, hits do nothing.
        Shape frame = RoundRect({cx, cy}, 60 * u, 60 * u, 10 * u);
        // The backing is partly transparent, so the brick below still shows darkly between the
        // slats.
        Fill(img, frame, Color::Hex(0x1a1d28).WithAlpha(0.78f));
        for (int k = 0; k < 5; ++k) {
            // Slats sit 22 u apart and are 16 u high, which leaves gaps of 6 u. The outer ones end
            // 52 u from the centre, inside the 60 u frame.
            float y = cy - 44 * u + k * 22 * u;
            Shape slat = RoundRect({cx, y}, 54 * u, 8 * u, 3 * u);
            Fill(img, slat,
                 Linear({0, y - 8 * u}, Color::Hex(0xaab2c6), {0, y + 8 * u}, Color::Hex(0x4a5064)));
        }
        NeonStroke(img, Offset(frame, -3 * u), 4 * u, kRed, 5 * u, 0.7f);
    };
    out["field/reduce_hp"] = [](Image& img, Library&) {
        auto [w, h, cx, cy, u] = SizeOf(img);
        Glow(img, Circle({cx, cy}, 26 * u), kAmber, 20 * u, 0.9f);
        // The hammer is moved up and to the right to leave room for the three arrows in the lower
        // part.
        symbol::Hammer(img, {cx + 8 * u, cy - 10 * u}, 80 * u);
        for (int k = 0; k < 3; ++k)
            symbol::Arrow(img, {cx - 30 * u + k * 30 * u, cy + 20 * u},
                          {cx - 30 * u + k * 30 * u, cy + 56 * u}, 6 * u, kRed);
    };
    out["field/ball_splash"] = [](Image& img, Library&) {
        auto [w, h, cx, cy, u] = SizeOf(img);
        Color e = Color::Hex(0x8ff6ff);
        Glow(img, Circle({cx, cy}, 30 * u), e, 20 * u, 1.0f);
        for (int k = 0; k < 8; ++k) {
            float a = k * kPi / 4;
            std::vector<Vec> pts;
            for (int j = 0; j <= 3; ++j) {
                // Each bolt zigzags outward: r goes through 30, 39, 48 and 57 u while the sideways
                // step jw alternates between -6 and 6 u. The next statement adds jw at right
                // angles to the ray, so for k = 0 the bolt starts at (cx + 30 u, cy - 6 u) and
                // goes on to (cx + 39 u, cy + 6 u).
                float r = (30 + j * 9) * u, jw = (j % 2 ? 6.0f : -6.0f) * u;
                pts.push_back(
                    {cx + std::cos(a) * r - std::sin(a) * jw, cy + std::sin(a) * r + std::cos(a) * jw});
            }
            Fill(img, Polyline(pts, 2 * u), e);
        }
        // Drawn after the bolts so that the circle at 32 u covers their inner ends.
        Stroke(img, Circle({cx, cy}, 32 * u), 3 * u, e);
    };

    // Aim guide and markers.
    out["guide/aim_dot"] = [](Image& img, Library&) {
        auto [w, h, cx, cy, u] = SizeOf(img);
        Glow(img, Circle({cx, cy}, w * 0.22f), kWhite, w * 0.2f, 0.7f);
        Fill(img, Circle({cx, cy}, w * 0.22f), kWhite);
    };
    out["guide/aim_dot_half"] = [](Image& img, Library&) {
        auto [w, h, cx, cy, u] = SizeOf(img);
        Glow(img, Circle({cx, cy}, w * 0.2f), kCyan, w * 0.18f, 0.5f);
        Fill(img, Circle({cx, cy}, w * 0.2f), kCyan.Lighter(0.4f).WithAlpha(0.7f));
    };
    out["guide/bounce_marker"] = [](Image& img, Library&) {
        auto [w, h, cx, cy, u] = SizeOf(img);
        NeonStroke(img, Circle({cx, cy}, w * 0.3f), w * 0.08f, kCyan, w * 0.1f, 0.8f);
        Fill(img, Circle({cx, cy}, w * 0.1f), kWhite);
    };
    out["guide/arrow"] = [](Image& img, Library&) {
        auto [w, h, cx, cy, u] = SizeOf(img);
        // Points up: the game turns it to the aim direction.
        Shape head = Offset(
            Polygon(
                {{cx, h * 0.12f}, {cx + w * 0.3f, h * 0.62f}, {cx, h * 0.5f}, {cx - w * 0.3f, h * 0.62f}}),
            w * 0.03f);
        Glow(img, head, kCyan, w * 0.08f, 0.9f);
        Fill(img, head, Linear({0, 0}, kWhite, {0, h}, kCyan));
    };
    out["guide/launch_marker"] = [](Image& img, Library&) {
        auto [w, h, cx, cy, u] = SizeOf(img);
        // The resting ball's stand: a bright pick-shaped plate under the launch point.
        Shape plate = Ellipse({cx, cy + 18 * u}, 50 * u, 14 * u);
        Glow(img, plate, kCyan, 10 * u, 0.8f);
        Fill(img, plate,
             Radial({cx, cy + 18 * u}, 50 * u, kCyan.Lighter(0.4f).WithAlpha(0.8f), kCyan.WithAlpha(0.15f)));
        Stroke(img, plate, 3 * u, kCyan.Lighter(0.3f));
    };
    out["guide/landing_marker"] = [](Image& img, Library&) {
        auto [w, h, cx, cy, u] = SizeOf(img);
        // Where the first ball landed: a chevron pointing down at the floor.
        Shape v =
            Polyline({{cx - 30 * u, cy - 20 * u}, {cx, cy + 14 * u}, {cx + 30 * u, cy - 20 * u}}, 6 * u);
        Glow(img, v, kMagenta, 8 * u, 0.9f);
        Fill(img, v, kMagenta.Lighter(0.4f));
        // The chevron, line thickness included, ends near cy + 20 u and this ellipse starts at cy
        // + 34 u, so the two stay apart.
        Fill(img, Ellipse({cx, cy + 40 * u}, 36 * u, 6 * u), kMagenta.WithAlpha(0.6f));
    };
    out["guide/landing_flash"] = [](Image& img, Library&) {
        auto [w, h, cx, cy, u] = SizeOf(img);
        Glow(img, Ellipse({cx, cy}, 34 * u, 12 * u), kWhite, 24 * u, 1.0f);
        FillAdd(img, Ellipse({cx, cy}, 40 * u, 8 * u), kCyan.Lighter(0.6f), 1.0f);
    };
    out["guide/tutorial_hand"] = [](Image& img, Library&) { Hand(img); };

    // Parts of buff tiles.
    out["buff/addball_ring"] = [](Image& img, Library&) {
        auto [w, h, cx, cy, u] = SizeOf(img);
        for (int k = 0; k < 12; ++k) {
            // A dash starts every 30 degrees and covers 18 (kPi / 10), leaving gaps of 12. Raising
            // the count means shortening the dash as well.
            float a0 = k * kPi / 6, a1 = a0 + kPi / 10;
            Shape dash = Arc({cx, cy}, 50 * u, 5 * u, a0, a1);
            Glow(img, dash, kLime, 5 * u, 0.7f);
            Fill(img, dash, kLime.Lighter(0.3f));
        }
    };
    out["buff/aim90_pointer"] = [](Image& img, Library&) {
        auto [w, h, cx, cy, u] = SizeOf(img);
        symbol::Arrow(img, {cx, cy}, {cx, cy - 56 * u}, 8 * u, kAmber.Lighter(0.2f));
    };
    out["buff/cannon"] = [](Image& img, Library&) { Cannon(img); };
    // This tile reuses a library picture, so a change to that buffbrick drawing shows up here too.
    // The same goes for splash_energy and skill_ball.
    out["buff/tornado"] = [](Image& img, Library& lib) { img.Composite(lib.Get("buffbrick/buff_09"), 0, 0); };
    out["buff/tornado_pulse"] = [](Image& img, Library&) {
        auto [w, h, cx, cy, u] = SizeOf(img);
        Shape ring = Ring({cx, cy}, 44 * u, 6 * u);
        Glow(img, ring, kCyan, 10 * u, 1.2f);
        Fill(img, ring, kCyan.Lighter(0.5f));
    };
    out["buff/laser_part"] = [](Image& img, Library&) {
        auto [w, h, cx, cy, u] = SizeOf(img);
        // The vertical beam stub of a laser tile; the horizontal part is this picture turned 90 degrees.
        Shape beam = RoundRect({cx, cy}, 5 * u, h * 0.5f, 5 * u);
        Glow(img, beam, kMagenta, 8 * u, 1.0f);
        Fill(img, beam, kMagenta);
        Fill(img, RoundRect({cx, cy}, 1.8f * u, h * 0.5f, 2 * u), kMagenta.Lighter(0.8f));
    };
    out["buff/laser_core"] = [](Image& img, Library&) {
        auto [w, h, cx, cy, u] = SizeOf(img);
        Shape core = RegularPolygon({cx, cy}, 4, 40 * u, 0);
        Glow(img, core, kMagenta, 14 * u, 1.0f);
        Fill(img, core, Radial({cx, cy}, 40 * u, kWhite, kMagenta));
        Stroke(img, core, 3 * u, kWhite);
    };
    out["buff/splash_energy"] = [](Image& img, Library& lib) {
        img.Composite(lib.Get("buffbrick/buff_11"), 0, 0);
    };
    out["buff/skill_ball"] = [](Image& img, Library& lib) {
        img.Composite(lib.Get("buffbrick/buff_25"), 0, 0);
    };
}

}  // namespace spritegen
