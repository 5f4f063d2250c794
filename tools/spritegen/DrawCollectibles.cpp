// Things the player owns: item and start-item icons, ball skins, gem packs and guitar tracks.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Drawers.h"
#include "Paint.h"
#include "Palette.h"
#include "Symbols.h"

namespace spritegen::draw {
namespace {
using namespace palette;
// Paints pictures of things a player can own, each function turning a type or index number into
// one image. No state passes between the functions except constant colour tables, and layers go on
// from back to front, so the order of calls decides what covers what. Item and StartItem lay down
// Badge first and place a symbol on it, while Ball, GemPack and Guitar build their own
// backgrounds. Sizes are in design units, u being the image width over a fixed number, and x and y
// share the centre c, so a square image is expected.
constexpr float kPi = std::numbers::pi_v<float>;

// The round badge every item icon sits on.
void Badge(Image& img, Color col) {
    // The badge is laid out on a grid 160 units wide, so the disc of radius 70 leaves 10 units on
    // each side for its glow. Item and StartItem divide by the same 160 and have to stay in step,
    // or their symbols would no longer fit the disc.
    const float s = img.Width(), c = s * 0.5f, u = s / 160.0f;
    Shape disc = Circle({c, c}, 70 * u);
    Glow(img, disc, col, 8 * u, 0.5f);
    // The gradient centre sits 20 units above the disc centre, which puts the farthest rim point
    // 70 + 20 = 90 units away, exactly the gradient radius.
    Fill(img, disc, Radial({c, c - 20 * u}, 90 * u, col.Scaled(0.45f), Color::Hex(0x0c0820)));
    NeonStroke(img, Circle({c, c}, 68 * u), 5 * u, col, 6 * u, 0.8f);
}
}  // namespace

// A type other than 0, 1 or 2, negative ones included, falls through to the shield, so a wrong
// number yields a picture and not an error.
void Item(Image& img, int type) {
    const float s = img.Width(), c = s * 0.5f, u = s / 160.0f;
    switch (type) {
        case 0:  // REDUCE_HP: a hammer knocking hit points off
            Badge(img, kAmber);
            symbol::Hammer(img, {c + 6 * u, c - 4 * u}, 92 * u);
            // The sparks climb to the right from (-34, +30) through (-26, +16) to (-18, +2),
            // measured in units from the centre.
            for (int k = 0; k < 3; ++k)
                symbol::Spark(img, {c - 34 * u + k * 8 * u, c + 30 * u - k * 14 * u}, 20 * u, kGold);
            break;
        case 1:  // ADD_BALL: more balls
            Badge(img, kLime);
            symbol::Ball(img, {c - 22 * u, c + 16 * u}, 18 * u, kWhite);
            symbol::Ball(img, {c + 14 * u, c + 22 * u}, 15 * u, kCyan);
            symbol::Ball(img, {c - 4 * u, c - 14 * u}, 14 * u, kMagenta);
            symbol::Plus(img, {c + 30 * u, c - 26 * u}, 30 * u, 8 * u, kLime.Lighter(0.3f));
            break;
        case 2: {  // REMOVE_LASTLINE: the bottom row of bricks swept away by a beam
            Badge(img, kMagenta);
            // Brick centres lie at -36, -12, 12 and 36 units. Each brick is 20 wide on a step of
            // 24, which leaves gaps of 4.
            for (int i = 0; i < 4; ++i) {
                Shape b = RoundRect({c - 36 * u + i * 24 * u, c - 16 * u}, 10 * u, 10 * u, 3 * u);
                Fill(img, b, kBrick[(i * 2) % 9].neon.Scaled(0.5f));
                Stroke(img, b, 2.5f * u, kBrick[(i * 2) % 9].neon);
            }
            // This row is only outlined in faint white, so the bricks look already gone. The beam
            // uses the same height, c + 14 units, and has to be drawn afterwards to run across
            // them.
            for (int i = 0; i < 4; ++i) {
                Shape b = RoundRect({c - 36 * u + i * 24 * u, c + 14 * u}, 10 * u, 10 * u, 3 * u);
                Stroke(img, b, 2 * u, Color{1, 1, 1, 0.35f});
            }
            Shape beam = Capsule({c - 56 * u, c + 14 * u}, {c + 56 * u, c + 14 * u}, 5 * u);
            Glow(img, beam, kMagenta, 10 * u, 1.2f);
            Fill(img, beam, kMagenta.Lighter(0.6f));
            break;
        }
        default:  // GUADIAN_BRICK: a shield brick guarding the floor
            Badge(img, kCyan);
            symbol::Shield(img, {c, c}, 100 * u, kCyan);
            break;
    }
}

void StartItem(Image& img, int type) {
    const float s = img.Width(), c = s * 0.5f, u = s / 160.0f;
    switch (type) {
        case 0:  // LASER
            Badge(img, kMagenta);
            symbol::LaserEmitter(img, {c, c}, 110 * u, true, true, false, kMagenta);
            break;
        case 1:  // ROCKET
            Badge(img, kAmber);
            symbol::Rocket(img, {c, c}, 104 * u, kPi / 6);
            break;
        default: {  // SPLASH
            Badge(img, kCyan);
            Color e = Color::Hex(0x8ff6ff);
            // Ten rays stand kPi / 5, or 36 degrees, apart and so close the full circle.
            for (int k = 0; k < 10; ++k) {
                float a = k * kPi / 5;
                std::vector<Vec> pts;
                for (int j = 0; j <= 3; ++j) {
                    // Each ray is a zigzag: r steps outwards along the angle while w shifts the
                    // point sideways, at right angles to it. For a = 0 the points are (30, -5),
                    // (38, 5), (46, -5) and (54, 5) units from the centre.
                    float r = (30 + j * 8) * u, w = (j % 2 ? 5.0f : -5.0f) * u;
                    pts.push_back(
                        {c + std::cos(a) * r - std::sin(a) * w, c + std::sin(a) * r + std::cos(a) * w});
                }
                Fill(img, Polyline(pts, 2 * u), e);
            }
            symbol::Ball(img, {c, c}, 26 * u, e);
            symbol::Bolt(img, {c, c}, 34 * u);
            break;
        }
    }
}

void Ball(Image& img, int index, int size) {
    const float s = img.Width(), c = s * 0.5f, u = s / 96.0f;
    // Bigger skins are drawn a little bigger; the game scales by the ball's radius as well.
    float r = (size <= 1 ? 36.0f : size == 2 ? 39.0f : 42.0f) * u;
    static const std::array<Color, 8> tints = {kWhite, kCyan, kMagenta, kLime, kAmber, kViolet, kRed, kGold};
    // The motif repeats after 16 skins and the tints after 8, so without index / 16 skin 16 would
    // look the same as skin 0. With it, skin 16 gets tint 17 % 8 = 1, and a motif and tint pair
    // first returns at index 128.
    Color col = tints[(index + index / 16) % tints.size()];
    Vec o{c, c};
    Shape ball = Circle(o, r);
    Glow(img, ball, col, 6 * u, 0.7f);
    // The light centre is moved up and to the left. The farthest rim point is then about 1.53 r
    // away, still within the gradient radius of 1.6 r.
    Fill(img, ball, Radial({c - r * 0.35f, c - r * 0.4f}, r * 1.6f, col.Lighter(0.75f), col.Scaled(0.45f)));
    // Motifs that would run past the edge are intersected with this slightly smaller ball, which
    // keeps a rim of 2 units in the ball's own colour.
    Shape inside = Offset(ball, -2 * u);
    Color ink = col.Scaled(0.22f);
    switch (index % 16) {
        case 0:
            break;  // the plain neon ball
        case 1: {   // guitar pick
            Shape pick =
                Offset(Polygon({{c - 14 * u, c - 12 * u}, {c + 14 * u, c - 12 * u}, {c, c + 18 * u}}), 6 * u);
            Fill(img, pick, ink);
            break;
        }
        case 2:  // vinyl record
            Fill(img, Intersect(inside, Circle(o, r * 0.85f)), Color::Hex(0x121018));
            // Gives four grooves, at 0.4, 0.52, 0.64 and 0.76 of the radius. The next step, 0.88,
            // would lie outside the dark disc.
            for (float k = 0.4f; k < 0.85f; k += 0.12f)
                Stroke(img, Circle(o, r * k), 1.0f * u, Color{1, 1, 1, 0.18f});
            Fill(img, Circle(o, r * 0.28f), col);
            Fill(img, Circle(o, 2.5f * u), Color::Hex(0x121018));
            break;
        case 3:
            symbol::Note(img, o, r * 1.3f, ink);
            break;
        case 4:
            Fill(img, Star(o, 5, r * 0.3f, r * 0.7f), ink);
            break;
        case 5:  // ringed planet
            Fill(img, Cut(Ring(o, r * 0.72f, 4 * u), Ellipse({c, c - r * 0.15f}, r * 0.6f, r * 0.5f)), ink);
            break;
        case 6:  // speaker cone
            for (float k : {0.75f, 0.52f, 0.28f}) Stroke(img, Circle(o, r * k), 3 * u, ink);
            Fill(img, Circle(o, r * 0.12f), ink);
            break;
        case 7:  // split ball, two tones
            // The triangle's long side runs from the top right to the bottom left corner through
            // the centre, so the upper left half of the ball is darkened.
            Fill(img, Intersect(inside, Polygon({{0, 0}, {s, 0}, {0, s}})), col.Scaled(0.5f).WithAlpha(0.6f));
            break;
        case 8:  // fret grid
            // The bars are as tall as the ball, but at 0.7 r from the centre the ball is only
            // about 0.71 r high, so the intersection has to trim their ends.
            for (int k = -2; k <= 2; ++k)
                Fill(img, Intersect(inside, RoundRect({c + k * r * 0.35f, c}, 1.3f * u, r, 0)),
                     ink.WithAlpha(0.7f));
            Fill(img, Intersect(inside, RoundRect({c, c}, r, 1.3f * u, 0)), ink.WithAlpha(0.7f));
            break;
        case 9:  // flame
            Fill(img,
                 Polygon({{c, c - r * 0.75f},
                          {c + r * 0.45f, c + r * 0.1f},
                          {c + r * 0.25f, c + r * 0.6f},
                          {c - r * 0.25f, c + r * 0.6f},
                          {c - r * 0.45f, c + r * 0.1f}}),
                 ink);
            break;
        case 10:
            Fill(img,
                 Polyline({{c - r * 0.7f, c},
                           {c - r * 0.35f, c - r * 0.35f},
                           {c, c},
                           {c + r * 0.35f, c + r * 0.35f},
                           {c + r * 0.7f, c}},
                          3 * u),
                 ink);
            break;
        case 11:  // heart
            // The lobes have radius 0.26 r with centres 0.22 r from the middle, so they overlap
            // there and leave no gap above the triangle.
            Fill(img,
                 Join(Join(Circle({c - r * 0.22f, c - r * 0.12f}, r * 0.26f),
                           Circle({c + r * 0.22f, c - r * 0.12f}, r * 0.26f)),
                      Polygon({{c - r * 0.46f, c - r * 0.02f},
                               {c + r * 0.46f, c - r * 0.02f},
                               {c, c + r * 0.5f}})),
                 ink);
            break;
        case 12:
            // The cutting disc is shifted up and to the right by about 0.32 r. It passes the
            // moon's edge on that side and leaves a crescent that is thickest at the lower left.
            Fill(img, Cut(Circle(o, r * 0.6f), Circle({c + r * 0.25f, c - r * 0.2f}, r * 0.5f)), ink);
            break;  // moon
        case 13:
            Fill(img, RegularPolygon(o, 6, r * 0.45f), ink);
            break;  // hexagon
        case 14:
            Fill(img,
                 Join(Capsule({c - r * 0.5f, c}, {c + r * 0.5f, c}, 3 * u),
                      Capsule({c, c - r * 0.5f}, {c, c + r * 0.5f}, 3 * u)),
                 ink);
            break;
        default:
            symbol::Gem(img, o, r * 1.1f, col.Lighter(-0.3f));
            break;
    }
    // The gloss is added after the motif, so it brightens the ink as well as the ball.
    FillAdd(img, Intersect(ball, Ellipse({c - r * 0.3f, c - r * 0.45f}, r * 0.45f, r * 0.28f)), kWhite,
            0.35f);
    // Drawn last, on a circle 1.2 units inside the edge, so no motif can cover the outline.
    Stroke(img, Circle(o, r - 1.2f * u), 2 * u, col.Lighter(0.5f));
}

void GemPack(Image& img, int pack) {
    const float s = img.Width(), c = s * 0.5f, u = s / 200.0f;
    // A growing pile: 1, 3, 5, 8, 12 gems, then a chest overflowing with them.
    static const int counts[] = {1, 3, 5, 8, 12, 16};
    // Clamping keeps the lookup inside the table: a negative pack shows one gem, and a pack above
    // 5 looks like pack 5.
    int n = counts[std::clamp(pack, 0, 5)];
    if (pack >= 5) {
        Shape chest = RoundRect({c, c + 40 * u}, 70 * u, 40 * u, 8 * u);
        Glow(img, chest, kAmber, 10 * u, 0.5f);
        // The gradient runs from c to c + 80 units, which are the top and bottom edges of the
        // chest.
        Fill(img, chest, Linear({0, c}, Color::Hex(0x8a4a1a), {0, c + 80 * u}, Color::Hex(0x3a1a08)));
        Stroke(img, chest, 4 * u, kGold);
        Fill(img, RoundRect({c, c + 40 * u}, 10 * u, 12 * u, 3 * u), kGold);
    }
    Fill(img, Ellipse({c, c + 78 * u}, 80 * u, 12 * u), Color{0, 0, 0, 0.35f});
    // Counting down paints the top row first, so lower rows and smaller indices overlap what is
    // behind them.
    for (int i = n - 1; i >= 0; --i) {
        // Rows of a pyramid, back to front.
        int row = 0, start = 0, width = 5;
        // Finds the row of gem i by taking off rows of 5, 4, 3 and so on. Gem 7 passes the first
        // row, giving start 5, row 1 and column 2. The width > 1 test stops the width from
        // reaching zero.
        while (i >= start + width && width > 1) {
            start += width;
            width -= 1;
            ++row;
        }
        int col = i - start;
        float span = (width - 1) * 30 * u;
        // Gems shrink as the pile grows: 72 units for 3 gems, 62 for 8 and 54 for 12. For 16 the
        // formula gives 46, so the lower limit of 48 applies.
        float scale = n == 1 ? 120 * u : std::max(48 * u, 78 * u - n * 2 * u);
        // With a chest the pile is raised by 40 units, which puts the centres of the bottom row
        // level with the chest's top edge.
        Vec p{c - span * 0.5f + col * 30 * u, c + 40 * u - row * 30 * u - (pack >= 5 ? 40 * u : 0)};
        if (n == 1) p = {c, c};
        // Small piles replace the pyramid position with a zigzag row. Three gems land at x = -26,
        // 0 and 26 units, the middle one 26 units higher.
        if (n <= 5 && n > 1) p = {c + (i - (n - 1) * 0.5f) * 26 * u, c + 20 * u - (i % 2) * 26 * u};
        symbol::Gem(img, p, scale, i % 3 == 1 ? kMagenta : kGem);
    }
}

void Guitar(Image& img, int index, bool locked) {
    // The guitar spans about 330 units from the tail of its body to the headstock.
    const float s = img.Width(), c = s * 0.5f, u = s / 340.0f;
    static const std::array<Color, 6> tints = {kCyan, kMagenta, kAmber, kLime, kViolet, kRed};
    // Tints and body shapes both repeat after six, so a given shape comes in one tint, and index 6
    // draws the same guitar as index 0.
    Color col = locked ? Color::Hex(0x3a3550) : tints[index % tints.size()];
    Color bodyFill = locked ? Color::Hex(0x15121f) : col.Scaled(0.3f);
    // Guitar seen lying diagonally: body bottom-left, headstock top-right.
    float ang = -kPi / 4;
    // Maps guitar coordinates, x along the neck and y across it, to image points. The shift by 30
    // comes before the rotation and so moves the guitar along its neck: R(-30, 0) is the image
    // centre, and R(96, 0) lies about 89 units right of it and 89 above.
    auto R = [&](float x, float y) {
        float cs = std::cos(ang), sn = std::sin(ang);
        x += 30;
        return Vec{c + (x * cs - y * sn) * u, c + (x * sn + y * cs) * u};
    };
    Shape body;
    switch (index % 6) {
        case 0:  // double-cut solid body
            body = Join(Join(Circle(R(-54, -26), 44 * u), Circle(R(-54, 30), 48 * u)),
                        Circle(R(-92, 0), 40 * u));
            break;
        case 1:  // pointed V
            // The third point, at -110, lies between the two tails at -130 and forms the notch of
            // the V.
            body = Offset(Polygon({R(-20, 0), R(-130, -62), R(-110, 0), R(-130, 62)}), 8 * u);
            break;
        case 2:  // acoustic figure of eight
            body = Join(Circle(R(-40, 0), 42 * u), Circle(R(-102, 0), 56 * u));
            break;
        case 3:  // star-shaped body
            // R turns only the centre point, so the star needs the angle passed in as well.
            body = Offset(Star(R(-70, 0), 5, 26 * u, 66 * u, ang), 6 * u);
            break;
        case 4:  // long-horned bass
            body = Join(Join(Ellipse(R(-80, 0), 58 * u, 44 * u), Capsule(R(-60, -30), R(-20, -46), 14 * u)),
                        Capsule(R(-60, 30), R(-28, 40), 12 * u));
            break;
        default:  // single-cut
            body = Join(Circle(R(-62, 10), 52 * u), Circle(R(-44, -30), 34 * u));
            break;
    }
    // A round stage behind the guitar, so every track picture reads as one list icon.
    Shape stage = Circle({c, c}, s * 0.46f);
    // The stage has to be filled before any part of the guitar, since it covers the middle of the
    // image.
    Fill(img, stage,
         Radial({c, c - s * 0.1f}, s * 0.55f, locked ? Color::Hex(0x1a1726) : col.Scaled(0.22f),
                Color::Hex(0x0a0718)));
    Stroke(img, Circle({c, c}, s * 0.45f), 4 * u, locked ? Color::Hex(0x3a3550) : col.WithAlpha(0.7f));
    // The neck narrows from 18 units at the body to 14 at the headstock.
    Shape neck = Polygon({R(-20, -9), R(96, -7), R(96, 7), R(-20, 9)});
    Shape head = Offset(Polygon({R(96, -12), R(130, -16), R(132, 14), R(96, 10)}), 4 * u);
    // The parts are joined before glowing, so the halo follows one outline and does not build up
    // where body, neck and head overlap.
    if (!locked) Glow(img, Join(body, Join(neck, head)), col, 12 * u, 0.8f);
    Fill(img, body, bodyFill);
    Fill(img, neck, locked ? Color::Hex(0x1d1a2a) : Color::Hex(0x2a1a12));
    Fill(img, head, bodyFill);
    // Nine frets run from -6 to 86, stopping short of the headstock at 96.
    for (int f = 0; f < 9; ++f) {
        float x = -6 + f * 11.5f;
        Fill(img, Capsule(R(x, -8), R(x, 8), 0.9f * u), locked ? Color::Hex(0x4a4560) : Color::Hex(0xd8dce6));
    }
    // Strings over pickups to the bridge.
    for (int k = -1; k <= 1; k += 2) {
        Fill(img, RoundRect(R(-58 + k * 12, 0), 5 * u, 18 * u, 2 * u),
             locked ? Color::Hex(0x2a2640) : Color::Hex(0x111018));
    }
    for (int k = 0; k < 6; ++k) {
        // Strings start at -6.5, -3.9, -1.3, 1.3, 3.9 and 6.5, evenly about the neck's middle
        // line. The factor 0.9 draws them slightly together towards the headstock.
        float y = -6.5f + k * 2.6f;
        Fill(img, Capsule(R(-86, y), R(118, y * 0.9f), 0.7f * u),
             locked ? Color::Hex(0x57526c) : col.Lighter(0.7f));
    }
    if (!locked) {
        NeonStroke(img, body, 4 * u, col, 6 * u, 0.9f);
        Stroke(img, head, 3 * u, col);
    } else {
        Stroke(img, body, 4 * u, Color::Hex(0x4a4560));
        Stroke(img, head, 3 * u, Color::Hex(0x4a4560));
        // The padlock goes on last and sits at the lower right, beside the diagonal on which the
        // guitar lies.
        symbol::Padlock(img, {c + 40 * u, c + 50 * u}, 70 * u, false, Color::Hex(0x8a93a8));
    }
}

}  // namespace spritegen::draw
