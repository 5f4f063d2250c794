#pragma once
// The reader's view of the input: little-endian fields and length-prefixed strings, each checked
// against the bytes left. Every failure throws DecodeError with the byte offset; Read() turns it
// into an error result, so nothing escapes the reader.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "save/nrbf/Text.h"

namespace nrbf::detail {

struct DecodeError {
    std::string message;
};

class Input {
public:
    explicit Input(std::span<const uint8_t> data) : m_data(data) {}

    size_t Position() const { return m_pos; }
    size_t Remaining() const { return m_data.size() - m_pos; }

    [[noreturn]] void Fail(size_t at, const std::string& problem) const {
        throw DecodeError{"byte " + std::to_string(at) + ": " + problem};
    }
    [[noreturn]] void Fail(const std::string& problem) const { Fail(m_pos, problem); }

    uint8_t U8() {
        Need(1);
        return m_data[m_pos++];
    }
    uint8_t Peek() {
        Need(1);
        return m_data[m_pos];
    }
    uint64_t Bytes(size_t n) {  // little-endian, n <= 8
        Need(n);
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i) v |= uint64_t{m_data[m_pos + i]} << (8 * i);
        m_pos += n;
        return v;
    }
    int32_t I32() { return static_cast<int32_t>(Bytes(4)); }
    uint64_t U64() { return Bytes(8); }

    std::string_view Raw(size_t n) {
        Need(n);
        std::string_view out(reinterpret_cast<const char*>(m_data.data() + m_pos), n);
        m_pos += n;
        return out;
    }

    // A length-prefixed string: 7-bit groups of the length, low group first, at most five bytes.
    std::string LengthPrefixed(const char* what) {
        const size_t at = m_pos;
        uint64_t length = 0;
        for (int i = 0;; ++i) {
            const uint8_t b = U8();
            if (i == 4 && b > 0x07)
                Fail(at, std::string("length of ") + what + " is not a valid 31-bit count");
            length |= uint64_t{b & 0x7Fu} << (7 * i);
            if (!(b & 0x80)) break;
        }
        if (length > Remaining())
            Fail(at, std::string("length ") + std::to_string(length) + " of " + what + " exceeds the " +
                         std::to_string(Remaining()) + " bytes left");
        std::string text(Raw(static_cast<size_t>(length)));
        if (!IsValidUtf8(text)) Fail(at, std::string(what) + " is not valid UTF-8");
        return text;
    }

private:
    void Need(size_t n) {
        if (n > Remaining()) Fail("data ends in the middle of a record");
    }

    std::span<const uint8_t> m_data;
    size_t m_pos = 0;
};

}  // namespace nrbf::detail
