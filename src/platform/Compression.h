#pragma once
// Byte compression and checksums over zlib, for texts that must stay short (a level's share code).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::Compression {

// The bytes deflated at the strongest level, as a raw stream (no zlib header).
std::string Deflate(std::string_view bytes);
// The bytes of a raw deflate stream; nullopt when the stream is damaged, does not end where the
// input ends, or would inflate to more than `maxSize` bytes (a small code never unpacks into a
// huge allocation).
std::optional<std::string> Inflate(std::string_view stream, size_t maxSize);
// CRC-32 (the one of zip and PNG).
uint32_t Crc32(std::string_view bytes);

}  // namespace platform::Compression
