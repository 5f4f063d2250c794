#pragma once
// The visible part of a filled picture (a gauge, a countdown ring) as triangles.
//
// Works in the picture rectangle's own frame: centred on (0, 0), unturned, before mirroring.
// The rectangle comes as a grid of break points (two per axis, or four when it is drawn
// nine-sliced) with their texture coordinates; the result keeps the texture mapping of the
// grid, clipped to the filled region. Radial sweeps measure their angle in the rectangle's
// normalised space, so a ring on a wide rectangle still fills evenly per quarter.
#include <vector>

#include "platform/MathTypes.h"
#include "platform/RenderItem.h"

namespace platform::ui::FillGeometry {

struct Vertex {
    Vec2 position;
    Vec2 uv;
};

struct Spec {
    FillMethod method = FillMethod::None;
    int origin = 0;
    float amount = 1;
    bool clockwise = true;
};

// Three vertices per triangle. xs/us and ys/vs pair break points with texture coordinates.
std::vector<Vertex> Triangles(const std::vector<float>& xs, const std::vector<float>& us,
                              const std::vector<float>& ys, const std::vector<float>& vs, Vec2 size,
                              const Spec& fill);

}  // namespace platform::ui::FillGeometry
