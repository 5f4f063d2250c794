// Feeds arbitrary input to the level share code reader. A code's checksum stops almost every
// random text at the door, so the input's first byte picks what is fed: the text as a code, or the
// rest as a code's contents behind a valid frame (deflated, versioned and summed), which reaches
// the map reader behind it. Besides "no crash, no undefined behaviour, no runaway memory" it
// checks what must hold for every code accepted: its map passes the game's map check, and the
// level's own code reads back as the same level.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "editor/ShareCode.h"
#include "platform/Compression.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

std::string Framed(std::string_view body) {
    const std::string packed = platform::Compression::Deflate(body);
    std::string checked(1, static_cast<char>(editor::ShareCode::kVersion));
    checked += packed;
    const uint32_t crc = platform::Compression::Crc32(checked);
    std::string bytes(1, static_cast<char>(editor::ShareCode::kVersion));
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((crc >> shift) & 0xFF);
    bytes += packed;
    static constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out(editor::ShareCode::kPrefix);
    uint32_t acc = 0;
    int bits = 0;
    for (char ch : bytes) {
        acc = (acc << 8) | static_cast<uint8_t>(ch);
        for (bits += 8; bits >= 6;) out += kAlphabet[(acc >> (bits -= 6)) & 63];
    }
    if (bits > 0) out += kAlphabet[(acc << (6 - bits)) & 63];
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string code = data[0] & 1 ? Framed(rest) : std::string(rest);
    auto decoded = editor::ShareCode::Decode(code);
    Require(decoded.level.has_value() == decoded.problem.empty());
    if (!decoded.level) return 0;
    Require(!Table::Map::CheckTableMap(decoded.level->map));
    auto again = editor::ShareCode::Decode(editor::ShareCode::Encode(*decoded.level));
    Require(again.level.has_value() && again.level->map == decoded.level->map &&
            again.level->name == decoded.level->name && again.level->author == decoded.level->author);
    return 0;
}
