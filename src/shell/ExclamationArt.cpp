/*
 * Paints four starburst sprites pixel by pixel from distance formulas, without any image file. For
 * each pixel, Draw works out how far it lies from the star's edge and from the nearest exclamation
 * mark, turns those distances into opacity and blends the layers from back to front. Sprites does
 * this for levels 0 to 3 on its first call and keeps the results.
 */
#include "shell/ExclamationArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using platform::Color;

namespace ExclamationArt {
namespace {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// Straight-alpha "over".
void Over(Rgba& dst, Color c, float a) {
    a = std::clamp(a, 0.f, 1.f);
    float out = a + dst.a * (1 - a);
    // With both layers fully transparent there is no colour to work out, and the divisions below
    // would be by zero.
    if (out <= 0) return;
    dst.r = (c.r * a + dst.r * dst.a * (1 - a)) / out;
    dst.g = (c.g * a + dst.g * dst.a * (1 - a)) / out;
    dst.b = (c.b * a + dst.b * dst.a * (1 - a)) / out;
    dst.a = out;
}

// Smoothstep that also takes its edges in falling order: Smooth(0.035, 0, x) is 1 at x = 0 and
// drops to 0 at x = 0.035. The edges must differ, since their difference is the divisor.
float Smooth(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// Distance from p to the segment ab.
float Segment(float px, float py, float ax, float ay, float bx, float by) {
    float dx = bx - ax, dy = by - ay;
    // Clamping t makes a point beyond either end measure to that end. The ends must not coincide,
    // or the squared length is zero.
    float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
    float qx = ax + t * dx - px, qy = ay + t * dy - py;
    return std::sqrt(qx * qx + qy * qy);
}

std::shared_ptr<const platform::Sprite> Draw(int level) {
    static constexpr Color kColors[4] = {Color::Hex(0x22e5ff), Color::Hex(0x4dff88), Color::Hex(0xffa23a),
                                         Color::Hex(0xff2bd6)};
    const Color glow = kColors[level];
    const Color night = Color::Hex(0x0b0a1a);
    // Level 0 gives 520 x 260 pixels and level 3 gives 700 x 350. The level also indexes kColors,
    // so it must stay within 0 to 3.
    const int w = 520 + 60 * level, h = w / 2;
    const int spikes = 11 + level;
    const int marks = level + 1;
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Units of half the height, y up, centred.
            float u = (static_cast<float>(x) + 0.5f - w * 0.5f) / (h * 0.5f);
            float v = (h * 0.5f - static_cast<float>(y) - 0.5f) / (h * 0.5f);
            // The burst: a star stretched to the picture's width.
            float ex = u / 1.9f, ey = v / 0.95f;
            float r = std::sqrt(ex * ex + ey * ey), angle = std::atan2(ey, ex);
            // A triangle wave, 1 at a spike's tip and 0 midway between two. The added 100 keeps
            // the fmod argument positive for negative angles, which bring it down by up to 7 with
            // 14 spikes.
            float wave = std::fabs(std::fmod(angle * spikes / (2 * platform::kPi) + 100.f, 1.f) - 0.5f) * 2;
            float edge = 0.72f + 0.26f * wave;
            // Negative inside the star, positive outside.
            float d = r - edge;
            Rgba px;
            // Three layers from the back: a glow fading outwards from the edge, a dark fill inside
            // it, and a bright line centred 0.03 within the edge.
            Over(px, glow, 0.55f * std::exp(-std::max(0.f, d) / 0.035f) * Smooth(-0.02f, 0.0f, d));
            Over(px, night, 0.9f * (1 - Smooth(-0.015f, 0.0f, d)));
            Over(px, glow, Smooth(0.035f, 0.0f, std::fabs(d + 0.03f)) * 0.95f);
            // Exclamation marks, evenly spaced.
            float best = 1e9f;
            for (int m = 0; m < marks; ++m) {
                // Three marks get the centres -0.42, 0 and 0.42; a single mark sits at 0.
                float cx = (static_cast<float>(m) - (marks - 1) * 0.5f) * 0.42f;
                // The bar's half-width grows from 0.07 at its foot to 0.11 at its top. Subtracting
                // it makes the value negative inside the bar.
                float bar =
                    Segment(u, v, cx + 0.03f, 0.5f, cx, -0.08f) - (0.07f + 0.04f * Smooth(-0.08f, 0.5f, v));
                float dot = std::sqrt((u - cx) * (u - cx) + (v + 0.34f) * (v + 0.34f)) - 0.085f;
                best = std::min({best, bar, dot});
            }
            Over(px, glow, 0.85f * std::exp(-std::max(0.f, best) / 0.05f));
            Over(px, Color::White(), Smooth(0.012f, -0.012f, best));
            size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
            rgba[i] = static_cast<uint8_t>(std::lround(std::clamp(px.r, 0.f, 1.f) * 255));
            rgba[i + 1] = static_cast<uint8_t>(std::lround(std::clamp(px.g, 0.f, 1.f) * 255));
            rgba[i + 2] = static_cast<uint8_t>(std::lround(std::clamp(px.b, 0.f, 1.f) * 255));
            rgba[i + 3] = static_cast<uint8_t>(std::lround(std::clamp(px.a, 0.f, 1.f) * 255));
        }
    }
    return platform::Sprite::FromPixels("ui/exclamation_" + std::to_string(level), w, h, rgba);
}

}  // namespace

const std::array<std::shared_ptr<const platform::Sprite>, 4>& Sprites() {
    static const std::array<std::shared_ptr<const platform::Sprite>, 4> sprites{Draw(0), Draw(1), Draw(2),
                                                                                Draw(3)};
    return sprites;
}

}  // namespace ExclamationArt
