#include "PlaySize.h"

#include <cmath>
#include <optional>

#include "../spritegen/Drawers.h"
#include "../spritegen/GameData.h"
#include "../spritegen/Image.h"
#include "../spritegen/Palette.h"

namespace colourcheck {
namespace {

std::optional<spritegen::GameData>& Data() {
    static std::optional<spritegen::GameData> data;
    return data;
}

constexpr int kSource = 128;  // the cell pictures' resolution
// The hit-point number's box in the middle of a brick, as a share of the cell (two digits of
// the round's number font).
constexpr float kNumberWidth = 0.5f, kNumberHeight = 0.42f;

// Averages the picture (over the night backdrop) down to the play size: every screen pixel takes
// the mean of the source pixels whose centres fall in it, as a filtered down-scale does.
PlayPicture Downsample(const spritegen::Image& img, auto&& inside) {
    const spritegen::Color back = spritegen::palette::kNight;
    PlayPicture out;
    out.srgb.resize(kPlaySize * kPlaySize);
    out.inside.resize(kPlaySize * kPlaySize);
    const float k = static_cast<float>(kSource) / kPlaySize;
    for (int y = 0; y < kPlaySize; ++y)
        for (int x = 0; x < kPlaySize; ++x) {
            Rgb sum;
            int n = 0;
            for (int sy = static_cast<int>(std::ceil(y * k - 0.5f)); sy < (y + 1) * k - 0.5f; ++sy)
                for (int sx = static_cast<int>(std::ceil(x * k - 0.5f)); sx < (x + 1) * k - 0.5f; ++sx) {
                    const spritegen::Pixel& p = img.At(sx, sy);
                    sum.r += p.r + back.r * (1 - p.a);
                    sum.g += p.g + back.g * (1 - p.a);
                    sum.b += p.b + back.b * (1 - p.a);
                    ++n;
                }
            out.srgb[static_cast<size_t>(y * kPlaySize + x)] = {sum.r / n, sum.g / n, sum.b / n};
            out.inside[static_cast<size_t>(y * kPlaySize + x)] = inside((x + 0.5f) * k, (y + 0.5f) * k, k);
        }
    return out;
}

}  // namespace

bool LoadArt(const char* resourceRoot, const char* manifest) {
    Data() = spritegen::LoadGameData(resourceRoot, manifest);
    return true;
}

PlayPicture Brick(int shape, int color) {
    spritegen::Image img(kSource, kSource);
    spritegen::draw::Brick(img, *Data(), shape, color);
    const float u = kSource / 128.0f, c = kSource * 0.5f;
    // Inside the inner rim line (drawn at 14 px), which every colour shares.
    spritegen::Shape face = spritegen::draw::BrickOutline(*Data(), shape, kSource, 17 * u);
    return Downsample(img, [&](float x, float y, float k) {
        const bool number = std::abs(x - c) < kSource * kNumberWidth * 0.5f &&
                            std::abs(y - c) < kSource * kNumberHeight * 0.5f;
        return face(x, y) < -k * 0.5f && !number;
    });
}

PlayPicture Gate(int gate, bool enter) {
    spritegen::Image img(kSource, kSource);
    spritegen::draw::Buff(img, 14 + gate * 2 + (enter ? 0 : 1));
    const float c = kSource * 0.5f, r = kSource * 0.36f;
    return Downsample(img, [&](float x, float y, float) { return std::hypot(x - c, y - c) < r; });
}

}  // namespace colourcheck
