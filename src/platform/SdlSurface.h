#pragma once
// Internal to the engine's backends: the SDL surfaces behind sprites and text pictures. Game
// code never includes this file.
#include <SDL.h>

#include <memory>

#include "platform/Sprite.h"

namespace platform {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const {
        if (s) SDL_FreeSurface(s);
    }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Converts to 32-bit RGBA with blending on; nullptr (and the SDL error in the log) on failure.
SurfacePtr ToRgbaSurface(SDL_Surface* source);

struct Sprite::Pixels {
    SurfacePtr surface;  // SDL_PIXELFORMAT_RGBA32
};

}  // namespace platform
