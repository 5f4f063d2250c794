/*
 * Draws one icon in two forms from the same point lists, which are all in units of a 512 x 512
 * square. The picture path scales the points by size / 512, turns them into shapes and paints them
 * back to front, then masks the result. The SVG path writes the same points unscaled as path text,
 * in the same back-to-front order. Gradient positions and several stroke widths are literals
 * repeated in both paths, so a change to one must be made in the other too. The writer at the end
 * calls the first path once per PNG size and the second once.
 */
#include "AppIcon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <utility>
#include <vector>

#include "Paint.h"
#include "Palette.h"
#include "Png.h"

namespace spritegen {
namespace {
using namespace palette;

// The shapes in units of a 512 x 512 icon.
constexpr float kUnits = 512;
// The square spans 20 to 492 on both axes, which gives a half side of 236.
constexpr float kInset = 20, kCorner = 100;  // the rounded square
constexpr float kPickRounding = 34;
constexpr float kRim = 4;  // the pick's neon rim, beyond its rounding
const Color kSkyTop = Color::Hex(0x1a0838), kSkyBottom = Color::Hex(0x05020f);
const Color kPickInner = Color::Hex(0x3a1f66), kPickOuter = Color::Hex(0x0b0620);
const Color kStringCore = Color::Hex(0xe8f4ff), kBoltTop = Color::Hex(0xfffbd0);

// These are the corners before rounding. Growing them by kPickRounding puts the top edge at 118 -
// 34 = 84 and the lower tip at 410 + 34 = 444.
std::vector<Vec> PickPoints() {
    return {{256 - 150, 118}, {256 + 150, 118}, {256, 410}};
}

// Six strings across the pick, each a gentle wave, thicker towards the bass.
constexpr int kStrings = 6;
constexpr int kStringSamples = 33;
// The full width, from 3.2 for string 0 to 8.2 for string 5. The SVG stroke takes it as it is,
// while DrawAppIcon halves it for Polyline.
float StringWidth(int s) {
    return 3.2f + s * 1.0f;
}
// Rows start at y = 176 and lie 30 apart, so the last is at 326. Each wave swings 4 units either
// way, and adding s to the angle shifts its phase by one radian per string, so neighbours do not
// run parallel.
std::vector<Vec> StringPoints(int s) {
    std::vector<Vec> points;
    float y = 176 + s * 30;
    for (int i = 0; i < kStringSamples; ++i) {
        // Dividing by the number of gaps, 32, and not by the 33 samples makes the last point land
        // exactly on 70 + 372 = 442.
        float x = 70 + (512 - 140) * i / float(kStringSamples - 1);
        points.push_back({x, y + 4 * std::sin(x / 40 + s)});
    }
    return points;
}

std::vector<Vec> BoltPoints() {
    // The logo's bolt, 2.9 times its size there, centred on the pick.
    const Vec c{262, 250};
    // With this factor the bolt reaches from 250 - 48 * 2.9 = 110.8 down to 389.2. The bolt
    // gradients run from 110 to 390 to cover just that, so they must move with it.
    const float u = 2.9f;
    const float pts[][2] = {{10, -48}, {-24, 6}, {-2, 6}, {-12, 48}, {26, -8}, {4, -8}, {16, -48}};
    std::vector<Vec> out;
    for (const auto& p : pts) out.push_back({c.x + p[0] * u, c.y + p[1] * u});
    return out;
}

std::vector<Vec> Scaled(std::vector<Vec> points, float k) {
    for (Vec& p : points) p = p * k;
    return points;
}

// printf into a string of whatever length the text needs (path data runs long).
template <class... Args>
void Append(std::string& out, const char* format, Args... args) {
    // The first call only measures: it returns the length without the terminator. The buffer gets
    // one char more for the terminator, which is dropped again before appending. Empty text or a
    // format error leaves the string as it was.
    int n = std::snprintf(nullptr, 0, format, args...);
    if (n <= 0) return;
    std::string text(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, args...);
    text.pop_back();
    out += text;
}

// Clamping keeps each channel to two digits, and 0.5 becomes 127.5, rounded to 128 or "80". Alpha
// is not written, so the SVG states opacity in attributes of its own.
std::string Hex(const Color& c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    std::string hex;
    Append(hex, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return hex;
}

// The pick gives "M106.0 118.0 L406.0 118.0 L256.0 410.0 Z". Strings are left open, without the Z.
std::string PathData(const std::vector<Vec>& points, bool closed) {
    std::string d;
    for (size_t i = 0; i < points.size(); ++i)
        Append(d, "%s%.1f %.1f", i ? " L" : "M", points[i].x, points[i].y);
    if (closed) d += " Z";
    return d;
}

}  // namespace

Image DrawAppIcon(int size) {
    Image img(size, size);
    const float k = size / kUnits;
    Shape square = RoundRect({256 * k, 256 * k}, (256 - kInset) * k, (256 - kInset) * k, kCorner * k);
    Fill(img, square, Linear({0, kInset * k}, kSkyTop, {0, (512 - kInset) * k}, kSkyBottom));
    Stroke(img, square, 5 * k, kViolet.WithAlpha(0.9f));

    // The unrounded core is kept because both the pick and its rim grow from it, by 34 and 38
    // units.
    Shape pickCore = Polygon(Scaled(PickPoints(), k));
    Shape pick = Offset(pickCore, kPickRounding * k);
    Glow(img, pick, kViolet, 18 * k, 0.9f);
    // Painted before the pick, which then covers all but the outer 4 units. In the other order the
    // violet would hide the pick's gradient.
    Fill(img, Offset(pickCore, (kPickRounding + kRim) * k), kViolet);
    Fill(img, pick, Radial({256 * k, 210 * k}, 260 * k, kPickInner, kPickOuter));

    for (int s = 0; s < kStrings; ++s) {
        Shape string = Polyline(Scaled(StringPoints(s), k), StringWidth(s) * 0.5f * k);
        Glow(img, string, kCyan, 8 * k, 0.6f);
        Fill(img, string, kStringCore.WithAlpha(0.85f));
    }

    Shape bolt = Polygon(Scaled(BoltPoints(), k));
    Glow(img, bolt, kGold, 22 * k, 1.1f);
    Fill(img, bolt, Linear({0, 110 * k}, kBoltTop, {0, 390 * k}, kAmber));
    Stroke(img, bolt, 4 * k, kWhite);
    // Keep everything inside the rounded square: glows must not tint the transparent corners.
    Mask(img, square);
    return img;
}

std::string AppIconSvg() {
    const std::string pick = PathData(PickPoints(), true), bolt = PathData(BoltPoints(), true);
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 512 512\">\n"
        "  <defs>\n";
    Append(svg,
           "    <linearGradient id=\"sky\" x1=\"0\" y1=\"%g\" x2=\"0\" y2=\"%g\" "
           "gradientUnits=\"userSpaceOnUse\"><stop offset=\"0\" stop-color=\"%s\"/>"
           "<stop offset=\"1\" stop-color=\"%s\"/></linearGradient>\n",
           kInset, 512 - kInset, Hex(kSkyTop).c_str(), Hex(kSkyBottom).c_str());
    Append(svg,
           "    <radialGradient id=\"pick\" cx=\"256\" cy=\"210\" r=\"260\" "
           "gradientUnits=\"userSpaceOnUse\"><stop offset=\"0\" stop-color=\"%s\"/>"
           "<stop offset=\"1\" stop-color=\"%s\"/></radialGradient>\n",
           Hex(kPickInner).c_str(), Hex(kPickOuter).c_str());
    Append(svg,
           "    <linearGradient id=\"bolt\" x1=\"0\" y1=\"110\" x2=\"0\" y2=\"390\" "
           "gradientUnits=\"userSpaceOnUse\"><stop offset=\"0\" stop-color=\"%s\"/>"
           "<stop offset=\"1\" stop-color=\"%s\"/></linearGradient>\n",
           Hex(kBoltTop).c_str(), Hex(kAmber).c_str());
    // The filter area reaches 30% beyond the shape on each side to leave room for the blur. Each
    // percent sign is doubled because the text passes through printf.
    for (auto [id, radius] : {std::pair{"glowWide", 9}, std::pair{"glowSoft", 4}}) {
        Append(svg,
               "    <filter id=\"%s\" x=\"-30%%\" y=\"-30%%\" width=\"160%%\" height=\"160%%\">"
               "<feGaussianBlur stdDeviation=\"%d\"/></filter>\n",
               id, radius);
    }
    // Does the work that Mask does in DrawAppIcon: x and y are 20, the sides 472.
    Append(svg,
           "    <clipPath id=\"square\"><rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\"/>"
           "</clipPath>\n  </defs>\n",
           kInset, kInset, 512 - 2 * kInset, 512 - 2 * kInset, kCorner);
    // The square stands outside the clipped group, so its own stroke is not cut. The group opened
    // here is closed at the very end, and everything in between is clipped.
    Append(svg,
           "  <rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\" fill=\"url(#sky)\" "
           "stroke=\"%s\" stroke-width=\"5\"/>\n  <g clip-path=\"url(#square)\">\n",
           kInset, kInset, 512 - 2 * kInset, 512 - 2 * kInset, kCorner, Hex(kViolet).c_str());
    // The pick's rounding is a round-joined stroke of its own paint around the corner points.
    auto pickPath = [&](const std::string& paint, float width, const char* extra) {
        // A stroke is centred on its path, so only half of the width lies outside the corners.
        // Callers therefore pass twice the rounding they want.
        Append(svg,
               "    <path d=\"%s\" fill=\"%s\" stroke=\"%s\" stroke-width=\"%g\" "
               "stroke-linejoin=\"round\"%s/>\n",
               pick.c_str(), paint.c_str(), paint.c_str(), width, extra);
    };
    // Three layers from the back: a blurred violet glow, the same shape sharp at width 76, and the
    // gradient pick at width 68. The difference leaves a rim of (76 - 68) / 2 = 4 units.
    pickPath(Hex(kViolet), 2 * (kPickRounding + kRim), " filter=\"url(#glowWide)\" opacity=\"0.9\"");
    pickPath(Hex(kViolet), 2 * (kPickRounding + kRim), "");
    pickPath("url(#pick)", 2 * kPickRounding, "");
    for (int s = 0; s < kStrings; ++s) {
        std::string d = PathData(StringPoints(s), false);
        Append(svg,
               "    <path d=\"%s\" fill=\"none\" stroke=\"%s\" stroke-width=\"%g\" stroke-linecap=\"round\" "
               "filter=\"url(#glowSoft)\" opacity=\"0.6\"/>\n",
               d.c_str(), Hex(kCyan).c_str(), StringWidth(s) + 6);
        Append(svg,
               "    <path d=\"%s\" fill=\"none\" stroke=\"%s\" stroke-width=\"%g\" stroke-linecap=\"round\" "
               "opacity=\"0.85\"/>\n",
               d.c_str(), Hex(kStringCore).c_str(), StringWidth(s));
    }
    Append(svg,
           "    <path d=\"%s\" fill=\"%s\" stroke=\"%s\" stroke-width=\"14\" stroke-linejoin=\"round\" "
           "filter=\"url(#glowWide)\"/>\n",
           bolt.c_str(), Hex(kGold).c_str(), Hex(kGold).c_str());
    Append(svg,
           "    <path d=\"%s\" fill=\"url(#bolt)\" stroke=\"%s\" stroke-width=\"4\" "
           "stroke-linejoin=\"round\"/>\n",
           bolt.c_str(), Hex(kWhite).c_str());
    svg += "  </g>\n</svg>\n";
    return svg;
}

// Stops at the first failure and leaves the files already written in place. Each PNG is drawn
// afresh at its own size, not scaled down from a larger one.
bool WriteAppIcons(const std::filesystem::path& dir, const std::string& name, std::string& error) {
    for (int size : {48, 64, 128, 256, 512}) {
        std::string folder = std::to_string(size) + "x" + std::to_string(size);
        if (!WritePng(dir / folder / "apps" / (name + ".png"), DrawAppIcon(size), error)) return false;
    }
    std::filesystem::path svgFile = dir / "scalable" / "apps" / (name + ".svg");
    std::error_code ec;
    // The result is not looked at here: if the folder is missing, the stream below fails to open
    // and the check after close reports it.
    std::filesystem::create_directories(svgFile.parent_path(), ec);
    std::ofstream svg(svgFile, std::ios::binary | std::ios::trunc);
    svg << AppIconSvg();
    // Closing flushes the buffered text, so a late write error shows in the stream state only
    // after this. The check must stay behind it.
    svg.close();
    if (!svg) {
        error = "cannot write " + svgFile.string();
        return false;
    }
    return true;
}

}  // namespace spritegen
