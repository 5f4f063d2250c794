// Template art of the round's effects: particles, break shards, blasts, missile and target,
// laser beam, lightning segment, splash line, energy orb and the danger alert.
#include <cmath>
#include <numbers>

#include "Paint.h"
#include "Palette.h"
#include "Symbols.h"
#include "Templates.h"

namespace spritegen {
namespace {
using namespace palette;
// Angles here are radians from the +x axis, and y grows downward in a picture, so a rising angle
// turns clockwise on screen.
constexpr float kPi = std::numbers::pi_v<float>;

// inner, outer and core are fractions of half the shorter side, so outer = 1 just reaches the
// nearest picture edge. The white core is drawn last and hides the inner ends of the rays when
// core is larger than inner, as in blast_flash (0.22 against 0.18). For key_open it is smaller
// (0.15 against 0.2), so the rays start clear of the disc.
void Burst(Image& img, Color col, int rays, float inner, float outer, float core) {
    float w = img.Width(), h = img.Height(), cx = w * 0.5f, cy = h * 0.5f, r = std::min(w, h) * 0.5f;
    Glow(img, Circle({cx, cy}, r * core), col, r * 0.45f, 1.2f);
    for (int k = 0; k < rays; ++k) {
        // The extra turn cycles through 0, 0.13 and 0.26 radians to break the even spacing. It
        // also limits the ray count: at 24 rays the step is 0.262, so ray 2 lands at 0.784 and ray
        // 3 at 0.785, and with more rays the two would change places.
        float a = k * 2 * kPi / rays + 0.13f * (k % 3);
        // (k * 7) % 5 runs 0, 2, 4, 1, 3, which gives 0.75, 0.875, 1, 0.8125 and 0.9375 of outer.
        // Lengths look irregular, yet none passes outer and repeated runs draw the same rays.
        float len = outer * (0.75f + 0.25f * ((k * 7) % 5) / 4.0f);
        Shape ray = Polygon({{cx + std::cos(a - 0.06f) * r * inner, cy + std::sin(a - 0.06f) * r * inner},
                             {cx + std::cos(a) * r * len, cy + std::sin(a) * r * len},
                             {cx + std::cos(a + 0.06f) * r * inner, cy + std::sin(a + 0.06f) * r * inner}});
        FillAdd(img, ray, col.Lighter(0.3f), 0.9f);
    }
    FillAdd(img, Circle({cx, cy}, r * core), kWhite, 1.0f);
}

}  // namespace

// Registration draws nothing: the entries are captureless lambdas that size their art from the
// image they are handed. Assigning through [] means that a key written twice silently keeps the
// later drawer.
void AddEffectTemplates(TemplateDrawers& out) {
    // Drawers that read just the width put the centre at w / 2 in both directions, so they expect
    // a square picture.
    out["effects/particle_spark"] = [](Image& img, Library&) {
        float w = img.Width();
        symbol::Spark(img, {w * 0.5f, w * 0.5f}, w * 0.8f, kWhite);
    };
    out["effects/particle_dot"] = [](Image& img, Library&) {
        float w = img.Width();
        Glow(img, Circle({w * 0.5f, w * 0.5f}, w * 0.16f), kWhite, w * 0.22f, 1.0f);
        FillAdd(img, Circle({w * 0.5f, w * 0.5f}, w * 0.14f), kWhite, 1.0f);
    };
    out["effects/particle_note"] = [](Image& img, Library&) {
        float w = img.Width();
        symbol::Note(img, {w * 0.5f, w * 0.5f}, w * 0.8f, kCyan);
    };
    out["effects/particle_notes"] = [](Image& img, Library&) {
        // Coordinates are percents of the width. The stems at x = 37 and 81 stand just inside the
        // right rims of the heads (26 + 13 = 39 and 70 + 13 = 83), and their tops at 22 and 14 end
        // within the slanted beam, so the parts overlap without gaps.
        float w = img.Width(), u = w / 100;
        // Two beamed notes.
        Shape heads = Join(Rotated(Ellipse({26 * u, 74 * u}, 13 * u, 9 * u), {26 * u, 74 * u}, -0.4f),
                           Rotated(Ellipse({70 * u, 66 * u}, 13 * u, 9 * u), {70 * u, 66 * u}, -0.4f));
        Shape stems = Join(Capsule({37 * u, 70 * u}, {37 * u, 22 * u}, 3 * u),
                           Capsule({81 * u, 62 * u}, {81 * u, 14 * u}, 3 * u));
        Shape beam = Polygon({{37 * u, 18 * u}, {81 * u, 8 * u}, {81 * u, 20 * u}, {37 * u, 30 * u}});
        Shape notes = Join(Join(heads, stems), beam);
        Glow(img, notes, kMagenta, 8 * u, 1.0f);
        Fill(img, notes, kMagenta.Lighter(0.3f));
    };
    out["effects/particle_pick"] = [](Image& img, Library&) {
        float w = img.Width();
        symbol::Pick(img, {w * 0.5f, w * 0.5f}, w * 0.75f, kAmber);
    };
    out["effects/shard_rect"] = [](Image& img, Library&) {
        float w = img.Width();
        // The half sizes 0.3 w and 0.2 w put the corners at most 0.36 w from the centre, so the
        // shard stays inside the picture at whatever angle it is turned.
        Shape shard = Rotated(RoundRect({w * 0.5f, w * 0.5f}, w * 0.3f, w * 0.2f, w * 0.04f),
                              {w * 0.5f, w * 0.5f}, 0.4f);
        Glow(img, shard, kWhite, w * 0.12f, 0.6f);
        Fill(img, shard, Linear({0, 0}, kWhite, {w, w}, Color::Hex(0xb8c8e8)));
    };
    out["effects/shard_tri"] = [](Image& img, Library&) {
        float w = img.Width();
        Shape shard = Polygon({{w * 0.2f, w * 0.8f}, {w * 0.55f, w * 0.15f}, {w * 0.85f, w * 0.75f}});
        Glow(img, shard, kWhite, w * 0.12f, 0.6f);
        Fill(img, shard, Linear({0, 0}, kWhite, {w, w}, Color::Hex(0xb8c8e8)));
    };
    out["effects/blast_flash"] = [](Image& img, Library&) { Burst(img, kAmber, 16, 0.18f, 0.95f, 0.22f); };
    out["effects/blast_ring"] = [](Image& img, Library&) {
        float w = img.Width(), c = w * 0.5f;
        Shape ring = Ring({c, c}, w * 0.38f, w * 0.05f);
        Glow(img, ring, kAmber, w * 0.06f, 1.2f);
        FillAdd(img, ring, kAmber.Lighter(0.5f), 1.0f);
    };
    out["effects/blast_line"] = [](Image& img, Library&) {
        float w = img.Width(), h = img.Height();
        // A horizontal blast across a row; turned 90 degrees for a column.
        Shape beam = {[=](float x, float y) {
                          // The cube keeps the beam thick along most of its length: its half
                          // height is 0.22 h in the middle and still 0.1925 h halfway to an end (1
                          // - 0.125 = 0.875), then drops quickly.
                          float taper = 1.0f - std::pow(std::abs(x - w * 0.5f) / (w * 0.5f), 3.0f);
                          // The value is negative inside the beam and positive outside. The floor
                          // of 0.05 leaves a half height of 0.011 h at the ends, where taper
                          // itself reaches 0.
                          return std::abs(y - h * 0.5f) - h * 0.22f * std::max(taper, 0.05f);
                      },
                      {0, 0, w, h}};
        Glow(img, beam, kAmber, h * 0.25f, 1.2f);
        FillAdd(img, beam, kAmber.Lighter(0.4f), 1.0f);
        FillAdd(img, Offset(beam, -h * 0.1f), kWhite, 1.0f);
    };
    out["effects/blast_cross"] = [](Image& img, Library&) {
        float w = img.Width(), c = w * 0.5f;
        // The corner radius equals the half thickness of the arms, which makes their ends fully
        // round.
        Shape cross = Join(RoundRect({c, c}, c * 0.95f, w * 0.07f, w * 0.07f),
                           RoundRect({c, c}, w * 0.07f, c * 0.95f, w * 0.07f));
        Glow(img, cross, kAmber, w * 0.06f, 1.2f);
        FillAdd(img, cross, kAmber.Lighter(0.4f), 1.0f);
        // The disc must be wider than the arms to cover the inner corners of the crossing, which
        // lie about 0.099 w from the centre.
        FillAdd(img, Circle({c, c}, w * 0.12f), kWhite, 1.0f);
    };
    out["effects/big_boom"] = [](Image& img, Library&) {
        Burst(img, kRed, 24, 0.2f, 1.0f, 0.3f);
        float w = img.Width(), c = w * 0.5f;
        Shape ring = Ring({c, c}, w * 0.4f, w * 0.03f);
        Glow(img, ring, kAmber, w * 0.04f, 1.0f);
        FillAdd(img, ring, kAmber, 0.8f);
    };
    out["effects/missile"] = [](Image& img, Library&) {
        float w = img.Width(), h = img.Height();
        symbol::Missile(img, {w * 0.5f, h * 0.5f}, std::min(w, h) * 0.95f, 0);
    };
    out["effects/target_mark"] = [](Image& img, Library&) {
        float w = img.Width(), c = w * 0.5f;
        NeonStroke(img, Circle({c, c}, w * 0.34f), w * 0.04f, kRed, w * 0.05f, 0.9f);
        Stroke(img, Circle({c, c}, w * 0.16f), w * 0.03f, kRed.Lighter(0.3f));
        // Four ticks, a quarter turn apart. They run from 0.22 w to 0.46 w, so the outer circle at
        // 0.34 w cuts them exactly in half and the inner one at 0.16 w stays free.
        for (int k = 0; k < 4; ++k) {
            float a = k * kPi / 2;
            Shape tick = Capsule({c + std::cos(a) * w * 0.22f, c + std::sin(a) * w * 0.22f},
                                 {c + std::cos(a) * w * 0.46f, c + std::sin(a) * w * 0.46f}, w * 0.022f);
            Glow(img, tick, kRed, w * 0.03f, 0.8f);
            Fill(img, tick, kRed.Lighter(0.3f));
        }
    };
    out["effects/missile_explosion"] = [](Image& img, Library&) {
        Burst(img, kAmber, 12, 0.15f, 0.9f, 0.25f);
    };
    out["effects/key_open"] = [](Image& img, Library&) {
        // The burst goes first so that the key lies over its bright middle.
        Burst(img, kGold, 10, 0.2f, 0.85f, 0.15f);
        float w = img.Width();
        symbol::Key(img, {w * 0.5f, w * 0.5f}, w * 0.5f, kGold);
    };
    out["effects/laser_beam"] = [](Image& img, Library&) {
        float w = img.Width(), h = img.Height();
        // One beam segment, vertical, edge to edge so the game can stretch it to any length.
        Shape beam = RoundRect({w * 0.5f, h * 0.5f}, w * 0.2f, h, 0);
        Glow(img, beam, kMagenta, w * 0.18f, 1.4f);
        Fill(img, beam, kMagenta);
        Fill(img, RoundRect({w * 0.5f, h * 0.5f}, w * 0.07f, h, 0), kWhite);
    };
    out["effects/laser_core"] = [](Image& img, Library&) {
        float w = img.Width(), c = w * 0.5f;
        Glow(img, Circle({c, c}, w * 0.18f), kMagenta, w * 0.2f, 1.3f);
        FillAdd(img, Star({c, c}, 4, w * 0.06f, w * 0.45f), kMagenta.Lighter(0.5f), 1.0f);
        FillAdd(img, Circle({c, c}, w * 0.12f), kWhite, 1.0f);
    };
    out["effects/lightning_segment"] = [](Image& img, Library&) {
        float w = img.Width(), h = img.Height();
        // A bolt from the left edge to the right edge; the game stretches and turns it.
        std::vector<Vec> pts;
        const float jag[] = {0, -0.3f, 0.25f, -0.1f, 0.35f, -0.25f, 0.1f, -0.35f, 0.2f, 0};
        // The loop count, the divisor 9 and the ten jag values belong together: k = 0 gives x = 0
        // and k = 9 gives x = w. Both end values are 0, so the bolt enters and leaves at half
        // height and segments laid end to end meet. The largest swing, 0.35, gives y = 0.71 h.
        for (int k = 0; k < 10; ++k) pts.push_back({w * k / 9.0f, h * (0.5f + jag[k] * 0.6f)});
        Shape bolt = Polyline(pts, h * 0.07f);
        Glow(img, bolt, kGold, h * 0.18f, 1.2f);
        Fill(img, bolt, kGold.Lighter(0.3f));
        Fill(img, Polyline(pts, h * 0.025f), kWhite);
    };
    out["effects/splash_line"] = [](Image& img, Library&) {
        float w = img.Width(), h = img.Height();
        // RoundRect takes half sizes, so a half width of w pushes both ends outside the picture
        // and the line runs edge to edge.
        Shape line = RoundRect({w * 0.5f, h * 0.5f}, w, h * 0.16f, 0);
        Glow(img, line, Color::Hex(0x8ff6ff), h * 0.2f, 1.2f);
        Fill(img, line, kWhite);
    };
    out["effects/energy_orb"] = [](Image& img, Library&) {
        float w = img.Width(), c = w * 0.5f;
        Glow(img, Circle({c, c}, w * 0.22f), kCyan, w * 0.2f, 1.2f);
        // The highlight sits up and to the left of the centre. The far rim is about 0.305 w away
        // from it, so the 0.3 w gradient has just turned fully cyan there.
        Fill(img, Circle({c, c}, w * 0.22f), Radial({c - w * 0.06f, c - w * 0.06f}, w * 0.3f, kWhite, kCyan));
        symbol::Bolt(img, {c, c}, w * 0.32f);
    };
    out["effects/alert_mark"] = [](Image& img, Library&) {
        float w = img.Width(), c = w * 0.5f, u = w / 100;
        // A warning triangle over the column in danger.
        Shape tri = Offset(Polygon({{c, 14 * u}, {c + 40 * u, 82 * u}, {c - 40 * u, 82 * u}}), 4 * u);
        Glow(img, tri, kRed, 8 * u, 1.0f);
        Fill(img, tri, kRed.Scaled(0.4f).WithAlpha(0.9f));
        Stroke(img, tri, 4 * u, kRed.Lighter(0.3f));
        // The bar with its round ends covers 31 to 65 u and the dot below covers 67 to 77 u, which
        // leaves a gap of 2 u in the exclamation mark.
        Fill(img, Capsule({c, 36 * u}, {c, 60 * u}, 5 * u), kWhite);
        Fill(img, Circle({c, 72 * u}, 5 * u), kWhite);
    };
    out["effects/alert_area"] = [](Image& img, Library&) {
        float w = img.Width(), h = img.Height();
        // Red light along the edges, clear in the middle (stretched over the whole field).
        for (int y = 0; y < img.Height(); ++y) {
            for (int x = 0; x < img.Width(); ++x) {
                // Distances are taken from the pixel centre and divided by half the side, so 0 is
                // the border and 1 the middle on both axes, and the red band takes the same share
                // of width and height.
                float dx = std::min(x + 0.5f, w - x - 0.5f) / (w * 0.5f),
                      dy = std::min(y + 0.5f, h - y - 0.5f) / (h * 0.5f);
                float edge = 1.0f - std::min(dx, dy);
                // Cubing keeps the light near the border: halfway to the middle edge is 0.5 and
                // the alpha is 0.125 * 0.85, about 0.11.
                float a = std::pow(std::max(edge, 0.0f), 3.0f) * 0.85f;
                img.BlendOver(x, y, kRed, a);
            }
        }
    };
    out["effects/add_ball_burst"] = [](Image& img, Library&) {
        float w = img.Width(), c = w * 0.5f;
        Shape ring = Ring({c, c}, w * 0.3f, w * 0.04f);
        Glow(img, ring, kLime, w * 0.08f, 1.2f);
        FillAdd(img, ring, kLime.Lighter(0.5f), 1.0f);
        for (int k = 0; k < 8; ++k) {
            float a = k * kPi / 4;
            symbol::Spark(img, {c + std::cos(a) * w * 0.4f, c + std::sin(a) * w * 0.4f}, w * 0.14f, kLime);
        }
    };
}

}  // namespace spritegen
