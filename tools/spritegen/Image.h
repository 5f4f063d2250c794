#pragma once
// A floating-point RGBA picture with premultiplied alpha: the surface every drawer paints on.
// Premultiplied storage keeps blurs (glow) and additive light free of dark fringes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace spritegen {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;  // straight (not premultiplied) alpha, 0..1

    static Color Hex(uint32_t rgb, float alpha = 1.0f);
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color Scaled(float k) const { return {r * k, g * k, b * k, a}; }
    // Blend towards white (t > 0) or black (t < 0).
    Color Lighter(float t) const;
};

Color Mix(const Color& a, const Color& b, float t);

struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

class Image {
public:
    Image() = default;
    Image(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Empty() const { return m_width == 0 || m_height == 0; }

    Pixel& At(int x, int y) { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    const Pixel& At(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }

    // Source-over with a straight-alpha colour scaled by coverage.
    void BlendOver(int x, int y, const Color& c, float coverage);
    // Additive light: colour times strength added, alpha grows towards opaque.
    void BlendAdd(int x, int y, const Color& c, float strength);

    void Fill(const Color& c);
    // Draws another picture over this one at (dx, dy); `additive` adds its light instead.
    void Composite(const Image& src, int dx, int dy, bool additive = false, float opacity = 1.0f);
    // Draws another picture scaled into the rectangle (x, y, w, h) with bilinear sampling.
    void CompositeScaled(const Image& src, float x, float y, float w, float h, float opacity = 1.0f);
    // Approximate Gaussian blur of the given radius (three box passes).
    void Blur(float radius);
    // Multiplies every pixel (premultiplied) by k: fades the whole picture.
    void Fade(float k);

    // 8-bit straight-alpha RGBA, row by row.
    std::vector<uint8_t> ToRgba8() const;
    // The largest alpha of any pixel (0..1).
    float MaxAlpha() const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

}  // namespace spritegen
