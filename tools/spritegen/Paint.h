#pragma once
// Painting shapes on pictures: filled, stroked and glowing, with flat colours or gradients.
// Every edge is anti-aliased from the shape's distance field (one pixel of soft coverage).
#include <functional>

#include "Image.h"
#include "Shape.h"

namespace spritegen {

using Paint = std::function<Color(float x, float y)>;

Paint Flat(Color c);
Paint Linear(Vec p0, Color c0, Vec p1, Color c1);
Paint Radial(Vec c, float r, Color inner, Color outer);

// Source-over fill of the shape's inside.
void Fill(Image& img, const Shape& s, const Paint& paint);
void Fill(Image& img, const Shape& s, Color c);
// Additive light inside the shape (for hot cores and highlights).
void FillAdd(Image& img, const Shape& s, Color c, float strength = 1.0f);
// A line along the shape's edge.
void Stroke(Image& img, const Shape& s, float width, Color c);
// Neon light: a soft halo of `radius` pixels around the shape, added to the picture.
void Glow(Image& img, const Shape& s, Color c, float radius, float strength = 1.0f);
// Neon tube: halo plus a coloured line plus a thin whitish core along the shape's edge.
void NeonStroke(Image& img, const Shape& s, float width, Color c, float glowRadius = 10.0f,
                float glow = 1.0f);
// Neon fill: halo around a filled shape, the shape in its colour and a paler core.
void NeonFill(Image& img, const Shape& s, Color c, float glowRadius = 10.0f, float glow = 1.0f);
// Soft drop shadow under a shape.
void Shadow(Image& img, const Shape& s, float radius, float opacity, Vec offset = {0, 4});

// Keeps only what lies inside the shape (alpha times coverage).
void Mask(Image& img, const Shape& s);

}  // namespace spritegen
