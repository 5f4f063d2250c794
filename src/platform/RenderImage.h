#pragma once
// A picture in memory: straight RGBA bytes, rows from the top. Screenshots come out as one, and
// tests read saved PNG files back into one.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/MathTypes.h"

namespace platform {

struct RenderImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    // The pixel at column x and row y (row 0 at the top).
    Color At(int x, int y) const;
    // Writes a PNG (through a temporary file renamed into place); false and a log line naming
    // the file on failure.
    bool SavePng(const std::filesystem::path& file) const;
    static std::optional<RenderImage> LoadPng(const std::filesystem::path& file);
};

}  // namespace platform
