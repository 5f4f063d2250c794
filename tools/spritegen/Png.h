#pragma once
// PNG files written with zlib: 8-bit RGBA, non-interlaced.
#include <filesystem>
#include <string>

#include "Image.h"

namespace spritegen {

// Writes the picture to `path` through a temporary file renamed into place; false with `error` set on
// failure.
bool WritePng(const std::filesystem::path& path, const Image& image, std::string& error);

}  // namespace spritegen
