/*
 * Looks up single pixels in an RGBA buffer and moves whole pictures to and from PNG files by way
 * of SDL surfaces. Saving wraps the buffer without copying it; loading converts the decoded
 * surface to RGBA and copies it out. Lookup and saving both rely on rows packed at width * 4 bytes
 * with no gaps.
 */
#include "platform/RenderImage.h"

#include <SDL_image.h>

#include <cstring>

#include "platform/Log.h"
#include "platform/SdlSurface.h"

namespace platform {

Color RenderImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    // With width 10, the pixel at x 3, y 2 starts at byte (2 * 10 + 3) * 4 = 92.
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i] / 255.f, rgba[i + 1] / 255.f, rgba[i + 2] / 255.f, rgba[i + 3] / 255.f};
}

bool RenderImage::SavePng(const std::filesystem::path& file) const {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::Error("Screenshot " + file.string() + ": there is no picture to save");
        return false;
    }
    // The surface borrows the memory of rgba, so the buffer must not change size before
    // SDL_FreeSurface.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error("Screenshot " + file.string() + ": " + SDL_GetError());
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // The temporary file sits beside the target, so a failed write leaves an existing picture
    // untouched.
    std::filesystem::path temp = file;
    temp += ".tmp";
    bool ok = IMG_SavePNG(s, temp.c_str()) == 0;
    SDL_FreeSurface(s);
    if (ok) {
        std::filesystem::rename(temp, file, ec);
        ok = !ec;
    }
    if (!ok) {
        Log::Error("Screenshot " + file.string() +
                   " could not be written: " + (ec ? ec.message() : IMG_GetError()));
        std::filesystem::remove(temp, ec);
    }
    return ok;
}

std::optional<RenderImage> RenderImage::LoadPng(const std::filesystem::path& file) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return std::nullopt;
    SurfacePtr s = ToRgbaSurface(raw);
    SDL_FreeSurface(raw);
    if (!s) return std::nullopt;
    RenderImage img;
    img.width = s->w;
    img.height = s->h;
    img.rgba.resize(static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4);
    // Copied row by row because the surface's pitch may be larger than width * 4.
    for (int y = 0; y < img.height; ++y)
        std::memcpy(
            img.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(img.width) * 4,
            static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
            static_cast<size_t>(img.width) * 4);
    return img;
}

}  // namespace platform
