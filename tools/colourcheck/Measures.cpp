/*
 * Reduces a picture to a mean colour and a lightness texture, then compares two such results. Look
 * must run first for each picture, with the same vision for both; FillDifference then reads the
 * fills and PatternDifference the textures. The `inside` mask decides which pixels count in each
 * step.
 */
#include "Measures.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace colourcheck {

// Works in two passes, because the local mean needs the lightness of neighbours further down. With
// no measured pixel it returns early, before any division by count, leaving the texture empty.
Seen Look(const PlayPicture& p, Vision vision) {
    Seen s;
    const int n = p.size * p.size;
    std::vector<double> lightness(static_cast<size_t>(n), 0.0);
    Rgb sum;
    int count = 0;
    for (int i = 0; i < n; ++i) {
        if (!p.inside[static_cast<size_t>(i)]) continue;
        const Rgb& c = p.srgb[static_cast<size_t>(i)];
        Rgb lin = SimulateLinear({ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)}, vision);
        sum.r += lin.r;
        sum.g += lin.g;
        sum.b += lin.b;
        lightness[static_cast<size_t>(i)] = LinearToLab(lin).L;
        ++count;
    }
    if (count == 0) return s;
    s.fill = LinearToLab({sum.r / count, sum.g / count, sum.b / count});
    // The texture is the lightness minus its local mean (a 9 x 9 window over the measured part):
    // the slow shading from the rim to the dark centre is the same on every colour, the strokes
    // of the pattern are what is left.
    constexpr int kWindow = 4;
    // Pixels outside the mask keep 0 and do not enter the contrast.
    s.texture.assign(static_cast<size_t>(n), 0.0);
    double var = 0;
    for (int y = 0; y < p.size; ++y)
        for (int x = 0; x < p.size; ++x) {
            if (!p.In(x, y)) continue;
            double local = 0;
            int m = 0;
            for (int wy = std::max(0, y - kWindow); wy <= std::min(p.size - 1, y + kWindow); ++wy)
                for (int wx = std::max(0, x - kWindow); wx <= std::min(p.size - 1, x + kWindow); ++wx)
                    if (p.In(wx, wy)) {
                        local += lightness[static_cast<size_t>(wy * p.size + wx)];
                        ++m;
                    }
            // m is at least 1, since the window contains the pixel itself. At a border the mean
            // covers just the measured neighbours.
            const double t = lightness[static_cast<size_t>(y * p.size + x)] - local / m;
            s.texture[static_cast<size_t>(y * p.size + x)] = t;
            var += t * t;
        }
    s.contrast = std::sqrt(var / count);
    return s;
}

double FillDifference(const Seen& a, const Seen& b) {
    return DeltaE2000(a.fill, b.fill);
}

// One mask serves both textures, so a and b must come from pictures with the size and measured
// part of `shape`. With dx = 3, pixel (10, 10) of a meets (13, 10) of b.
double PatternDifference(const Seen& a, const Seen& b, const PlayPicture& shape) {
    constexpr int kShift = 8;
    const int size = shape.size;
    double best = std::numeric_limits<double>::max();
    for (int dy = -kShift; dy <= kShift; ++dy)
        for (int dx = -kShift; dx <= kShift; ++dx) {
            double sum = 0;
            int n = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const int x2 = x + dx, y2 = y + dy;
                    if (x2 < 0 || y2 < 0 || x2 >= size || y2 >= size) continue;
                    if (!shape.In(x, y) || !shape.In(x2, y2)) continue;
                    const double d = a.texture[static_cast<size_t>(y * size + x)] -
                                     b.texture[static_cast<size_t>(y2 * size + x2)];
                    sum += d * d;
                    ++n;
                }
            // Shifts that leave too little overlap say nothing.
            if (n < 200) continue;
            // The mean over n keeps shifts with different overlaps comparable.
            best = std::min(best, std::sqrt(sum / n));
        }
    return best;
}

}  // namespace colourcheck
