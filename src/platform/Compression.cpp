/*
 * Runs zlib over whole strings in memory: packing fills one buffer sized up front, unpacking grows
 * its result chunk by chunk under a cap. Raw streams carry no checksum, so altered bytes can go
 * unnoticed unless the caller compares a Crc32.
 */
#include "platform/Compression.h"

#include <zlib.h>

namespace platform::Compression {

std::string Deflate(std::string_view bytes) {
    z_stream z{};
    // windowBits -15: a raw stream; the caller keeps its own version and checksum.
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    // deflateBound is the worst case for these settings, so one deflate call with Z_FINISH can
    // complete; the resize below trims the rest.
    std::string out(deflateBound(&z, static_cast<uLong>(bytes.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return status == Z_STREAM_END ? out : std::string();
}

std::optional<std::string> Inflate(std::string_view stream, size_t maxSize) {
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK) return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    z.avail_in = static_cast<uInt>(stream.size());
    std::string out;
    char chunk[4096];
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        status = inflate(&z, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        out.append(chunk, sizeof chunk - z.avail_out);
        // Checked after each chunk, so the text overshoots maxSize by at most 4096 bytes before
        // the loop ends.
        if (out.size() > maxSize) status = Z_MEM_ERROR;
        if (status == Z_OK && z.avail_in == 0 && z.avail_out != 0) status = Z_BUF_ERROR;  // cut short
    }
    // Bytes left after the end of the stream also make the input invalid.
    const bool whole = status == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    if (!whole) return std::nullopt;
    return out;
}

uint32_t Crc32(std::string_view bytes) {
    return static_cast<uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

}  // namespace platform::Compression
