/*
 * Supplies a sprite and a tint for each element of the developer scene. Each lookup first asks the
 * resources for a generated picture, which is shown untinted; if there is none, a white shape is
 * computed from a distance function and coloured through the tint. Drawn shapes are kept in
 * function-local statics, so each is computed once, on first need, and shared afterwards. The
 * backdrop alone has no drawn substitute.
 */
#include "DemoArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/Resources.h"

namespace app::DemoArt {
namespace {
using platform::Color;
using platform::Sprite;

// Neon colours of the drawn bricks, one per brick colour.
constexpr Color kPalette[kBrickColours] = {
    Color::Hex(0x3FA9FF), Color::Hex(0xFF4F6D), Color::Hex(0x7CFF4F),
    Color::Hex(0xFFC93F), Color::Hex(0xB36BFF), Color::Hex(0x3FFFE0),
    Color::Hex(0xFF8A3F), Color::Hex(0xFF5FD2), Color::Hex(0xE8E8FF),
};

std::shared_ptr<const Sprite> Generated(const std::string& path) {
    // Asked first so that a picture the build did not make is no warning: the shape stands in.
    if (!platform::Resources::Find(path, {".png", ".svg"})) return nullptr;
    return Sprite::Load(path);
}

// A white picture of size w x h from a coverage function over pixel centres (0..1 alpha).
std::shared_ptr<const Sprite> Draw(const char* name, int w, int h, float pixelsPerUnit,
                                   const std::function<float(float, float)>& alpha) {
    // Four bytes per pixel, all 255 at first, so colour is white everywhere and the loop writes
    // only the alpha byte, at offset 3. An alpha of 0.5 becomes lround(127.5) = 128.
    std::vector<uint8_t> px(static_cast<size_t>(w * h * 4), 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[static_cast<size_t>((y * w + x) * 4 + 3)] =
                static_cast<uint8_t>(std::lround(platform::Clamp01(alpha(x + 0.5f, y + 0.5f)) * 255));
    platform::SpriteSettings s;
    s.pixelsPerUnit = pixelsPerUnit;
    return Sprite::FromPixels(name, w, h, px, s);
}

// Distance from a point to a rounded rectangle centred at the origin (negative inside).
float RoundedBox(float x, float y, float halfW, float halfH, float radius) {
    // Measures from the box shrunk by the radius. With half sizes 31 and radius 9, the centre
    // gives -22 on both axes and a result of -31; the edge point (31, 0) gives 9 - 9 = 0; the
    // square corner (31, 31) gives about 12.7 - 9 = 3.7, so it is cut off.
    float qx = std::fabs(x) - (halfW - radius), qy = std::fabs(y) - (halfH - radius);
    float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

std::shared_ptr<const Sprite> DrawnBrick() {
    static auto sprite = Draw("demo/brick", 64, 64, 100, [](float x, float y) {
        float d = RoundedBox(x - 32, y - 32, 31, 31, 9);
        // Coverage falls from 1 to 0 between half a pixel inside and half a pixel outside the
        // edge, which smooths the outline.
        float body = platform::Clamp01(0.5f - d);
        // Full strength 3 pixels inside the edge, fading to nothing at 1 and at 5 pixels. The body
        // is only 55% opaque, so this line stands out.
        float rim = platform::Clamp01(1.f - std::fabs(d + 3.f) / 2.f);  // a bright edge inside
        return std::max(body * 0.55f, rim);
    });
    return sprite;
}

// The glow is the share of the radius given to the halo. Size 24 with glow 0.4 has radius 12: a
// solid core of 7.2 pixels and a halo over the remaining 4.8. Nothing is cached here; callers keep
// the result.
std::shared_ptr<const Sprite> DrawnDisc(const char* name, int size, float glow) {
    return Draw(name, size, size, 100, [size, glow](float x, float y) {
        float r = size * 0.5f;
        float d = std::hypot(x - r, y - r) - r * (1.f - glow);
        float core = platform::Clamp01(0.5f - d);
        // A glow of 0 must skip the halo, as the division would be by zero.
        float halo = glow > 0 ? platform::Clamp01(1.f - d / (r * glow)) * 0.35f : 0.f;
        return std::max(core, halo);
    });
}

std::shared_ptr<const Sprite> DrawnBar(const char* name, bool vertical) {
    int w = vertical ? 16 : 64, h = vertical ? 64 : 16;
    return Draw(name, w, h, 100, [vertical](float x, float y) {
        float across = vertical ? x : y;  // 0 .. 16
        float d = std::fabs(across - 8.f);
        // The middle 4 pixels are solid. Beyond them the alpha starts at 0.5 and fades evenly to 0
        // at the border: 5 pixels from the centre it is 0.25.
        return d < 2.f ? 1.f : platform::Clamp01(1.f - (d - 2.f) / 6.f) * 0.5f;
    });
}

// The draw argument is a plain function pointer, so the lambdas passed in cannot capture anything.
// It is called only when the picture is missing.
Look Pick(const std::string& path, std::shared_ptr<const Sprite> (*draw)(), Color tint) {
    if (auto sprite = Generated(path)) return {sprite, Color::White()};
    return {draw(), tint};
}

}  // namespace

Look Brick(int colour) {
    // Out-of-range colours take the nearest end, -3 becoming 0 and 12 becoming 8, which keeps the
    // palette index valid.
    colour = std::clamp(colour, 0, kBrickColours - 1);
    // block/brick_{colour + 1}_{shape + 1}; the square is shape 0.
    if (auto sprite = Generated("block/brick_" + std::to_string(colour + 1) + "_1"))
        return {sprite, Color::White()};
    return {DrawnBrick(), kPalette[colour]};
}

Look Ball() {
    return Pick(
        "balls/ball_00",
        [] {
            // Without a glow the disc fills the whole 48-pixel picture, so the visible ball is as
            // large as the size its renderer is given.
            static auto s = DrawnDisc("demo/ball", 48, 0.f);
            return s;
        },
        Color::White());
}

Look SideWall() {
    return Pick(
        "field/wall_side",
        [] {
            static auto s = DrawnBar("demo/wall_side", true);
            return s;
        },
        Color::Hex(0x9A6BFF));
}

Look TopWall() {
    return Pick(
        "field/wall_top",
        [] {
            static auto s = DrawnBar("demo/wall_top", false);
            return s;
        },
        Color::Hex(0x9A6BFF));
}

Look Floor() {
    return Pick(
        "field/floor_line",
        [] {
            static auto s = DrawnBar("demo/floor", false);
            return s;
        },
        Color::Hex(0xFF3FD0));
}

Look AimDot() {
    return Pick(
        "guide/aim_dot",
        [] {
            static auto s = DrawnDisc("demo/aim_dot", 24, 0.4f);
            return s;
        },
        Color::White());
}

Look LaunchMarker() {
    return Pick(
        "guide/launch_marker",
        [] {
            static auto s = DrawnDisc("demo/launch", 64, 0.6f);
            return s;
        },
        Color::Hex(0x3FFFE0, false));
}

std::shared_ptr<const Sprite> Backdrop() {
    return Generated("field/bg_field");
}

}  // namespace app::DemoArt
