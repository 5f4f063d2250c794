/*
 * Builds a complete WAV image in memory, header first and then the samples, and writes it to disk
 * in one go. The Put helpers emit the low byte first whatever the host's byte order, as the format
 * requires.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundgen {
namespace {

void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}
// 1.0 becomes 32767 and -1.0 becomes -32767. Clamping comes before the cast, because converting an
// out-of-range double to an integer is undefined.
int16_t ToPcm(float x) {
    double scaled = std::round(static_cast<double>(x) * 32767.0);
    return static_cast<int16_t>(std::clamp(scaled, -32768.0, 32767.0));
}

}  // namespace

std::string WriteWav(const std::filesystem::path& path, const Mono& left, const Mono* right) {
    if (right && right->size() != left.size()) return "the two sides differ in length";
    const uint16_t channels = right ? 2 : 1;
    const uint32_t rate = static_cast<uint32_t>(kSampleRate);
    const uint32_t dataBytes = static_cast<uint32_t>(left.size() * channels * 2);

    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // The RIFF size leaves out its own 8 leading bytes: 100 stereo frames hold 400 data bytes,
    // giving 436 here in a 444-byte file.
    PutU32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    PutU32(bytes, 16);
    PutU16(bytes, 1);  // PCM
    PutU16(bytes, channels);
    PutU32(bytes, rate);
    PutU32(bytes, rate * channels * 2);
    PutU16(bytes, static_cast<uint16_t>(channels * 2));
    PutU16(bytes, 16);
    bytes += "data";
    PutU32(bytes, dataBytes);
    for (size_t i = 0; i < left.size(); ++i) {
        PutU16(bytes, static_cast<uint16_t>(ToPcm(left[i])));
        if (right) PutU16(bytes, static_cast<uint16_t>(ToPcm((*right)[i])));
    }

    std::filesystem::path temporary = path;
    // The temporary file sits beside the target, so the rename stays within one folder. The inner
    // block closes the stream before the rename.
    temporary += ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) return "cannot open " + temporary.string() + " for writing";
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file) return "cannot write " + temporary.string();
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) return "cannot move " + temporary.string() + " into place: " + ec.message();
    return {};
}

}  // namespace soundgen
