#pragma once
// Sprites: pictures loaded from the resource store by path without extension ("block/brick_1_1"
// is block/brick_1_1.png, or .svg), shared and cached by path, or made in code from pixels.
//
// A sprite's world size at scale 1 is its pixel size / pixelsPerUnit (100 by default). The pivot
// (0..1 per axis from the bottom-left, default the centre) is the point placed at its node's
// position. Borders (pixels: left, bottom, right, top) mark the corners that keep their size when
// the sprite is drawn sliced (9-slice) at another size.
//
// Per-picture settings can sit beside the picture in "<path>.sprite.json":
//   {"pixelsPerUnit": 100, "pivot": [0.5, 0.5], "border": [12, 12, 12, 12]}
//
// A PNG is measured from its header when loaded and decoded when something first asks for its
// pixels (the first draw): a headless run never decodes, and a scene's start-up decodes only
// what it shows.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MathTypes.h"

namespace platform {

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;  // pixels
    bool Empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

struct SpriteSettings {
    float pixelsPerUnit = 100.f;
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border{};
};

class Sprite {
public:
    struct Pixels;  // the decoded picture; backend side only

    // The sprite of a resource path, loaded on first use and kept. A path with no picture logs
    // one warning naming it and returns nullptr (and again nullptr on later calls, without a log).
    static std::shared_ptr<const Sprite> Load(std::string_view path);
    // A sprite from straight (not premultiplied) RGBA bytes, rows from the top, width*height*4
    // bytes. It is not cached; name is what the draw list reports as its path.
    static std::shared_ptr<const Sprite> FromPixels(std::string name, int width, int height,
                                                    const std::vector<uint8_t>& rgba,
                                                    SpriteSettings settings = {});
    // A 4 x 4 white square of one world unit: tinted, it draws plain rectangles (backdrops).
    static std::shared_ptr<const Sprite> White();
    // Forgets every loaded sprite (and every missing path). Sprites in use stay valid.
    static void ClearCache();

    Sprite(std::string path, int width, int height, SpriteSettings settings, std::shared_ptr<Pixels> pixels);
    ~Sprite();
    // A picture of a PNG file whose header gave its size, decoded on first use.
    static std::shared_ptr<const Sprite> Deferred(std::string path, std::string file, int width, int height,
                                                  SpriteSettings settings);

    const std::string& path() const { return m_path; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    float pixelsPerUnit() const { return m_settings.pixelsPerUnit; }
    Vec2 pivot() const { return m_settings.pivot; }
    const SpriteBorder& border() const { return m_settings.border; }
    // World size at scale 1.
    Vec2 size() const;
    // The decoded picture (decoded now if it was deferred); nullptr when it cannot be read.
    const Pixels* pixels() const;
    // Keeps the pixels alive while a backend holds a texture made from them.
    std::weak_ptr<const void> pixelsToken() const;

private:
    void Decode() const;

    std::string m_path;
    int m_width;
    int m_height;
    SpriteSettings m_settings;
    mutable std::shared_ptr<Pixels> m_pixels;
    mutable std::string m_deferredFile;  // the PNG still to decode; empty once done
};

}  // namespace platform
