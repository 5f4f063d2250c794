/*
 * Turns a resource path into a shared sprite and owns the step from picture file to RGBA surface.
 * Load looks in the path cache first, then either measures a PNG from its header and hands it to
 * Deferred, or decodes the picture at once. A deferred sprite carries its file name until pixels()
 * or pixelsToken() triggers Decode, which fills the mutable members behind the const interface.
 * FromPixels and White build sprites from bytes and bypass the cache.
 */
#include "platform/Sprite.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SdlSurface.h"

namespace platform {
namespace {

// A null value is a valid entry: it records a path that gave no sprite. std::less<> lets find()
// take a string_view without building a string.
std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> cache;
    return cache;
}

// Width and height from a PNG's signature and header chunk; nullopt for anything else.
std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file) {
    // nullopt is not an error here: Load then tries a full decode instead.
    if (file.extension() != ".png") return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The header chunk comes first in a PNG: 8 signature bytes, 4 length bytes, the type at 12,
    // then width at 16 and height at 20, which makes the 24 bytes read.
    if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return std::nullopt;
    // PNG numbers are big-endian: bytes 00 00 01 2C give 256 + 44 = 300. The top byte is widened
    // to 64 bits first, so a value of 0x80 or more there stays positive and fails the upper limit
    // below.
    auto big = [&](int at) {
        return static_cast<int64_t>(head[at]) << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
    };
    const int64_t w = big(16), h = big(20);
    if (w <= 0 || h <= 0 || w > 1 << 16 || h > 1 << 16) return std::nullopt;
    return std::pair{static_cast<int>(w), static_cast<int>(h)};
}

// Needs exactly count numbers. On false, out may be partly written, so callers use it only after
// true.
bool ReadNumbers(const nlohmann::json& j, size_t count, float* out) {
    if (!j.is_array() || j.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

// Settings from "<path>.sprite.json" when it exists; defaults otherwise. A bad file is reported
// with its name and what is wrong, and the defaults are kept for what could not be read.
SpriteSettings LoadSettings(std::string_view path) {
    SpriteSettings s;
    auto file = Resources::Find(std::string(path) + ".sprite", {".json"});
    if (!file) return s;
    auto text = DataFolder::ReadFile(*file);
    // With exceptions off, bad text gives a discarded value. An unreadable file becomes empty
    // text, which is not JSON either, so it ends in the same error.
    nlohmann::json j = nlohmann::json::parse(text ? *text : std::string(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("Sprite settings " + file->string() + ": not a JSON object");
        return s;
    }
    if (j.contains("pixelsPerUnit")) {
        const auto& v = j["pixelsPerUnit"];
        // Zero must not get through, because size() divides by this value.
        if (v.is_number() && v.get<float>() > 0)
            s.pixelsPerUnit = v.get<float>();
        else
            Log::Error("Sprite settings " + file->string() + ": pixelsPerUnit must be a positive number");
    }
    if (j.contains("pivot")) {
        float p[2];
        if (ReadNumbers(j["pivot"], 2, p))
            s.pivot = {p[0], p[1]};
        else
            Log::Error("Sprite settings " + file->string() + ": pivot must be [x, y]");
    }
    if (j.contains("border")) {
        float b[4];
        // The length check runs first, so b is not read unless all four numbers were filled in.
        if (ReadNumbers(j["border"], 4, b) && b[0] >= 0 && b[1] >= 0 && b[2] >= 0 && b[3] >= 0)
            s.border = {b[0], b[1], b[2], b[3]};
        else
            Log::Error("Sprite settings " + file->string() +
                       ": border must be [left, bottom, right, top] >= 0");
    }
    return s;
}

}  // namespace

// Returns a separate converted copy; the source still belongs to the caller, who frees it. Null
// passes through, so a failed IMG_Load can be handed straight in.
SurfacePtr ToRgbaSurface(SDL_Surface* source) {
    if (!source) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    if (!converted) {
        Log::Error(std::string("Picture conversion failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_BLEND);
    return SurfacePtr(converted);
}

Sprite::Sprite(std::string path, int width, int height, SpriteSettings settings,
               std::shared_ptr<Pixels> pixels)
    : m_path(std::move(path)),
      m_width(width),
      m_height(height),
      m_settings(settings),
      m_pixels(std::move(pixels)) {}

Sprite::~Sprite() = default;

// A 200 x 50 picture at 100 pixels per unit measures 2 x 0.5 world units.
Vec2 Sprite::size() const {
    return {static_cast<float>(m_width) / m_settings.pixelsPerUnit,
            static_cast<float>(m_height) / m_settings.pixelsPerUnit};
}

std::shared_ptr<const Sprite> Sprite::Deferred(std::string path, std::string file, int width, int height,
                                               SpriteSettings settings) {
    // Pixels start out null; the non-empty file name set next is what marks the sprite as still to
    // decode.
    auto sprite = std::make_shared<Sprite>(std::move(path), width, height, settings, nullptr);
    sprite->m_deferredFile = std::move(file);
    return sprite;
}

void Sprite::Decode() const {
    // The name is taken out before decoding, so a failed picture is tried and logged once, not on
    // every draw. The explicit clear matters because a moved-from string has no guaranteed
    // content.
    const std::string file = std::move(m_deferredFile);
    m_deferredFile.clear();
    SDL_Surface* raw = IMG_Load(file.c_str());
    SurfacePtr rgba = ToRgbaSurface(raw);
    if (raw) SDL_FreeSurface(raw);
    if (!rgba) {
        Log::Error("Sprite " + file + " could not be read: " + IMG_GetError());
        return;
    }
    // A mismatch is only reported: the sprite keeps the header's size, since layout may already
    // have used it, and the decoded surface is still stored.
    if (rgba->w != m_width || rgba->h != m_height)
        Log::Error("Sprite " + file + " decodes to " + std::to_string(rgba->w) + " x " +
                   std::to_string(rgba->h) + ", its header said " + std::to_string(m_width) + " x " +
                   std::to_string(m_height));
    auto pixels = std::make_shared<Pixels>();
    pixels->surface = std::move(rgba);
    m_pixels = std::move(pixels);
}

const Sprite::Pixels* Sprite::pixels() const {
    if (!m_deferredFile.empty()) Decode();
    return m_pixels.get();
}

std::weak_ptr<const void> Sprite::pixelsToken() const {
    // Decoding first makes the token track the real pixels; taken earlier, it would be empty and
    // look expired.
    if (!m_deferredFile.empty()) Decode();
    return m_pixels;
}

std::shared_ptr<const Sprite> Sprite::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const Sprite> sprite;
    auto file = Resources::Find(path, {".png", ".svg"});
    if (!file) {
        Log::Warning("Sprite not found: " + std::string(path));
    } else if (auto size = PngSize(*file)) {
        // No pixels are read here, so a PNG with a good header but damaged data still yields a
        // sprite, whose pixels() is later null.
        sprite = Deferred(std::string(path), file->string(), size->first, size->second, LoadSettings(path));
    } else if (SDL_Surface* raw = IMG_Load(file->c_str())) {
        SurfacePtr rgba = ToRgbaSurface(raw);
        SDL_FreeSurface(raw);
        if (rgba) {
            // The size is read before rgba is moved into the pixels, which leaves it null.
            int w = rgba->w, h = rgba->h;
            auto pixels = std::make_shared<Pixels>();
            pixels->surface = std::move(rgba);
            sprite = std::make_shared<Sprite>(std::string(path), w, h, LoadSettings(path), std::move(pixels));
        }
    } else {
        Log::Error("Sprite " + file->string() + " could not be read: " + IMG_GetError());
    }
    // Failures are stored as null too, so later calls skip the search and the log until
    // ClearCache.
    cache.emplace(std::string(path), sprite);
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::FromPixels(std::string name, int width, int height,
                                                 const std::vector<uint8_t>& rgba, SpriteSettings settings) {
    // The sign check comes first, and the product is taken in size_t so that large sizes don't
    // overflow int. A 4 x 4 picture needs 64 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::Error("Sprite " + name + ": pixel data does not match its size");
        return nullptr;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error("Sprite " + name + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_LockSurface(s);
    // Copied row by row because the surface's pitch may be larger than width * 4, while the input
    // rows are tightly packed.
    for (int y = 0; y < height; ++y) {
        std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
                    rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4,
                    static_cast<size_t>(width) * 4);
    }
    SDL_UnlockSurface(s);
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    auto pixels = std::make_shared<Pixels>();
    pixels->surface.reset(s);
    return std::make_shared<Sprite>(std::move(name), width, height, settings, std::move(pixels));
}

// Held by its own static, so ClearCache does not touch it. 4 pixels at 4 per unit give the
// one-unit side.
std::shared_ptr<const Sprite> Sprite::White() {
    static std::shared_ptr<const Sprite> white = [] {
        SpriteSettings s;
        s.pixelsPerUnit = 4;
        return FromPixels("White", 4, 4, std::vector<uint8_t>(4 * 4 * 4, 255), s);
    }();
    return white;
}

void Sprite::ClearCache() {
    // A later Load of the same path builds a new Sprite, separate from any still held elsewhere,
    // and searches again for paths that were missing.
    Cache().clear();
}

}  // namespace platform
