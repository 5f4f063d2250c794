/*
 * Paints shapes by turning their signed distance at each pixel centre into coverage and blending a
 * colour with it. The fills share one loop that walks the shape's bounds; strokes are fills of an
 * outline shape. Halos and shadows are drawn into a padded temporary layer, blurred there and then
 * blended onto the picture. Calls build up in order, so what should lie underneath has to be
 * painted first.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace spritegen {
namespace {

// Coverage falls from 1 to 0 as the distance goes from -0.5 to 0.5, so an edge through a pixel
// centre gives one half. Only the bounds, widened by grow and one pixel, are visited: a shape
// whose bounds are too tight is cut off.
template <typename F>
void ForCoverage(Image& img, const Shape& s, float grow, F&& fn) {
    int x0 = std::max(0, static_cast<int>(std::floor(s.bounds.x0 - grow - 1)));
    int y0 = std::max(0, static_cast<int>(std::floor(s.bounds.y0 - grow - 1)));
    int x1 = std::min(img.Width(), static_cast<int>(std::ceil(s.bounds.x1 + grow + 1)));
    int y1 = std::min(img.Height(), static_cast<int>(std::ceil(s.bounds.y1 + grow + 1)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float cov = std::clamp(0.5f - s(px, py), 0.0f, 1.0f);
            if (cov > 0) fn(x, y, px, py, cov);
        }
    }
}

}  // namespace

Paint Flat(Color c) {
    return [c](float, float) { return c; };
}

Paint Linear(Vec p0, Color c0, Vec p1, Color c1) {
    Vec d = p1 - p0;
    float len2 = d.x * d.x + d.y * d.y;
    return [=](float x, float y) {
        // Equal end points leave no direction, so the paint is then c0 everywhere.
        float t = len2 > 0 ? ((x - p0.x) * d.x + (y - p0.y) * d.y) / len2 : 0.0f;
        return Mix(c0, c1, std::clamp(t, 0.0f, 1.0f));
    };
}

Paint Radial(Vec c, float r, Color inner, Color outer) {
    return [=](float x, float y) {
        float t = std::hypot(x - c.x, y - c.y) / r;
        return Mix(inner, outer, std::clamp(t, 0.0f, 1.0f));
    };
}

void Fill(Image& img, const Shape& s, const Paint& paint) {
    ForCoverage(img, s, 0, [&](int x, int y, float px, float py, float cov) {
        img.BlendOver(x, y, paint(px, py), cov);
    });
}

void Fill(Image& img, const Shape& s, Color c) {
    ForCoverage(img, s, 0, [&](int x, int y, float, float, float cov) { img.BlendOver(x, y, c, cov); });
}

void FillAdd(Image& img, const Shape& s, Color c, float strength) {
    ForCoverage(img, s, 0,
                [&](int x, int y, float, float, float cov) { img.BlendAdd(x, y, c, cov * strength); });
}

void Stroke(Image& img, const Shape& s, float width, Color c) {
    Fill(img, Outline(s, width), c);
}

void Glow(Image& img, const Shape& s, Color c, float radius, float strength) {
    // Paint the shape into a layer covering its bounds plus the halo, blur it, add it.
    int pad = static_cast<int>(std::ceil(radius * 1.6f)) + 2;
    int x0 = static_cast<int>(std::floor(s.bounds.x0)) - pad,
        y0 = static_cast<int>(std::floor(s.bounds.y0)) - pad;
    int x1 = static_cast<int>(std::ceil(s.bounds.x1)) + pad,
        y1 = static_cast<int>(std::ceil(s.bounds.y1)) + pad;
    // Parts further than pad outside the picture cannot throw light into it, so the layer stops
    // there.
    x0 = std::max(x0, -pad);
    y0 = std::max(y0, -pad);
    x1 = std::min(x1, img.Width() + pad);
    y1 = std::min(y1, img.Height() + pad);
    if (x1 <= x0 || y1 <= y0) return;
    Image layer(x1 - x0, y1 - y0);
    Fill(layer, Translated(s, {static_cast<float>(-x0), static_cast<float>(-y0)}), c.WithAlpha(1));
    layer.Blur(radius);
    for (int y = 0; y < layer.Height(); ++y) {
        for (int x = 0; x < layer.Width(); ++x) {
            const Pixel& p = layer.At(x, y);
            if (p.a <= 0) continue;
            // The layer was filled at full alpha and serves only as a mask; the colour's own alpha
            // enters once, here.
            img.BlendAdd(x + x0, y + y0, {c.r, c.g, c.b, 1}, p.a * c.a * strength);
        }
    }
}

void NeonStroke(Image& img, const Shape& s, float width, Color c, float glowRadius, float glow) {
    Shape line = Outline(s, width);
    if (glow > 0) Glow(img, line, c, glowRadius, glow);
    Fill(img, line, c);
    // The core is 0.35 of the width but at least one pixel: 4 gives 1.4, while 2 would give 0.7
    // and is raised to 1.
    Fill(img, Outline(s, std::max(1.0f, width * 0.35f)), c.Lighter(0.65f).WithAlpha(c.a * 0.9f));
}

void NeonFill(Image& img, const Shape& s, Color c, float glowRadius, float glow) {
    if (glow > 0) Glow(img, s, c, glowRadius, glow);
    Fill(img, s, c);
}

void Shadow(Image& img, const Shape& s, float radius, float opacity, Vec offset) {
    // The blur reaches about 1.5 times the radius, so this margin holds the whole spread: radius
    // 10 spreads 3 * 5 = 15 pixels and gets 18.
    int pad = static_cast<int>(std::ceil(radius * 1.6f)) + 2;
    Image layer(img.Width() + 2 * pad, img.Height() + 2 * pad);
    Fill(layer, Translated(s, {offset.x + pad, offset.y + pad}), Color{0, 0, 0, 1});
    layer.Blur(radius);
    for (int y = 0; y < img.Height(); ++y) {
        for (int x = 0; x < img.Width(); ++x) {
            float a = layer.At(x + pad, y + pad).a * opacity;
            if (a > 0) img.BlendOver(x, y, {0.0f, 0.0f, 0.02f, 1}, a);
        }
    }
}

void Mask(Image& img, const Shape& s) {
    // The whole picture is visited, not just the bounds, because pixels outside the shape must be
    // cleared.
    for (int y = 0; y < img.Height(); ++y) {
        for (int x = 0; x < img.Width(); ++x) {
            float cov = std::clamp(0.5f - s(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
            Pixel& p = img.At(x, y);
            p = {p.r * cov, p.g * cov, p.b * cov, p.a * cov};
        }
    }
}

}  // namespace spritegen
