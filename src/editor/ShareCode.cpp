/*
 * Turns a level into a short pasteable text and back. Encode writes name, author and map as a run
 * of variable-length integers and short texts, deflates it, puts a version byte and a CRC-32 in
 * front and spells the result in a 64-letter alphabet. Decode undoes these steps in reverse order
 * and stops at the first that fails, returning a reason in place of a level. Body and ReadBody
 * must keep the same fields in the same order, since the bytes carry no tags.
 */
#include "editor/ShareCode.h"

#include <array>
#include <cctype>
#include <limits>

#include "platform/Compression.h"

namespace editor::ShareCode {
namespace {

// A letter's position is its 6-bit value, and both directions read this one table, so reordering
// it would change the meaning of every code.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// A body unpacks to at most this: the largest grid full of one-cell bricks at ~10 bytes each.
constexpr size_t kMaxBodyBytes = size_t{1} << 21;
constexpr size_t kMaxTextBytes = 64;
constexpr size_t kHeaderBytes = 5;  // version and checksum

// Packs 8-bit bytes into 6-bit letters, highest bits first, without '=' padding. The single byte
// 0x01 gives 'A' (its top six bits, 0) and then 'Q' (its last two bits, 01, moved up to make 16).
std::string Base64(std::string_view bytes) {
    std::string out;
    uint32_t acc = 0;
    int bits = 0;
    for (char ch : bytes) {
        acc = (acc << 8) | static_cast<uint8_t>(ch);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out += kAlphabet[(acc >> bits) & 63];
        }
    }
    if (bits > 0) out += kAlphabet[(acc << (6 - bits)) & 63];
    return out;
}

// Inverse of Base64. Only letters of the alphabet pass, so padding, a space or a line break inside
// the text fails, with the offending character left in `bad`. From "AQ" it gathers 12 bits, emits
// the top 8 as 0x01 and drops the 4 left over.
std::optional<std::string> FromBase64(std::string_view text, char& bad) {
    std::array<int8_t, 256> value{};
    value.fill(-1);
    for (size_t i = 0; i < kAlphabet.size(); ++i)
        value[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    std::string out;
    uint32_t acc = 0;
    int bits = 0;
    for (char ch : text) {
        const int8_t v = value[static_cast<uint8_t>(ch)];
        if (v < 0) {
            bad = ch;
            return std::nullopt;
        }
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    return out;
}

// Zigzag variable-length integers: small numbers of either sign take one byte.
void PutInt(std::string& out, int64_t n) {
    // The sign moves to the lowest bit: 0, -1, 1, -2 become 0, 1, 2, 3, so -64 to 63 fit one byte.
    // Then 7 bits go out per byte, lowest first, the high bit saying that more follow: 300 becomes
    // 600 and is written as D8 04.
    uint64_t u = (static_cast<uint64_t>(n) << 1) ^ static_cast<uint64_t>(n >> 63);
    while (u >= 0x80) {
        out += static_cast<char>((u & 0x7F) | 0x80);
        u >>= 7;
    }
    out += static_cast<char>(u);
}

void PutText(std::string& out, std::string_view text) {
    // Text past the limit is dropped here because BodyReader::Text refuses a longer one; a long
    // name therefore comes back shortened.
    text = text.substr(0, kMaxTextBytes);
    PutInt(out, static_cast<int64_t>(text.size()));
    out += text;
}

// Int and Text throw it and ReadBody catches it, so the field-by-field reading needs no check
// after each value.
struct Cut {};  // the body ended inside a value

class BodyReader {
public:
    explicit BodyReader(std::string_view bytes) : m_bytes(bytes) {}

    int64_t Int() {
        uint64_t u = 0;
        // Ten bytes at most: shifts 0 to 63 cover 64 bits. A tenth byte that still asks for more
        // ends the loop and counts as damage.
        for (int shift = 0; shift < 64; shift += 7) {
            if (m_at >= m_bytes.size()) throw Cut{};
            const auto byte = static_cast<uint8_t>(m_bytes[m_at++]);
            u |= uint64_t{byte & 0x7Fu} << shift;
            // Undoes the zigzag: 5 becomes 2 ^ -1 = -3, and 6 becomes 3 ^ 0 = 3.
            if (!(byte & 0x80)) return static_cast<int64_t>(u >> 1) ^ -static_cast<int64_t>(u & 1);
        }
        throw Cut{};
    }
    // A value of a 32-bit record field; `what` names it when it is out of range.
    int32_t Field(const char* what, std::string& problem) {
        const int64_t n = Int();
        if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) {
            // The first problem is kept and 0 stands in for the value, so reading goes on in step
            // with the bytes; the caller must look at `problem` before using the result.
            if (problem.empty()) problem = std::string("the code holds a ") + what + " out of range";
            return 0;
        }
        return static_cast<int32_t>(n);
    }
    std::string Text() {
        const int64_t size = Int();
        // The sign is tested before the casts, which would turn a negative size into a huge one.
        // The test against Left() makes sure that substr returns the full size and m_at stays
        // inside the bytes.
        if (size < 0 || static_cast<size_t>(size) > kMaxTextBytes || static_cast<size_t>(size) > Left())
            throw Cut{};
        std::string text(m_bytes.substr(m_at, static_cast<size_t>(size)));
        m_at += static_cast<size_t>(size);
        return text;
    }
    size_t Left() const { return m_bytes.size() - m_at; }

private:
    std::string_view m_bytes;
    size_t m_at = 0;
};

std::string Body(const UserLevel& level) {
    const TableMap& map = level.map;
    std::string out;
    PutText(out, level.name);
    PutText(out, level.author);
    PutInt(out, map.w);
    PutInt(out, map.h);
    PutInt(out, static_cast<int64_t>(map.br.size()));
    for (const TableGameBrick& b : map.br) {
        for (int32_t n : {b.x, b.y, b.hp, b.w, b.h}) PutInt(out, n);
        for (auto n : {static_cast<int32_t>(b.t), static_cast<int32_t>(b.c), static_cast<int32_t>(b.r),
                       static_cast<int32_t>(b.e)})
            PutInt(out, n);
    }
    PutInt(out, static_cast<int64_t>(map.bu.size()));
    for (const TableGameBuff& u : map.bu)
        for (int32_t n : {u.x, u.y, static_cast<int32_t>(u.buff)}) PutInt(out, n);
    return out;
}

Decoded Refuse(std::string problem) {
    return {std::nullopt, std::move(problem)};
}

Decoded ReadBody(std::string_view bytes) {
    BodyReader in(bytes);
    UserLevel level;
    TableMap& map = level.map;
    std::string problem;
    try {
        level.name = in.Text();
        level.author = in.Text();
        map.w = in.Field("width", problem);
        map.h = in.Field("height", problem);
        // Tested before the grid limits, so a width that does not fit 32 bits is reported as such
        // and not as the 0 that Field returned.
        if (!problem.empty()) return Refuse(problem);
        if (map.w < 1 || map.w > Table::Map::kMaxMapWidth || map.h < 1 || map.h > kMaxRows)
            return Refuse("the grid " + std::to_string(map.w) + " x " + std::to_string(map.h) +
                          " is larger than a level may be (1 to " + std::to_string(Table::Map::kMaxMapWidth) +
                          " columns, 1 to " + std::to_string(kMaxRows) + " rows)");
        const int64_t cells = int64_t{map.w} * map.h;
        // Every tile takes at least one byte per field, so a count past the bytes left is a lie
        // told to make the reader allocate.
        const int64_t bricks = in.Int();
        if (bricks < 0 || bricks > cells || bricks > static_cast<int64_t>(in.Left()))
            return Refuse("the code claims " + std::to_string(bricks) +
                          " bricks, more than its grid or its bytes hold");
        map.br.resize(static_cast<size_t>(bricks));
        for (TableGameBrick& b : map.br) {
            b.x = in.Field("column", problem);
            b.y = in.Field("row", problem);
            b.hp = in.Field("hit point count", problem);
            b.w = in.Field("width", problem);
            b.h = in.Field("height", problem);
            // The casts from here on accept any 32-bit number, so the map must not be handed out
            // before CheckTableMap has passed it.
            b.t = static_cast<BRICK_SHAPE>(in.Field("shape", problem));
            b.c = static_cast<BRICK_COLOR_TYPE>(in.Field("colour", problem));
            b.r = static_cast<BRICK_ROTATION_TYPE>(in.Field("rotation", problem));
            b.e = static_cast<BRICK_EVENT_TYPE>(in.Field("event", problem));
            // 0 and 100,000,000 both pass. A count that Field refused arrives as 0 and so leaves
            // its message alone.
            if ((b.hp < 0 || b.hp > 100'000'000) && problem.empty())
                problem = "the code holds a brick of " + std::to_string(b.hp) + " hit points";
        }
        const int64_t buffs = in.Int();
        if (buffs < 0 || buffs > cells || buffs > static_cast<int64_t>(in.Left()))
            return Refuse("the code claims " + std::to_string(buffs) +
                          " buff tiles, more than its grid or its bytes hold");
        map.bu.resize(static_cast<size_t>(buffs));
        for (TableGameBuff& u : map.bu) {
            u.x = in.Field("column", problem);
            u.y = in.Field("row", problem);
            u.buff = static_cast<BUFF_TYPE>(in.Field("buff type", problem));
        }
    } catch (const Cut&) {
        return Refuse("the code is damaged: its map is cut short");
    }
    if (!problem.empty()) return Refuse(problem);
    if (in.Left() != 0) return Refuse("the code is damaged: bytes follow its map");
    if (auto fault = Table::Map::CheckTableMap(map))
        return Refuse("the code's map cannot be played: " + *fault);
    // The dates and the proof keep their default values: an imported level starts as not proven.
    return {std::move(level), {}};
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string Encode(const UserLevel& level) {
    const std::string packed = platform::Compression::Deflate(Body(level));
    std::string checked(1, static_cast<char>(kVersion));
    // The checksum covers the version byte too, so a change to either part shows.
    checked += packed;
    const uint32_t crc = platform::Compression::Crc32(checked);
    std::string bytes(1, static_cast<char>(kVersion));
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((crc >> shift) & 0xFF);
    bytes += packed;
    return std::string(kPrefix) + Base64(bytes);
}

bool LooksLikeCode(std::string_view text) {
    return Trim(text).substr(0, kPrefix.size()) == kPrefix;
}

Decoded Decode(std::string_view code) {
    code = Trim(code);
    if (code.substr(0, kPrefix.size()) != kPrefix)
        return Refuse("this is not a level code (a level code starts with \"" + std::string(kPrefix) + "\")");
    code.remove_prefix(kPrefix.size());
    // The text a body of kMaxBodyBytes could deflate to is far shorter than this.
    if (code.size() > kMaxBodyBytes) return Refuse("the code is longer than any level's code");
    char bad = 0;
    auto bytes = FromBase64(code, bad);
    if (!bytes) {
        const auto u = static_cast<unsigned char>(bad);
        return Refuse(std::string("the code holds a character no level code has: ") +
                      (std::isprint(u) ? std::string("'") + bad + "'" : "byte " + std::to_string(u)));
    }
    // At least one packed byte must follow the five header bytes, which also makes the fixed
    // indexes below valid.
    if (bytes->size() <= kHeaderBytes) return Refuse("the code is cut short");
    const auto version = static_cast<uint8_t>((*bytes)[0]);
    // Judged before the checksum, so a newer code is named as such even if its remaining bytes are
    // laid out differently.
    if (version > kVersion)
        return Refuse("the code was made by a newer version of the game (code version " +
                      std::to_string(version) + "; this one reads up to " + std::to_string(kVersion) + ")");
    if (version == 0) return Refuse("the code is damaged: it has no version");
    uint32_t crc = 0;
    for (size_t i = 1; i < kHeaderBytes; ++i) crc = (crc << 8) | static_cast<uint8_t>((*bytes)[i]);
    const std::string_view packed = std::string_view(*bytes).substr(kHeaderBytes);
    std::string checked(1, static_cast<char>(version));
    checked += packed;
    if (platform::Compression::Crc32(checked) != crc)
        return Refuse(
            "the code is damaged: its checksum does not match (a character was changed, lost or added)");
    auto body = platform::Compression::Inflate(packed, kMaxBodyBytes);
    if (!body) return Refuse("the code is damaged: its map does not unpack");
    return ReadBody(*body);
}

}  // namespace editor::ShareCode
