// Event marks on bricks, the event icons of the ready miniature and the buff tiles.
#include <cmath>
#include <numbers>
#include <string>

#include "Drawers.h"
#include "Paint.h"
#include "Palette.h"
#include "StrokeFont.h"
#include "Symbols.h"

namespace spritegen::draw {
namespace {
using namespace palette;
// Paints three kinds of neon picture for bricks and buffs: a small mark in a brick's upper right
// corner, a large centred event icon, and the buff tiles. The four public functions take a picture
// and, except for the ready ball, a plain integer that selects the drawing through if chains and
// switches. Each derives its unit from the picture's width divided by 128, so the layout numbers
// read as pixels of a 128-pixel square and scale with it; height is not consulted, so pictures
// should be square. Painting is layered, with later calls covering earlier ones, so call order is
// part of the design.
constexpr float kPi = std::numbers::pi_v<float>;

// Callers pass events as plain ints, so the order here carries meaning and has to stay in step
// with theirs. The four saws must also stay last, because EventIcon picks them out with a single
// >= test.
enum Event {
    kBomb = 0,
    kBombLR,
    kBombUD,
    kBomb4,
    kMissile,
    kLightning,
    kGift,
    kGems,
    kFix,
    kLaser,
    kBombX,
    kLocks,
    kKey,
    kSawUp,
    kSawRight,
    kSawDown,
    kSawLeft
};

// Draws the bare symbol in a square of side s around c. Directions are not shown here: the four
// saws share one blade, and the directional bombs look like the plain one.
void EventSymbol(Image& img, int event, Vec c, float s) {
    switch (event) {
        case kMissile:
            symbol::Missile(img, c, s, kPi / 4);
            break;
        case kLightning:
            symbol::Bolt(img, c, s);
            break;
        case kGift:
            symbol::Gift(img, c, s);
            break;
        case kGems:
            symbol::Gem(img, c, s, kGem);
            break;
        case kFix:
            symbol::Pin(img, c, s);
            break;
        case kLaser:
            symbol::LaserEmitter(img, c, s, true, true, false, kMagenta);
            break;
        case kLocks:
            symbol::Padlock(img, c, s, false, kAmber);
            break;
        case kKey:
            symbol::Key(img, c, s, kGold);
            break;
        case kSawUp:
        case kSawRight:
        case kSawDown:
        case kSawLeft:
            symbol::SawBlade(img, c, s);
            break;
        // Takes in the whole bomb family as well as any number outside the enum, so an unknown
        // event still gets a picture.
        default:
            symbol::Bomb(img, c, s);
            break;
    }
}

// A chain along the brick's edge: links alternate between face-on rings and edge-on bars.
void Chain(Image& img, float s) {
    float u = s / 128.0f, m = 12 * u;
    // The first corner is repeated at the end, so that walking consecutive pairs also covers the
    // closing left edge.
    std::vector<Vec> corners = {{m, m}, {s - m, m}, {s - m, s - m}, {m, s - m}, {m, m}};
    int link = 0;
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        Vec a = corners[i], b = corners[i + 1];
        for (int k = 0; k < 8; ++k) {
            // The half step keeps links off the corners, where two edges would otherwise both
            // place one. At 128 pixels an edge is 104 long, so links sit 13 apart, starting 6.5
            // from the corner.
            float t = (k + 0.5f) / 8;
            Vec p = a + (b - a) * t;
            // Edges are axis-aligned, so any real change in x means a horizontal one; the bar is
            // then laid with its long axis along the edge.
            bool along = std::abs(b.x - a.x) > 1;
            Shape l = (link++ % 2) ? Ellipse(p, along ? 7 * u : 2.5f * u, along ? 2.5f * u : 7 * u)
                                   : Ring(p, 4.5f * u, 2.2f * u);
            Fill(img, l, Color::Hex(0xc9d2e6));
        }
    }
}

// The two ends must differ, since the direction is divided by their distance.
void SawStrip(Image& img, Vec from, Vec to, float depth, Color col) {
    // Teeth along from->to pointing to the left of the direction.
    Vec d = to - from;
    float len = std::hypot(d.x, d.y);
    // With y pointing down, this perpendicular lies to the left as seen when travelling: going
    // right (1, 0) gives (0, -1), which is up on the screen.
    Vec n{d.x / len, d.y / len}, out{n.y, -n.x};
    std::vector<Vec> pts = {from};
    int teeth = 7;
    for (int i = 0; i < teeth; ++i) {
        // Each tooth rises from its base point a to a tip above the middle of its seventh of the
        // length; the next tooth's base, or the end point, closes it.
        Vec a = from + n * (len * i / teeth), m = from + n * (len * (i + 0.5f) / teeth);
        pts.push_back(a);
        pts.push_back(m + out * depth);
    }
    pts.push_back(to);
    // The strip's back is set 0.3 of the depth behind the tooth line, giving the teeth a solid
    // band that overlaps the brick's edge.
    pts.push_back(to - out * (depth * 0.3f));
    pts.push_back(from - out * (depth * 0.3f));
    Shape saw = Polygon(pts);
    Glow(img, saw, col, depth * 0.5f, 0.8f);
    Fill(img, saw, Color::Hex(0xd6dceb));
    Stroke(img, saw, depth * 0.12f, col);
}

void AddBallTile(Image& img, int count) {
    const float s = img.Width(), u = s / 128.0f, c = s * 0.5f;
    Shape disc = Circle({c, c}, 40 * u);
    Glow(img, disc, kLime, 10 * u, 0.6f);
    Fill(img, disc, Radial({c, c}, 40 * u, Color::Hex(0x0e2a12), Color::Hex(0x1e5a22)));
    NeonStroke(img, Circle({c, c}, 38 * u), 4 * u, kLime, 6 * u, 0.8f);
    std::string label = "+" + std::to_string(count);
    TextStyle style{30 * u, 6 * u, 0.12f};
    float w = TextWidth(label, style);
    // TextShape takes the left end of the baseline. Half the width to the left and half of the
    // 30-unit cap height below the middle therefore centre the label both ways.
    Shape text = TextShape(label, {c - w * 0.5f, c + 15 * u}, style);
    Glow(img, text, kLime, 5 * u, 0.8f);
    Fill(img, text, kWhite);
}

// The gate is a zero-based index into the three gate colours and is not checked, so it must be 0
// to 2. The dark numeral disc is painted after the spirals or arrows and covers their inner ends,
// so the digit stays readable.
void Gate(Image& img, int gate, bool enter) {
    const float s = img.Width(), u = s / 128.0f, c = s * 0.5f;
    Color col = kGate[gate];
    Shape disc = Circle({c, c}, 42 * u);
    Glow(img, disc, col, 10 * u, 0.7f);
    Fill(img, disc, Radial({c, c}, 42 * u, Color::Hex(0x02010a), col.Scaled(0.35f)));
    if (enter) {
        // A vortex: spiral arms winding into the middle.
        for (int arm = 0; arm < 3; ++arm) {
            std::vector<Vec> pts;
            for (int k = 0; k <= 24; ++k) {
                // Over t from 0 to 1 the radius shrinks from 38 to 6 units while the angle
                // advances 3.2 radians, about half a turn. The three arms start a third of a turn
                // apart.
                float t = k / 24.0f, a = arm * 2 * kPi / 3 + t * 3.2f, r = (38 - 32 * t) * u;
                pts.push_back({c + std::cos(a) * r, c + std::sin(a) * r});
            }
            Shape spiral = Polyline(pts, 2.6f * u);
            Glow(img, spiral, col, 4 * u, 0.8f);
            Fill(img, spiral, col.Lighter(0.35f));
        }
    } else {
        // An exit: rays thrown outwards from a bright core.
        for (int k = 0; k < 8; ++k) {
            float a = k * kPi / 4;
            Vec p0{c + std::cos(a) * 16 * u, c + std::sin(a) * 16 * u},
                p1{c + std::cos(a) * 32 * u, c + std::sin(a) * 32 * u};
            symbol::Arrow(img, p0, p1, 4 * u, col.Lighter(0.3f));
        }
        FillAdd(img, Circle({c, c}, 10 * u), col.Lighter(0.6f), 1.0f);
    }
    NeonStroke(img, Circle({c, c}, 42 * u), 5 * u, col, 6 * u, 0.9f);
    // The gate's numeral on a dark core tells the pairs apart without colour; the pips below
    // repeat it.
    Fill(img, Circle({c, c}, 19 * u), Color::Hex(0x05030f).WithAlpha(0.92f));
    Stroke(img, Circle({c, c}, 19 * u), 2.5f * u, col.Lighter(0.3f));
    const std::string numeral = std::to_string(gate + 1);
    TextStyle style{30 * u, 6 * u, 0.12f};
    const float w = TextWidth(numeral, style);
    Shape text = TextShape(numeral, {c - w * 0.5f, c + 15 * u}, style);
    Glow(img, text, col, 3 * u, 0.8f);
    Fill(img, text, kWhite);
    // Pips tell the gates apart without colour: one, two or three dots.
    for (int i = 0; i <= gate; ++i) {
        // Centres the row for any count: gate 0 puts one pip at the middle, gate 1 two at -6 and
        // +6 units, gate 2 three at -12, 0 and +12.
        float x = c + (i - gate * 0.5f) * 12 * u;
        Fill(img, Circle({x, c + 54 * u}, 4 * u), col.Lighter(0.5f));
    }
}

// Both dx and dy must be -1 or 1, with y down, so (1, -1) points up and to the right.
void MoveTile(Image& img, float dx, float dy) {
    const float s = img.Width(), u = s / 128.0f, c = s * 0.5f;
    // Four corners with the first straight up make a diamond, whose flat sides face the diagonal
    // directions; the offset enlarges it by 6 units and rounds the corners.
    Shape tile = Offset(RegularPolygon({c, c}, 4, 40 * u, 0), 6 * u);
    Glow(img, tile, kMagenta, 8 * u, 0.6f);
    Fill(img, tile, Color::Hex(0x2a0a2e).WithAlpha(0.92f));
    NeonStroke(img, tile, 4 * u, kMagenta, 5 * u, 0.7f);
    // Multiplying by 0.7071 turns the diagonal into a unit vector, so the distances below are true
    // lengths along it.
    Vec d{dx * 0.7071f, dy * 0.7071f};
    for (int k = 0; k < 2; ++k) {
        // The tips lie 6 and 24 units from the centre along the direction.
        Vec tip{c + d.x * (10 + k * 18 - 4) * u, c + d.y * (10 + k * 18 - 4) * u};
        // Each arm goes 14 units back and 14 sideways from the tip, which makes a right angle. For
        // a diagonal direction the arms come out horizontal and vertical.
        Vec back1{tip.x - d.x * 14 * u + d.y * 14 * u, tip.y - d.y * 14 * u - d.x * 14 * u};
        Vec back2{tip.x - d.x * 14 * u - d.y * 14 * u, tip.y - d.y * 14 * u + d.x * 14 * u};
        Shape chevron = Polyline({back1, tip, back2}, 4 * u);
        Glow(img, chevron, kMagenta, 5 * u, 0.9f);
        Fill(img, chevron, kMagenta.Lighter(0.55f - k * 0.25f));
    }
}

}  // namespace

void EventMark(Image& img, int event) {
    const float s = img.Width(), u = s / 128.0f;
    Vec corner{97 * u, 31 * u};
    // The chain goes first, because the backing disc overlaps its links near the corner and has to
    // cover them.
    if (event == kLocks) Chain(img, s);
    symbol::Backing(img, corner, 26 * u);
    EventSymbol(img, event, corner, 46 * u);
}

void EventIcon(Image& img, int event) {
    const float s = img.Width(), u = s / 128.0f, c = s * 0.5f;
    bool bombFamily =
        event == kBomb || event == kBombLR || event == kBombUD || event == kBomb4 || event == kBombX;
    // The plain bomb is left out here and falls through to the large symbol at the end; the others
    // need a smaller bomb to make room for arrows.
    if (bombFamily && event != kBomb) {
        Color a = kAmber;
        auto arrows = [&](float angle) {
            // One angle yields two opposite arrows, from 34 to 60 units out. They start just
            // beyond the 32-unit half side of the bomb's square.
            for (int side : {-1, 1}) {
                Vec d{std::cos(angle) * side, std::sin(angle) * side};
                symbol::Arrow(img, {c + d.x * 34 * u, c + d.y * 34 * u}, {c + d.x * 60 * u, c + d.y * 60 * u},
                              7 * u, a);
            }
        };
        if (event == kBombLR || event == kBomb4) arrows(0);
        if (event == kBombUD || event == kBomb4) arrows(kPi / 2);
        if (event == kBombX) {
            arrows(kPi / 4);
            arrows(-kPi / 4);
        }
        symbol::Bomb(img, {c, c}, 64 * u);
        return;
    }
    if (event >= kSawUp) {
        // The saw stands on one side of the brick: up, right, down or left.
        Shape brick = RoundRect({c, c}, 40 * u, 40 * u, 8 * u);
        Fill(img, brick, Color::Hex(0x201640).WithAlpha(0.9f));
        Stroke(img, brick, 3 * u, kViolet);
        float h = 40 * u;
        Vec a, b;
        // The corners are taken clockwise around the brick, so that SawStrip's left side is the
        // outside. Swapping a and b would turn the teeth into the brick.
        switch (event) {
            case kSawUp:
                a = {c - h, c - h};
                b = {c + h, c - h};
                break;
            case kSawRight:
                a = {c + h, c - h};
                b = {c + h, c + h};
                break;
            case kSawDown:
                a = {c + h, c + h};
                b = {c - h, c + h};
                break;
            default:
                a = {c - h, c + h};
                b = {c - h, c - h};
                break;
        }
        SawStrip(img, a, b, 16 * u, kRed);
        symbol::SawBlade(img, {c, c}, 44 * u);
        return;
    }
    EventSymbol(img, event, {c, c}, 92 * u);
}

void Buff(Image& img, int type) {
    const float s = img.Width(), u = s / 128.0f, c = s * 0.5f;
    // The numbers are the caller's buff types and are not grouped by kind: the added balls 1 to 5
    // are types 0, 1, 11, 12 and 13.
    switch (type) {
        case 0:
            AddBallTile(img, 1);
            break;
        case 1:
            AddBallTile(img, 2);
            break;
        case 11:
            AddBallTile(img, 3);
            break;
        case 12:
            AddBallTile(img, 4);
            break;
        case 13:
            AddBallTile(img, 5);
            break;
        case 2:
            symbol::LaserEmitter(img, {c, c}, 100 * u, true, false, false, kMagenta);
            break;
        case 3:
            symbol::LaserEmitter(img, {c, c}, 100 * u, false, true, false, kMagenta);
            break;
        case 4:
            symbol::LaserEmitter(img, {c, c}, 100 * u, true, true, false, kMagenta);
            break;
        case 5:
            symbol::LaserEmitter(img, {c, c}, 100 * u, false, false, true, kMagenta);
            break;
        case 6: {  // RANDOM_90: a fan of directions within 45 degrees of straight up
            // The triangle's sides leave the lower tip at 45 degrees, 70 across for 70 up. Its top
            // edge lies beyond the 60-unit circle, so the circle supplies the curved rim.
            Shape fan =
                Intersect(Circle({c, c + 26 * u}, 60 * u),
                          Polygon({{c, c + 26 * u}, {c - 70 * u, c - 44 * u}, {c + 70 * u, c - 44 * u}}));
            Glow(img, fan, kAmber, 8 * u, 0.6f);
            Fill(img, fan,
                 Radial({c, c + 26 * u}, 60 * u, kAmber.Scaled(0.15f).WithAlpha(0.9f),
                        kAmber.Scaled(0.5f).WithAlpha(0.9f)));
            NeonStroke(img, fan, 3 * u, kAmber, 4 * u, 0.6f);
            symbol::Arrow(img, {c, c + 22 * u}, {c, c - 28 * u}, 7 * u, kWhite);
            break;
        }
        case 7: {  // RANDOM_360: any direction
            NeonStroke(img, Circle({c, c}, 40 * u), 4 * u, kViolet, 6 * u, 0.8f);
            for (int k = 0; k < 4; ++k) {
                float a = k * kPi / 2 + kPi / 4;
                symbol::Arrow(img, {c + std::cos(a) * 10 * u, c + std::sin(a) * 10 * u},
                              {c + std::cos(a) * 34 * u, c + std::sin(a) * 34 * u}, 5 * u,
                              kViolet.Lighter(0.4f));
            }
            break;
        }
        case 8: {  // LASER_CIRCLE: a whirl striking its eight neighbours
            for (int arm = 0; arm < 4; ++arm) {
                std::vector<Vec> pts;
                for (int k = 0; k <= 20; ++k) {
                    // Each arm unwinds from 8 to 42 units while turning 2.6 radians.
                    float t = k / 20.0f, a = arm * kPi / 2 + t * 2.6f, r = (8 + 34 * t) * u;
                    pts.push_back({c + std::cos(a) * r, c + std::sin(a) * r});
                }
                // The stroke radius grows from arm to arm, from 1.5 to 4 units, so the four arms
                // are not alike.
                Shape spiral = Polyline(pts, (1.5f + 2.5f * arm / 3) * u);
                Glow(img, spiral, kCyan, 5 * u, 0.8f);
                Fill(img, spiral, kCyan.Lighter(0.4f));
            }
            FillAdd(img, Circle({c, c}, 9 * u), kWhite, 1.0f);
            break;
        }
        case 9: {  // MOVING_BAR
            Shape bar = RoundRect({c, c}, 54 * u, 10 * u, 10 * u);
            Glow(img, bar, kCyan, 8 * u, 0.8f);
            Fill(img, bar,
                 Linear({0, c - 10 * u}, Color::Hex(0xd8f8ff), {0, c + 10 * u}, Color::Hex(0x2a7f99)));
            Stroke(img, bar, 2 * u, kCyan.Lighter(0.5f));
            break;
        }
        case 10: {  // SPLASH_ENERGY
            Shape orb = Circle({c, c}, 30 * u);
            Glow(img, orb, kCyan, 14 * u, 1.0f);
            Fill(img, orb,
                 Radial({c - 8 * u, c - 8 * u}, 40 * u, Color::Hex(0xe8feff), Color::Hex(0x1088c8)));
            symbol::Bolt(img, {c, c}, 44 * u);
            break;
        }
        case 14:
        case 15:
        case 16:
        case 17:
        case 18:
        case 19:
            // Types come in pairs per gate, the even one being the entrance. Type 17 gives (17 -
            // 14) / 2 = 1 and is odd, so it draws the exit of the gate labelled 2.
            Gate(img, (type - 14) / 2, type % 2 == 0);
            break;
        case 20:
            MoveTile(img, -1, -1);
            break;
        case 21:
            MoveTile(img, 1, -1);
            break;
        case 22:
            MoveTile(img, 1, 1);
            break;
        case 23:
            MoveTile(img, -1, 1);
            break;
        // Also catches numbers not listed above, so every type paints something.
        default: {  // SPLASH_BALL
            Color e = Color::Hex(0x8ff6ff);
            for (int k = 0; k < 8; ++k) {
                float a = k * kPi / 4 + 0.2f;
                std::vector<Vec> pts;
                for (int j = 0; j <= 3; ++j) {
                    // Points step outwards from 26 to 44 units and swing 4 units to either side of
                    // the ray, which makes a zigzag spark.
                    float r = (26 + j * 6) * u, w = (j % 2 ? 4.0f : -4.0f) * u;
                    pts.push_back(
                        {c + std::cos(a) * r - std::sin(a) * w, c + std::sin(a) * r + std::cos(a) * w});
                }
                Fill(img, Polyline(pts, 1.6f * u), e);
            }
            symbol::Ball(img, {c, c}, 22 * u, e);
            NeonStroke(img, Circle({c, c}, 32 * u), 2.5f * u, e, 5 * u, 0.7f);
            break;
        }
    }
}

// Resembles the added-ball buff tile but shows a ball with a plus sign instead of a count. The two
// are shifted to opposite sides of the centre so both fit on the disc.
void ReadyAddBall(Image& img) {
    const float s = img.Width(), u = s / 128.0f, c = s * 0.5f;
    Shape disc = Circle({c, c}, 42 * u);
    Glow(img, disc, kLime, 10 * u, 0.6f);
    Fill(img, disc, Radial({c, c}, 42 * u, Color::Hex(0x0e2a12), Color::Hex(0x1e5a22)));
    NeonStroke(img, Circle({c, c}, 40 * u), 4 * u, kLime, 6 * u, 0.8f);
    symbol::Ball(img, {c - 8 * u, c + 6 * u}, 16 * u, kWhite);
    symbol::Plus(img, {c + 20 * u, c - 16 * u}, 22 * u, 6 * u, kLime.Lighter(0.4f));
}

}  // namespace spritegen::draw
