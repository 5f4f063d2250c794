/*
 * Loads pictures into immutable, shared sprites and remembers them by path. Load finds the file,
 * decodes it, converts it to RGBA, adds the optional settings beside it and caches the outcome;
 * FromPixels builds a sprite from raw bytes and bypasses the cache. Both end with a Pixels object
 * that owns the SDL surface, from which the drawer later makes its texture. The cache has no lock,
 * so calls that touch it must not overlap.
 */
#include "platform/Sprite.h"

#include <SDL_image.h>

#include <cstring>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SdlSurface.h"

namespace platform {
namespace {

// Built on first use, so it is ready even for a call made during static initialisation. The
// transparent comparison lets a string_view be looked up without making a string.
std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> cache;
    return cache;
}

// A failure part way leaves the earlier entries of out already written, so callers use the numbers
// only when this returns true.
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
    // Exceptions are turned off here: malformed text gives a discarded value, which the next check
    // reports, instead of a throw out of Load.
    nlohmann::json j = nlohmann::json::parse(text ? *text : std::string(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("Sprite settings " + file->string() + ": not a JSON object");
        return s;
    }
    // Each setting is checked by itself, so a bad pivot does not cost the file its valid border.
    if (j.contains("pixelsPerUnit")) {
        const auto& v = j["pixelsPerUnit"];
        // Zero must be refused because size() divides by this value.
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
        if (ReadNumbers(j["border"], 4, b) && b[0] >= 0 && b[1] >= 0 && b[2] >= 0 && b[3] >= 0)
            s.border = {b[0], b[1], b[2], b[3]};
        else
            Log::Error("Sprite settings " + file->string() +
                       ": border must be [left, bottom, right, top] >= 0");
    }
    return s;
}

}  // namespace

// The source stays the caller's to free, on success and on failure; the result is a separate copy.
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

Vec2 Sprite::size() const {
    // A picture 128 pixels wide at 100 pixels per unit is 1.28 units wide.
    return {static_cast<float>(m_width) / m_settings.pixelsPerUnit,
            static_cast<float>(m_height) / m_settings.pixelsPerUnit};
}

std::shared_ptr<const Sprite> Sprite::Load(std::string_view path) {
    auto& cache = Cache();
    // The hit may be a null pointer: an earlier failure is remembered too.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const Sprite> sprite;
    auto file = Resources::Find(path, {".png", ".svg"});
    if (!file) {
        Log::Warning("Sprite not found: " + std::string(path));
    } else if (SDL_Surface* raw = IMG_Load(file->c_str())) {
        SurfacePtr rgba = ToRgbaSurface(raw);
        // The decoded surface is freed whether or not the conversion worked, as only the copy is
        // kept.
        SDL_FreeSurface(raw);
        if (rgba) {
            // The size is read before the surface is moved away on the lines below.
            int w = rgba->w, h = rgba->h;
            auto pixels = std::make_shared<Pixels>();
            pixels->surface = std::move(rgba);
            sprite = std::make_shared<Sprite>(std::string(path), w, h, LoadSettings(path), std::move(pixels));
        }
    } else {
        Log::Error("Sprite " + file->string() + " could not be read: " + IMG_GetError());
    }
    // Failures are stored as well, so a missing or broken picture is logged once and not searched
    // for on every call. A file added later is picked up only after ClearCache.
    cache.emplace(std::string(path), sprite);
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::FromPixels(std::string name, int width, int height,
                                                 const std::vector<uint8_t>& rgba, SpriteSettings settings) {
    // The sign check comes first, because a negative size cast to size_t would become huge. A 4 x
    // 4 picture needs exactly 64 bytes.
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
    for (int y = 0; y < height; ++y) {
        // Rows are copied one at a time because the surface's pitch may be larger than width * 4,
        // while the input has no padding.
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

std::shared_ptr<const Sprite> Sprite::White() {
    static std::shared_ptr<const Sprite> white = [] {
        SpriteSettings s;
        // Four pixels at 4 pixels per unit make the sprite exactly one unit square.
        s.pixelsPerUnit = 4;
        return FromPixels("White", 4, 4, std::vector<uint8_t>(4 * 4 * 4, 255), s);
    }();
    // The static pointer keeps this sprite for the rest of the run, and ClearCache does not affect
    // it.
    return white;
}

void Sprite::ClearCache() {
    // Only the cache's own references go: sprites still held elsewhere stay valid, but the next
    // Load of their path makes a separate copy.
    Cache().clear();
}

}  // namespace platform
