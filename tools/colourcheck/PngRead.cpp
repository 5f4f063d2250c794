/*
 * Decodes a PNG file into RGBA bytes. ReadPng walks the chunks to collect the header and the
 * packed data, inflates that data with zlib, undoes the row filters and finally widens the pixels
 * to four channels.
 */
#include "PngRead.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace colourcheck {
namespace {

uint32_t BigEndian(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Picks the neighbour closest to a + b - c, with ties going to a, then b. For a = 10, b = 20, c =
// 10 the estimate is 20, so b wins.
uint8_t Paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

}  // namespace

// On failure it returns false with the reason in `error`; `out` may already hold the width and
// height. A file that cannot be opened yields no bytes and fails the signature test.
bool ReadPng(const std::filesystem::path& file, RgbaImage& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (data.size() < 8 || !std::equal(kSignature, kSignature + 8, data.begin())) {
        error = "not a PNG file";
        return false;
    }
    std::vector<uint8_t> packed;
    int channels = 0;
    // A chunk is its body plus 12 bytes: length, type and checksum, four each.
    for (size_t pos = 8; pos + 12 <= data.size();) {
        const uint32_t length = BigEndian(&data[pos]);
        if (pos + 12 + length > data.size()) break;
        const std::string type(reinterpret_cast<const char*>(&data[pos + 4]), 4);
        const uint8_t* body = &data[pos + 8];
        if (type == "IHDR" && length >= 13) {
            out.width = static_cast<int>(BigEndian(body));
            out.height = static_cast<int>(BigEndian(body + 4));
            if (body[8] != 8 || (body[9] != 6 && body[9] != 2) || body[12] != 0) {
                error = "not an 8-bit non-interlaced RGB or RGBA picture";
                return false;
            }
            channels = body[9] == 6 ? 4 : 3;
        } else if (type == "IDAT") {
            // The IDAT bodies are pieces of one zlib stream, so they are joined in file order
            // before unpacking.
            packed.insert(packed.end(), body, body + length);
        }
        pos += 12 + length;
    }
    // channels is still 0 when no IHDR was found.
    if (channels == 0 || out.width <= 0 || out.height <= 0) {
        error = "no picture header";
        return false;
    }
    const size_t stride = static_cast<size_t>(out.width) * channels;
    // Each row has one filter byte in front: an RGB picture 2 pixels wide has a stride of 6 and
    // takes 7 bytes per row here.
    std::vector<uint8_t> raw((stride + 1) * static_cast<size_t>(out.height));
    uLongf rawSize = raw.size();
    // rawSize goes in as the capacity and comes back as the bytes written, so a stream that ends
    // early is refused too.
    if (uncompress(raw.data(), &rawSize, packed.data(), packed.size()) != Z_OK || rawSize != raw.size()) {
        error = "the picture data cannot be unpacked";
        return false;
    }
    std::vector<uint8_t> pixels(stride * static_cast<size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        const uint8_t filter = raw[y * (stride + 1)];
        const uint8_t* src = &raw[y * (stride + 1) + 1];
        uint8_t* row = &pixels[y * stride];
        const uint8_t* up = y > 0 ? &pixels[(y - 1) * stride] : nullptr;
        for (size_t i = 0; i < stride; ++i) {
            // The neighbours are the same channel to the left, above, and above left, read from
            // decoded pixels. This is why rows and bytes must be handled in order; beyond the edge
            // they count as 0.
            const int a = i >= static_cast<size_t>(channels) ? row[i - channels] : 0;
            const int b = up ? up[i] : 0;
            const int c = up && i >= static_cast<size_t>(channels) ? up[i - channels] : 0;
            int v = src[i];
            switch (filter) {
                case 1:
                    v += a;
                    break;
                case 2:
                    v += b;
                    break;
                case 3:
                    v += (a + b) / 2;
                    break;
                case 4:
                    v += Paeth(a, b, c);
                    break;
                default:
                    break;
            }
            // Filter sums wrap modulo 256: 200 + 100 is stored as 44.
            row[i] = static_cast<uint8_t>(v);
        }
    }
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    // RGB pictures get alpha 255, fully opaque.
    for (size_t p = 0; p < static_cast<size_t>(out.width) * out.height; ++p)
        for (int k = 0; k < 4; ++k) out.rgba[p * 4 + k] = k < channels ? pixels[p * channels + k] : 255;
    return true;
}

}  // namespace colourcheck
