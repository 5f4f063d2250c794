#pragma once
// One slot of an object graph: null, a primitive, or a reference to a node of the document
// (a class instance, an array or a string). Sixteen bytes, so large arrays stay compact.
#include <bit>
#include <cstdint>
#include <optional>

#include "save/nrbf/Types.h"

namespace nrbf {

using NodeId = uint32_t;

class Value {
public:
    enum class Kind : uint8_t { Null, Primitive, Ref };

    Value() = default;
    static Value Null() { return {}; }
    static Value Ref(NodeId node) { return Value(Kind::Ref, PrimitiveType::Null, node); }
    static Value Boolean(bool v) { return Prim(PrimitiveType::Boolean, v ? 1u : 0u); }
    static Value Byte(uint8_t v) { return Prim(PrimitiveType::Byte, v); }
    static Value SByte(int8_t v) { return Prim(PrimitiveType::SByte, static_cast<uint64_t>(int64_t{v})); }
    static Value Char(char32_t codePoint) { return Prim(PrimitiveType::Char, codePoint); }
    static Value Int16(int16_t v) { return Prim(PrimitiveType::Int16, static_cast<uint64_t>(int64_t{v})); }
    static Value UInt16(uint16_t v) { return Prim(PrimitiveType::UInt16, v); }
    static Value Int32(int32_t v) { return Prim(PrimitiveType::Int32, static_cast<uint64_t>(int64_t{v})); }
    static Value UInt32(uint32_t v) { return Prim(PrimitiveType::UInt32, v); }
    static Value Int64(int64_t v) { return Prim(PrimitiveType::Int64, static_cast<uint64_t>(v)); }
    static Value UInt64(uint64_t v) { return Prim(PrimitiveType::UInt64, v); }
    static Value Single(float v) { return Prim(PrimitiveType::Single, std::bit_cast<uint32_t>(v)); }
    static Value Double(double v) { return Prim(PrimitiveType::Double, std::bit_cast<uint64_t>(v)); }
    static Value TimeSpan(int64_t ticks) {
        return Prim(PrimitiveType::TimeSpan, static_cast<uint64_t>(ticks));
    }
    // The raw 64 bits of the format: ticks in the low 62 bits, the kind in the top two.
    static Value DateTime(uint64_t raw) { return Prim(PrimitiveType::DateTime, raw); }
    // Decimal values are kept as their invariant text in the document (Document::texts).
    static Value Decimal(uint32_t textIndex) { return Prim(PrimitiveType::Decimal, textIndex); }
    // A primitive from raw little-endian bits of its width (sign-extended or masked as its type
    // requires, so equal values compare equal however they were made).
    static Value FromBits(PrimitiveType type, uint64_t bits) {
        switch (type) {
            case PrimitiveType::Boolean:
                return Boolean(bits != 0);
            case PrimitiveType::Byte:
                return Byte(static_cast<uint8_t>(bits));
            case PrimitiveType::SByte:
                return SByte(static_cast<int8_t>(bits));
            case PrimitiveType::Int16:
                return Int16(static_cast<int16_t>(bits));
            case PrimitiveType::UInt16:
                return UInt16(static_cast<uint16_t>(bits));
            case PrimitiveType::Int32:
                return Int32(static_cast<int32_t>(bits));
            case PrimitiveType::UInt32:
                return UInt32(static_cast<uint32_t>(bits));
            case PrimitiveType::Single:
                return Prim(type, static_cast<uint32_t>(bits));
            case PrimitiveType::Char:
                return Char(static_cast<char32_t>(bits));
            case PrimitiveType::Decimal:
                return Decimal(static_cast<uint32_t>(bits));
            default:
                return Prim(type, bits);
        }
    }

    Kind kind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsRef() const { return m_kind == Kind::Ref; }
    bool IsPrimitive() const { return m_kind == Kind::Primitive; }
    bool Is(PrimitiveType t) const { return m_kind == Kind::Primitive && m_type == t; }
    PrimitiveType type() const { return m_type; }  // Null unless a primitive
    uint64_t Bits() const { return m_bits; }
    NodeId node() const { return static_cast<NodeId>(m_bits); }

    std::optional<NodeId> AsRef() const { return IsRef() ? std::optional(node()) : std::nullopt; }
    std::optional<bool> AsBoolean() const {
        return Is(PrimitiveType::Boolean) ? std::optional(m_bits != 0) : std::nullopt;
    }
    std::optional<int32_t> AsInt32() const {
        return Is(PrimitiveType::Int32) ? std::optional(static_cast<int32_t>(m_bits)) : std::nullopt;
    }
    std::optional<int64_t> AsInt64() const {
        return Is(PrimitiveType::Int64) ? std::optional(static_cast<int64_t>(m_bits)) : std::nullopt;
    }
    std::optional<uint64_t> AsDateTimeRaw() const {
        return Is(PrimitiveType::DateTime) ? std::optional(m_bits) : std::nullopt;
    }
    // Signed view of the integer types (Byte .. UInt64, TimeSpan, Char); the caller checks type().
    int64_t SignedBits() const { return static_cast<int64_t>(m_bits); }

    // Same kind, type and bits (a Ref compares node ids; a Decimal its text index).
    bool operator==(const Value&) const = default;

private:
    Value(Kind k, PrimitiveType t, uint64_t bits) : m_bits(bits), m_kind(k), m_type(t) {}
    static Value Prim(PrimitiveType t, uint64_t bits) { return Value(Kind::Primitive, t, bits); }

    uint64_t m_bits = 0;
    Kind m_kind = Kind::Null;
    PrimitiveType m_type = PrimitiveType::Null;
};

}  // namespace nrbf
