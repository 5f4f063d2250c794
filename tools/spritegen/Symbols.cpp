/*
 * Paints small symbols onto an image in layers, as a rule with the glow first, then the fills,
 * then edges and highlights. Later calls paint over earlier ones, so the order of calls is the
 * depth order of the drawing. Symbols sized by a square set u = s / 100 and place their points
 * through P on a 100-unit grid around c; those that turn also pass them through Rot. Backing,
 * Arrow, Ball, Plus and Cross work in pixels directly. Bomb and Gem call Spark for their glint.
 */
#include "Symbols.h"

#include <cmath>
#include <numbers>

#include "Paint.h"
#include "Palette.h"

namespace spritegen::symbol {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
using namespace palette;

// Maps grid offsets to pixels, y growing downwards. With c = (50, 50) and u = 2, the offset (-4,
// 8) lands on (42, 66).
Vec P(Vec c, float u, float x, float y) {
    return {c.x + x * u, c.y + y * u};
}
// With y down, a positive angle turns clockwise on screen: a quarter turn takes a point 48 above
// the pivot to 48 right of it.
Vec Rot(Vec p, Vec pivot, float a) {
    float cs = std::cos(a), sn = std::sin(a);
    Vec d = p - pivot;
    return {pivot.x + d.x * cs - d.y * sn, pivot.y + d.x * sn + d.y * cs};
}
}  // namespace

// Both gradient colours have an alpha below 1, so the picture underneath stays faintly visible. It
// must be painted before the symbol it backs.
void Backing(Image& img, Vec c, float r) {
    Fill(img, Circle(c, r),
         Radial(c, r, Color{0.02f, 0.01f, 0.06f, 0.85f}, Color{0.02f, 0.01f, 0.06f, 0.55f}));
}

void Bomb(Image& img, Vec c, float s) {
    float u = s / 100;
    // The body sits left of and below the centre to leave room for the fuse and spark at the upper
    // right.
    Vec body = P(c, u, -4, 8);
    Glow(img, Circle(body, 36 * u), kMagenta, 10 * u, 0.6f);
    Fill(img, Circle(body, 36 * u),
         Radial(P(c, u, -16, -6), 44 * u, Color::Hex(0x4a3a6a), Color::Hex(0x120a22)));
    Stroke(img, Circle(body, 36 * u), 3 * u, kMagenta.Lighter(0.3f));
    Fill(img, RoundRect(P(c, u, 16, -24), 9 * u, 7 * u, 2 * u), Color::Hex(0x6d5a8a));
    // Fuse and spark.
    Fill(img, Polyline({P(c, u, 20, -30), P(c, u, 28, -40), P(c, u, 36, -38)}, 2.5f * u),
         Color::Hex(0xd9b27a));
    // The size passed is the side of the spark's own square, so its internal unit is 0.3 of this
    // one. It comes after the fuse to cover the fuse's end.
    Spark(img, P(c, u, 38, -40), 30 * u, kAmber);
    Fill(img, Ellipse(P(c, u, -18, -6), 8 * u, 12 * u), Color{1, 1, 1, 0.25f});
}

void Missile(Image& img, Vec c, float s, float angle) {
    float u = s / 100;
    // Points are laid out for a missile aiming up and then turned about c. Gradient ends go
    // through R as well, so the shading turns with the body.
    auto R = [&](float x, float y) { return Rot(P(c, u, x, y), c, angle); };
    Shape body = Polygon({R(0, -46), R(14, -24), R(14, 26), R(-14, 26), R(-14, -24)});
    Shape finL = Polygon({R(-14, 8), R(-28, 32), R(-14, 26)});
    Shape finR = Polygon({R(14, 8), R(28, 32), R(14, 26)});
    Glow(img, Circle(R(0, 40), 14 * u), kAmber, 10 * u, 1.0f);
    Fill(img, Polygon({R(-9, 26), R(9, 26), R(0, 50)}), kAmber.Lighter(0.4f));
    Fill(img, Join(finL, finR), kRed);
    // Painted after the flame and fins, whose inner edges lie along the body's outline.
    Fill(img, body, Linear(R(-14, 0), Color::Hex(0xdfe6f5), R(14, 0), Color::Hex(0x7f8aa8)));
    // The nose reuses the three front corners of the body; change them in both places or the red
    // tip will no longer fit the outline.
    Fill(img, Polygon({R(0, -46), R(14, -24), R(-14, -24)}), kRed);
    Fill(img, Circle(R(0, -6), 6 * u), kCyan);
    Stroke(img, body, 2 * u, Color{1, 1, 1, 0.6f});
}

void Bolt(Image& img, Vec c, float s) {
    float u = s / 100;
    // The points run once around the outline without crossing, which Polygon requires.
    Shape bolt = Polygon({P(c, u, 10, -48), P(c, u, -24, 6), P(c, u, -2, 6), P(c, u, -12, 48),
                          P(c, u, 26, -8), P(c, u, 4, -8), P(c, u, 16, -48)});
    Glow(img, bolt, kGold, 12 * u, 1.2f);
    Fill(img, bolt, Linear(P(c, u, 0, -48), Color::Hex(0xfffbd0), P(c, u, 0, 48), kAmber));
    Stroke(img, bolt, 2 * u, Color::Hex(0xffffff));
}

void Gift(Image& img, Vec c, float s) {
    float u = s / 100;
    Shape box = RoundRect(P(c, u, 0, 14), 34 * u, 28 * u, 4 * u);
    Shape lid = RoundRect(P(c, u, 0, -16), 40 * u, 9 * u, 3 * u);
    // Box and lid are joined for the glow alone, giving one common halo; they are filled apart
    // because their colours differ.
    Glow(img, Join(box, lid), kMagenta, 9 * u, 0.6f);
    Fill(img, box, Color::Hex(0x8a1f7a));
    Fill(img, lid, Color::Hex(0xb42ea0));
    Fill(img, RoundRect(P(c, u, 0, 4), 7 * u, 40 * u, 1), kGold);
    Fill(img, Ellipse(P(c, u, -14, -30), 14 * u, 8 * u), kGold);
    Fill(img, Ellipse(P(c, u, 14, -30), 14 * u, 8 * u), kGold);
    // The holes in the bow are painted, not cut, so they must keep the colour of the box.
    Fill(img, Ellipse(P(c, u, -14, -30), 6 * u, 3 * u), Color::Hex(0x8a1f7a));
    Fill(img, Ellipse(P(c, u, 14, -30), 6 * u, 3 * u), Color::Hex(0x8a1f7a));
}

void Gem(Image& img, Vec c, float s, Color tint) {
    float u = s / 100;
    std::vector<Vec> outline = {P(c, u, -40, -14), P(c, u, -22, -36), P(c, u, 22, -36), P(c, u, 40, -14),
                                P(c, u, 0, 42)};
    Shape gem = Polygon(outline);
    Glow(img, gem, tint, 10 * u, 0.9f);
    // The gradient covers the whole gem first. The facets above it are translucent, so it shows
    // through them, and the lower left part is left as bare gradient.
    Fill(img, gem, Linear(P(c, u, 0, -36), tint.Lighter(0.55f), P(c, u, 0, 42), tint.Lighter(-0.45f)));
    // Facets.
    Fill(img, Polygon({P(c, u, -40, -14), P(c, u, -22, -36), P(c, u, -10, -14)}),
         tint.Lighter(0.75f).WithAlpha(0.8f));
    Fill(img, Polygon({P(c, u, -10, -14), P(c, u, 10, -14), P(c, u, 0, 42)}),
         tint.Lighter(0.25f).WithAlpha(0.7f));
    Fill(img, Polygon({P(c, u, 10, -14), P(c, u, 40, -14), P(c, u, 0, 42)}),
         tint.Lighter(-0.3f).WithAlpha(0.7f));
    // This line runs along y = -14, where the upper and lower facets meet, and covers their seam.
    Fill(img, Polyline({P(c, u, -40, -14), P(c, u, 40, -14)}, 1.2f * u), Color{1, 1, 1, 0.6f});
    Stroke(img, gem, 2.5f * u, tint.Lighter(0.7f));
    Spark(img, P(c, u, -20, -26), 18 * u, kWhite);
}

void Pin(Image& img, Vec c, float s) {
    float u = s / 100;
    // A thumbtack driven into the brick: the brick stays where it is.
    Fill(img, Polygon({P(c, u, -3, 10), P(c, u, 3, 10), P(c, u, 0, 46)}), Color::Hex(0xc9d2e6));
    // Knob and plate are joined so that the edge stroke follows the common outline with no line
    // between them. The plate spans y 2 to 14 and hides the top of the needle, which starts at 10.
    Shape head = Join(RoundRect(P(c, u, 0, -20), 16 * u, 24 * u, 8 * u),
                      RoundRect(P(c, u, 0, 8), 30 * u, 6 * u, 4 * u));
    Glow(img, head, kCyan, 10 * u, 0.8f);
    Fill(img, head, Linear(P(c, u, -20, 0), kCyan.Lighter(0.4f), P(c, u, 20, 0), kCyan.Lighter(-0.5f)));
    Fill(img, RoundRect(P(c, u, -6, -22), 4 * u, 16 * u, 4 * u), Color{1, 1, 1, 0.55f});
    Stroke(img, head, 2 * u, kCyan.Lighter(0.6f));
}

void LaserEmitter(Image& img, Vec c, float s, bool vertical, bool horizontal, bool diagonal, Color beam) {
    float u = s / 100;
    // Draws one full beam through the centre; angle 0 is vertical. The narrow light capsule on top
    // gives the beam a bright middle.
    auto beamAt = [&](float angle) {
        Vec a = Rot(P(c, u, 0, -48), c, angle), b = Rot(P(c, u, 0, 48), c, angle);
        Shape line = Capsule(a, b, 5 * u);
        Glow(img, line, beam, 10 * u, 1.0f);
        Fill(img, line, beam);
        Fill(img, Capsule(a, b, 1.8f * u), beam.Lighter(0.8f));
    };
    if (vertical) beamAt(0);
    if (horizontal) beamAt(kPi / 2);
    // One flag draws both diagonals, an eighth of a turn to either side of vertical.
    if (diagonal) {
        beamAt(kPi / 4);
        beamAt(-kPi / 4);
    }
    // The core comes last to cover the crossing of the beams, and is all that appears when no
    // direction is set. Its first corner points up, so the square stands on its tip.
    Shape core = RegularPolygon(c, 4, 20 * u, 0);
    Glow(img, core, beam, 12 * u, 1.0f);
    Fill(img, core, Radial(c, 20 * u, kWhite, beam));
    Stroke(img, core, 2.5f * u, kWhite);
}

void Padlock(Image& img, Vec c, float s, bool open, Color tint) {
    float u = s / 100;
    // With y down, angles from pi to 2 pi make the upper half of a circle. Closed, its ends are at
    // x = -22 and 22, where the legs begin; open, they are at -6 and 34, so the left end hangs
    // free above the body.
    Shape shackle = open ? Arc(P(c, u, 14, -16), 20 * u, 9 * u, kPi, 2 * kPi)
                         : Arc(P(c, u, 0, -10), 22 * u, 9 * u, kPi, 2 * kPi);
    // The leg radius of 4.5 is half the arc's thickness of 9, so the two join without a step.
    Shape legs = open ? Capsule(P(c, u, 34, -16), P(c, u, 34, -4), 4.5f * u)
                      : Join(Capsule(P(c, u, -22, -10), P(c, u, -22, 4), 4.5f * u),
                             Capsule(P(c, u, 22, -10), P(c, u, 22, 4), 4.5f * u));
    Shape body = RoundRect(P(c, u, 0, 20), 32 * u, 24 * u, 6 * u);
    Glow(img, Join(Join(shackle, legs), body), tint, 10 * u, 0.7f);
    Fill(img, Join(shackle, legs), Color::Hex(0xc9d2e6));
    // Painted over the shackle so that the closed legs, which reach y = 4, seem to enter the body,
    // whose top is at -4.
    Fill(img, body, Linear(P(c, u, 0, -4), tint.Lighter(0.35f), P(c, u, 0, 44), tint.Lighter(-0.45f)));
    Stroke(img, body, 2.5f * u, tint.Lighter(0.6f));
    Fill(img, Circle(P(c, u, 0, 16), 6 * u), Color::Hex(0x150a24));
    Fill(img, RoundRect(P(c, u, 0, 26), 2.5f * u, 8 * u, 2 * u), Color::Hex(0x150a24));
}

void Key(Image& img, Vec c, float s, Color tint) {
    float u = s / 100;
    // The hole is really cut, so the background shows through it and the edge stroke follows its
    // rim. It ends at x = -15 and the shaft starts at -14, so lengthening the shaft to the left
    // would fill part of it.
    Shape bow = Cut(Circle(P(c, u, -24, 0), 20 * u), Circle(P(c, u, -24, 0), 9 * u));
    Shape shaft = RoundRect(P(c, u, 14, 0), 28 * u, 6 * u, 3 * u);
    Shape teeth = Join(RoundRect(P(c, u, 30, 10), 4 * u, 8 * u, 1.5f * u),
                       RoundRect(P(c, u, 18, 9), 4 * u, 6 * u, 1.5f * u));
    Shape key = Join(Join(bow, shaft), teeth);
    Glow(img, key, tint, 10 * u, 1.0f);
    Fill(img, key, Linear(P(c, u, 0, -20), tint.Lighter(0.5f), P(c, u, 0, 20), tint.Lighter(-0.3f)));
    Stroke(img, key, 2 * u, tint.Lighter(0.7f));
}

void SawBlade(Image& img, Vec c, float s) {
    float u = s / 100;
    Shape blade = Star(c, 12, 34 * u, 46 * u, 0);
    Glow(img, blade, kRed, 10 * u, 0.8f);
    Fill(img, blade, Radial(c, 46 * u, Color::Hex(0xe8edf7), Color::Hex(0x7a849c)));
    Stroke(img, blade, 2 * u, kRed.Lighter(0.3f));
    // The hub is painted on top of the finished blade, not cut out of it.
    Fill(img, Circle(c, 12 * u), Color::Hex(0x2a2140));
    Stroke(img, Circle(c, 12 * u), 2 * u, kRed);
}

void Arrow(Image& img, Vec a, Vec b, float w, Color col) {
    Vec d = b - a;
    float len = std::hypot(d.x, d.y);
    // Equal end points give no direction; leaving here avoids dividing by zero below.
    if (len <= 0) return;
    Vec n{d.x / len, d.y / len}, perp{-n.y, n.x};
    // The head scales with the line width: for w = 10 it is 26 pixels long and 39 wide.
    float head = w * 2.6f;
    // The shaft stops where the head begins; its round cap reaches only w / 2 further and stays
    // hidden inside the tip.
    Vec base = b - n * head;
    Shape shaft = Capsule(a, base, w * 0.5f);
    Shape tip = Polygon({b, base + perp * (head * 0.75f), base - perp * (head * 0.75f)});
    Shape all = Join(shaft, tip);
    Glow(img, all, col, w * 1.6f, 0.9f);
    Fill(img, all, col);
    Fill(img, Capsule(a, base, w * 0.18f), col.Lighter(0.7f));
}

void Ball(Image& img, Vec c, float r, Color col) {
    Glow(img, Circle(c, r), col, r * 0.6f, 0.9f);
    // The light spot is shifted up and left by 0.35 r on each axis, about 0.495 r in all. The
    // farthest rim point is then 1.495 r away, so a gradient radius of 1.5 r spans the whole ball.
    Fill(img, Circle(c, r), Radial({c.x - r * 0.35f, c.y - r * 0.35f}, r * 1.5f, kWhite, col));
}

void Shield(Image& img, Vec c, float s, Color col) {
    float u = s / 100;
    Shape shield = Polygon({P(c, u, 0, -44), P(c, u, 36, -30), P(c, u, 32, 10), P(c, u, 0, 46),
                            P(c, u, -32, 10), P(c, u, -36, -30)});
    Glow(img, shield, col, 12 * u, 0.9f);
    Fill(img, shield, Linear(P(c, u, 0, -44), col.Lighter(0.1f), P(c, u, 0, 46), col.Lighter(-0.6f)));
    // The negative offset moves the neon line inside the silhouette, leaving a rim of the fill
    // around it.
    NeonStroke(img, Offset(shield, -4 * u), 4 * u, col.Lighter(0.4f), 5 * u, 0.5f);
    Fill(img, Capsule(P(c, u, 0, -26), P(c, u, 0, 26), 5 * u), col.Lighter(0.7f));
    Fill(img, Capsule(P(c, u, -18, -6), P(c, u, 18, -6), 5 * u), col.Lighter(0.7f));
}

void Hammer(Image& img, Vec c, float s) {
    float u = s / 100;
    // A turn of 36 degrees anticlockwise, so the head leans to the left. All points and the
    // gradient ends go through R to share it.
    float a = -kPi / 5;
    auto R = [&](float x, float y) { return Rot(P(c, u, x, y), c, a); };
    Shape handle = Capsule(R(0, -10), R(0, 46), 6 * u);
    Shape head = Polygon({R(-34, -36), R(30, -36), R(34, -20), R(30, -4), R(-34, -4)});
    Glow(img, Join(handle, head), kAmber, 10 * u, 0.6f);
    Fill(img, handle, Color::Hex(0xb77a3a));
    // Filled after the handle, whose upper end reaches into the head and would otherwise show on
    // it.
    Fill(img, head, Linear(R(0, -36), Color::Hex(0xe8edf7), R(0, -4), Color::Hex(0x6c7690)));
    Stroke(img, head, 2 * u, kCyan);
}

void Rocket(Image& img, Vec c, float s, float angle) {
    float u = s / 100;
    auto R = [&](float x, float y) { return Rot(P(c, u, x, y), c, angle); };
    Shape body = Polygon({R(0, -48), R(16, -26), R(18, 22), R(-18, 22), R(-16, -26)});
    Shape fins =
        Join(Polygon({R(-18, 0), R(-34, 30), R(-18, 24)}), Polygon({R(18, 0), R(34, 30), R(18, 24)}));
    Glow(img, Circle(R(0, 36), 14 * u), kAmber, 12 * u, 1.2f);
    // The flame starts at y = 22, the rear edge of the hull, and is painted early so that the hull
    // lies over it.
    Fill(img, Polygon({R(-12, 22), R(12, 22), R(0, 50)}), kAmber.Lighter(0.5f));
    Fill(img, fins, kMagenta);
    Glow(img, body, kCyan, 8 * u, 0.4f);
    Fill(img, body, Linear(R(-18, 0), Color::Hex(0xf2f5fb), R(18, 0), Color::Hex(0x8290b0)));
    Fill(img, Circle(R(0, -8), 8 * u), Color::Hex(0x1b2a4a));
    Stroke(img, Circle(R(0, -8), 8 * u), 3 * u, kCyan);
    // Shares its three corners with the front of the hull, so both must change together; being
    // last, it also covers the hull's shading there.
    Fill(img, Polygon({R(0, -48), R(16, -26), R(-16, -26)}), kMagenta);
}

void StarShape(Image& img, Vec c, float s, Color col, bool filled) {
    float u = s / 100;
    // The offset rounds the tips and pushes them from 44 to 47 units, so the radii passed to Star
    // are smaller than the star that appears.
    Shape star = Offset(Star(c, 5, 20 * u, 44 * u), 3 * u);
    if (filled) {
        Glow(img, star, col, 10 * u, 0.9f);
        Fill(img, star, Linear(P(c, u, 0, -46), col.Lighter(0.6f), P(c, u, 0, 40), col.Lighter(-0.25f)));
        Stroke(img, star, 2.5f * u, col.Lighter(0.75f));
    } else {
        // The unfilled star uses fixed dim colours and no glow; col has no effect here.
        Fill(img, star, Color{0.08f, 0.05f, 0.16f, 0.9f});
        Stroke(img, star, 3 * u, Color{0.45f, 0.42f, 0.6f, 1});
    }
}

void Note(Image& img, Vec c, float s, Color col) {
    float u = s / 100;
    Shape head = Rotated(Ellipse(P(c, u, -12, 28), 16 * u, 11 * u), P(c, u, -12, 28), -0.4f);
    Shape stem = Capsule(P(c, u, 2, 24), P(c, u, 2, -40), 3.5f * u);
    Shape flag = Polyline({P(c, u, 2, -40), P(c, u, 22, -22), P(c, u, 26, -4)}, 4 * u);
    // Joined before painting so that the outline below runs around the whole note instead of
    // crossing it where the stem meets the head and flag.
    Shape note = Join(Join(head, stem), flag);
    Glow(img, note, col, 10 * u, 1.0f);
    Fill(img, note, col);
    Fill(img, Outline(note, 1.5f * u), col.Lighter(0.6f));
}

void Pick(Image& img, Vec c, float s, Color col) {
    float u = s / 100;
    // A guitar pick: a rounded triangle, point down.
    Shape pick = Offset(Polygon({P(c, u, -30, -30), P(c, u, 30, -30), P(c, u, 0, 34)}), 12 * u);
    Glow(img, pick, col, 10 * u, 0.8f);
    Fill(img, pick, Linear(P(c, u, 0, -42), col.Lighter(0.3f), P(c, u, 0, 46), col.Lighter(-0.5f)));
    Stroke(img, pick, 3 * u, col.Lighter(0.6f));
}

void Gear(Image& img, Vec c, float s, Color col) {
    float u = s / 100;
    std::vector<Vec> pts;
    // Each tooth takes four points, two on the outer radius and two on the inner, so 32 points
    // make 8 teeth. Another point count must stay a multiple of 4 or the last tooth won't close
    // evenly.
    for (int i = 0; i < 32; ++i) {
        float a = i * kPi * 2 / 32;
        float r = (i % 4 < 2) ? 44 * u : 32 * u;
        pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    // The hole is cut after the offset. Cutting it first would let the growth close it from 14 to
    // 12 units.
    Shape gear = Cut(Offset(Polygon(pts), 2 * u), Circle(c, 14 * u));
    Glow(img, gear, col, 9 * u, 0.8f);
    Fill(img, gear, col);
    Stroke(img, gear, 2 * u, col.Lighter(0.6f));
}

void Spark(Image& img, Vec c, float s, Color col) {
    float u = s / 100;
    Shape spark = Star(c, 4, 8 * u, 48 * u);
    Glow(img, spark, col, 12 * u, 1.2f);
    FillAdd(img, spark, col.Lighter(0.5f), 1.0f);
    // The disc is slightly wider than the star's inner radius of 8, so it whitens the whole middle
    // where the rays meet.
    FillAdd(img, Circle(c, 10 * u), kWhite, 1.0f);
}

void Plus(Image& img, Vec c, float s, float w, Color col) {
    // The capsule ends lie s / 2 from the centre and the round caps add w / 2 beyond them: s = 40
    // and w = 8 span 48 pixels.
    float h = s * 0.5f;
    Shape plus = Join(Capsule({c.x - h, c.y}, {c.x + h, c.y}, w * 0.5f),
                      Capsule({c.x, c.y - h}, {c.x, c.y + h}, w * 0.5f));
    Glow(img, plus, col, w * 1.5f, 0.9f);
    Fill(img, plus, col);
}

void Cross(Image& img, Vec c, float s, float w, Color col) {
    // The factor is 1 / sqrt(2), which makes each diagonal s long between its end points, the same
    // as the bars of Plus. For s = 100, h is about 35.4.
    float h = s * 0.5f * 0.7071f;
    Shape x = Join(Capsule({c.x - h, c.y - h}, {c.x + h, c.y + h}, w * 0.5f),
                   Capsule({c.x - h, c.y + h}, {c.x + h, c.y - h}, w * 0.5f));
    Glow(img, x, col, w * 1.5f, 0.9f);
    Fill(img, x, col);
    // Shrinking by 0.3 w leaves a bright core with a half width of 0.2 w inside arms of half width
    // 0.5 w.
    Fill(img, Offset(x, -w * 0.3f), col.Lighter(0.6f));
}

}  // namespace spritegen::symbol
