#pragma once
// Reads the 8-bit RGB or RGBA, non-interlaced PNG files the game's screenshots are.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace colourcheck {

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // row by row, straight alpha
};

bool ReadPng(const std::filesystem::path& file, RgbaImage& out, std::string& error);

}  // namespace colourcheck
