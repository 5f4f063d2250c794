/*
 * Encodes a picture as PNG in memory, then writes it out. Rows are filtered, packed into one zlib
 * stream and wrapped in chunks behind the signature. The bytes go to a temporary file first, so a
 * write that is reported as failed leaves an earlier picture in place.
 */
#include "Png.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace spritegen {
namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    PutU32(out, static_cast<uint32_t>(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers the type and the data but not the length, hence start is taken after the
    // length.
    uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    PutU32(out, static_cast<uint32_t>(crc));
}

// Picks whichever of left, above and upper left is nearest to a + b - c, with ties going in that
// order, which decoders rely on. For 10, 20 and 15 the estimate is 15, so c is returned.
uint8_t Paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

}  // namespace

bool WritePng(const std::filesystem::path& path, const Image& image, std::string& error) {
    const int w = image.Width(), h = image.Height();
    std::vector<uint8_t> rgba = image.ToRgba8();
    // Paeth filtering on every row: gradients and glows compress far better than raw rows.
    const size_t stride = static_cast<size_t>(w) * 4;
    std::vector<uint8_t> raw((stride + 1) * h);
    for (int y = 0; y < h; ++y) {
        uint8_t* row = &raw[(stride + 1) * y];
        row[0] = 4;
        const uint8_t* cur = &rgba[stride * y];
        const uint8_t* prev = y > 0 ? &rgba[stride * (y - 1)] : nullptr;
        for (size_t i = 0; i < stride; ++i) {
            // Neighbours are four bytes back so that each channel is predicted from itself; those
            // outside the picture count as 0.
            int a = i >= 4 ? cur[i - 4] : 0, b = prev ? prev[i] : 0, c = (prev && i >= 4) ? prev[i - 4] : 0;
            // The difference wraps modulo 256, which the decoder undoes: 3 predicted as 10 is
            // stored as 249.
            row[1 + i] = static_cast<uint8_t>(cur[i] - Paeth(a, b, c));
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) {
        error = "compression failed";
        return false;
    }
    packed.resize(packedSize);

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(w));
    PutU32(header, static_cast<uint32_t>(h));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits per channel, RGBA, deflate, no interlace
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", {});

    std::error_code ec;
    // The result is not checked here; a missing folder shows up as a failed write below.
    std::filesystem::create_directories(path.parent_path(), ec);
    auto temp = path;
    temp += ".tmp";
    {
        // The enclosing block closes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        if (!out) {
            error = "cannot write " + temp.string();
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = "cannot rename " + temp.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace spritegen
