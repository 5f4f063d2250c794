/*
 * Appends fields to a public string through chained calls, with integers in little-endian order.
 * Nothing is checked: counts, ids and record order go out exactly as given, so a test can break
 * any one of them. A complete stream starts with Header() and closes with End().
 */
#pragma once
// Builds MS-NRBF byte streams by hand for tests that need streams the writer would never make.
#include <cstdint>
#include <string>
#include <string_view>

#include "save/nrbf/Types.h"

namespace nrbftest {

class Bytes {
public:
    Bytes& U8(uint8_t v) {
        data += static_cast<char>(v);
        return *this;
    }
    Bytes& Rec(nrbf::RecordType rt) { return U8(static_cast<uint8_t>(rt)); }
    Bytes& Type(nrbf::BinaryType t) { return U8(static_cast<uint8_t>(t)); }
    Bytes& Prim(nrbf::PrimitiveType t) { return U8(static_cast<uint8_t>(t)); }
    Bytes& I32(int32_t v) {
        for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Bytes& U64(uint64_t v) {
        for (int i = 0; i < 8; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    // Length-prefixed string.
    Bytes& Str(std::string_view s) {
        auto n = static_cast<uint32_t>(s.size());
        // Seven bits go into each byte, lowest first, and the top bit says that more follow:
        // length 200 becomes C8 01. The loop body runs at least once, so an empty string still
        // writes its zero length.
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            U8(n ? (b | 0x80) : b);
        } while (n);
        data += s;
        return *this;
    }
    Bytes& Raw(std::string_view s) {
        data += s;
        return *this;
    }
    Bytes& Header(int32_t root = 1) {
        Rec(nrbf::RecordType::SerializedStreamHeader).I32(root).I32(-1).I32(1).I32(0);
        return *this;
    }
    Bytes& End() { return Rec(nrbf::RecordType::MessageEnd); }
    // SystemClassWithMembersAndTypes with one Int32 member.
    Bytes& IntClass(int32_t id, std::string_view name, int32_t value) {
        Rec(nrbf::RecordType::SystemClassWithMembersAndTypes).I32(id).Str(name).I32(1).Str("v");
        Type(nrbf::BinaryType::Primitive).Prim(nrbf::PrimitiveType::Int32).I32(value);
        return *this;
    }

    std::string data;
};

}  // namespace nrbftest
