/*
 * Holds the pixel arithmetic of the drawing surface. Colours come in with straight alpha and are
 * multiplied by it as they are blended; from then on pixels stay premultiplied, so blending,
 * blurring, fading and scaling are plain weighted sums. ToRgba8 divides the alpha out again.
 * Colour channels may rise above 1 while light is added up, and are cut to the byte range at that
 * last step.
 */
#include "Image.h"

#include <algorithm>
#include <cmath>

namespace spritegen {

Color Color::Hex(uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

Color Color::Lighter(float t) const {
    if (t >= 0) return {r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a};
    return {r * (1 + t), g * (1 + t), b * (1 + t), a};
}

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Image::Image(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height) {}

// Pixels off the picture are skipped, so callers may pass any coordinates. The colour is
// multiplied by a here because the stored pixel is premultiplied: half-covered white over opaque
// black gives 0.5 in each channel and alpha 1.
void Image::BlendOver(int x, int y, const Color& c, float coverage) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (a <= 0) return;
    Pixel& p = At(x, y);
    p.r = c.r * a + p.r * (1 - a);
    p.g = c.g * a + p.g * (1 - a);
    p.b = c.b * a + p.b * (1 - a);
    p.a = a + p.a * (1 - a);
}

// Only alpha is capped. Two adds of 0.7 leave 1.4 in a channel, and that surplus still counts in
// later blends.
void Image::BlendAdd(int x, int y, const Color& c, float strength) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    float s = c.a * strength;
    if (s <= 0) return;
    Pixel& p = At(x, y);
    p.r += c.r * s;
    p.g += c.g * s;
    p.b += c.b * s;
    p.a = std::min(1.0f, p.a + s);
}

void Image::Fill(const Color& c) {
    for (auto& p : m_pixels) p = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

void Image::Composite(const Image& src, int dx, int dy, bool additive, float opacity) {
    for (int y = 0; y < src.m_height; ++y) {
        int ty = y + dy;
        if (ty < 0 || ty >= m_height) continue;
        for (int x = 0; x < src.m_width; ++x) {
            int tx = x + dx;
            if (tx < 0 || tx >= m_width) continue;
            const Pixel& s = src.At(x, y);
            Pixel& d = At(tx, ty);
            if (additive) {
                d.r += s.r * opacity;
                d.g += s.g * opacity;
                d.b += s.b * opacity;
                d.a = std::min(1.0f, d.a + s.a * opacity);
            } else {
                // The source colour already carries its own alpha, so it is scaled by opacity
                // alone; multiplying by a would darken soft edges.
                float a = s.a * opacity;
                d.r = s.r * opacity + d.r * (1 - a);
                d.g = s.g * opacity + d.g * (1 - a);
                d.b = s.b * opacity + d.b * (1 - a);
                d.a = a + d.a * (1 - a);
            }
        }
    }
}

// The tap count per axis is the shrink factor in width, rounded up and held to 1..4: a 200 pixel
// source drawn 80 wide gives ceil(2.5) = 3, so 9 samples per target pixel.
void Image::CompositeScaled(const Image& src, float x0, float y0, float w, float h, float opacity) {
    if (src.Empty() || w <= 0 || h <= 0) return;
    // Shrinking a lot would alias with plain bilinear taps: average a few taps per pixel then.
    int taps = std::clamp(static_cast<int>(std::ceil(src.m_width / w)), 1, 4);
    int xa = std::max(0, static_cast<int>(std::floor(x0))),
        xb = std::min(m_width, static_cast<int>(std::ceil(x0 + w)));
    int ya = std::max(0, static_cast<int>(std::floor(y0))),
        yb = std::min(m_height, static_cast<int>(std::ceil(y0 + h)));
    auto sample = [&](float u, float v) {
        // Texel centres sit at half positions, hence the shift: with a source 4 wide, u = 0.5
        // gives fx = 1.5, an even split between columns 1 and 2.
        float fx = u * src.m_width - 0.5f, fy = v * src.m_height - 0.5f;
        int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
        float tx = fx - ix, ty = fy - iy;
        Pixel out;
        for (int j = 0; j < 2; ++j) {
            for (int i = 0; i < 2; ++i) {
                int sx = ix + i, sy = iy + j;
                if (sx < 0 || sy < 0 || sx >= src.m_width || sy >= src.m_height) continue;
                float wgt = (i ? tx : 1 - tx) * (j ? ty : 1 - ty);
                const Pixel& p = src.At(sx, sy);
                out.r += p.r * wgt;
                out.g += p.g * wgt;
                out.b += p.b * wgt;
                out.a += p.a * wgt;
            }
        }
        return out;
    };
    for (int y = ya; y < yb; ++y) {
        for (int x = xa; x < xb; ++x) {
            Pixel acc;
            for (int j = 0; j < taps; ++j) {
                for (int i = 0; i < taps; ++i) {
                    float u = (x + (i + 0.5f) / taps - x0) / w, v = (y + (j + 0.5f) / taps - y0) / h;
                    if (u < 0 || v < 0 || u > 1 || v > 1) continue;
                    Pixel p = sample(u, v);
                    acc.r += p.r;
                    acc.g += p.g;
                    acc.b += p.b;
                    acc.a += p.a;
                }
            }
            // Skipped taps stay in the divisor, so target pixels only partly inside the rectangle
            // get less.
            float n = static_cast<float>(taps * taps);
            float a = acc.a / n * opacity;
            Pixel& d = At(x, y);
            d.r = acc.r / n * opacity + d.r * (1 - a);
            d.g = acc.g / n * opacity + d.g * (1 - a);
            d.b = acc.b / n * opacity + d.b * (1 - a);
            d.a = a + d.a * (1 - a);
        }
    }
}

namespace {
// One box pass of half-width r along rows (stride 1) or columns, with zero outside the picture.
void BoxPass(std::vector<Pixel>& data, int w, int h, int r, bool horizontal) {
    if (r <= 0) return;
    int len = horizontal ? w : h, lines = horizontal ? h : w;
    // Each row or column is copied out first, since data is overwritten while the sliding window
    // still needs the old values.
    std::vector<Pixel> line(len);
    float inv = 1.0f / (2 * r + 1);
    for (int l = 0; l < lines; ++l) {
        auto idx = [&](int i) {
            return horizontal ? static_cast<size_t>(l) * w + i : static_cast<size_t>(i) * w + l;
        };
        for (int i = 0; i < len; ++i) line[i] = data[idx(i)];
        Pixel sum;
        for (int i = 0; i <= std::min(r, len - 1); ++i) {
            sum.r += line[i].r;
            sum.g += line[i].g;
            sum.b += line[i].b;
            sum.a += line[i].a;
        }
        // The window moves by one add and one subtract, so the cost does not grow with r. With r =
        // 1, pixel 0 gets (line[0] + line[1]) / 3, then line[2] enters for pixel 1 and nothing
        // leaves.
        for (int i = 0; i < len; ++i) {
            data[idx(i)] = {sum.r * inv, sum.g * inv, sum.b * inv, sum.a * inv};
            int add = i + r + 1, sub = i - r;
            if (add < len) {
                sum.r += line[add].r;
                sum.g += line[add].g;
                sum.b += line[add].b;
                sum.a += line[add].a;
            }
            if (sub >= 0) {
                sum.r -= line[sub].r;
                sum.g -= line[sub].g;
                sum.b -= line[sub].b;
                sum.a -= line[sub].a;
            }
        }
    }
}
}  // namespace

void Image::Blur(float radius) {
    if (radius < 0.5f || Empty()) return;
    // Three box passes approximate a Gaussian with sigma = radius / 2.
    float sigma = radius * 0.5f;
    // A box 2r + 1 wide has variance ((2r + 1)^2 - 1) / 12, and three passes should add up to
    // sigma squared; solved for r this is the formula. Radius 10 gives sigma 5 and r = 4.52,
    // rounded to 5.
    int r = std::max(1, static_cast<int>(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) * 0.5f)));
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(m_pixels, m_width, m_height, r, true);
        BoxPass(m_pixels, m_width, m_height, r, false);
    }
}

void Image::Fade(float k) {
    for (auto& p : m_pixels) p = {p.r * k, p.g * k, p.b * k, p.a * k};
}

std::vector<uint8_t> Image::ToRgba8() const {
    std::vector<uint8_t> out(m_pixels.size() * 4);
    for (size_t i = 0; i < m_pixels.size(); ++i) {
        const Pixel& p = m_pixels[i];
        float a = std::clamp(p.a, 0.0f, 1.0f);
        // Nearly transparent pixels become black instead of being divided by almost nothing.
        // Otherwise r = 0.25 at a = 0.5 comes back as 0.5, stored as 128.
        float inv = a > 1e-5f ? 1.0f / a : 0.0f;
        auto q = [](float v) {
            return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        };
        out[i * 4 + 0] = q(p.r * inv);
        out[i * 4 + 1] = q(p.g * inv);
        out[i * 4 + 2] = q(p.b * inv);
        out[i * 4 + 3] = q(a);
    }
    return out;
}

float Image::MaxAlpha() const {
    float m = 0;
    for (const auto& p : m_pixels) m = std::max(m, p.a);
    return m;
}

}  // namespace spritegen
