/*
 * Turns a graph, or one value of it, into text by a depth-first walk that appends to a single
 * output string. Describe makes a Describer for one call; Run starts Slot on the value, and Slot
 * calls itself for class members and array items and hands primitives to Primitive and strings to
 * Quoted. A map of visited nodes turns repeats and cycles into back references, while a depth cap
 * and a length cap bound the work.
 */
#include "save/nrbf/Describe.h"

#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "save/nrbf/Text.h"

namespace nrbf {
namespace {

// Slot recurses on the call stack, so this bounds its use for deep chains such as a long linked
// list.
constexpr size_t kMaxDepth = 48;

std::string TypeName(const DeclaredType& t) {
    switch (t.kind) {
        case BinaryType::Primitive:
            return std::string(PrimitiveTypeName(t.primitive));
        case BinaryType::String:
            return "String";
        case BinaryType::Object:
            return "Object";
        case BinaryType::SystemClass:
        case BinaryType::Class:
            return t.className;
        case BinaryType::ObjectArray:
            return "Object[]";
        case BinaryType::StringArray:
            return "String[]";
        case BinaryType::PrimitiveArray:
            return std::string(PrimitiveTypeName(t.primitive)) + "[]";
    }
    return "?";
}

class Describer {
public:
    Describer(const Document& doc, size_t maxLength) : m_doc(doc), m_max(maxLength) {}

    // Cuts the text only when it is longer than m_max, so one of exactly m_max bytes gets no
    // "...". The buffer is moved out at the end, so a Describer serves one run.
    std::string Run(const Value& v) {
        Slot(v, 0);
        if (m_out.size() > m_max) {
            m_out.resize(m_max);
            m_out += "...";
        }
        return std::move(m_out);
    }

private:
    // The last piece accepted may overrun the limit, and that excess is how Slot and Run know the
    // text is too long. With m_max 10 and 8 bytes held, "false" still goes in, making 13; later
    // pieces are dropped.
    void Put(std::string_view s) {
        if (m_out.size() <= m_max) m_out += s;
    }

    void Quoted(std::string_view text) {
        Put("\"");
        for (char ch : text) {
            const auto c = static_cast<unsigned char>(ch);
            if (ch == '"' || ch == '\\') {
                Put("\\");
                Put(std::string_view(&ch, 1));
            } else if (c < 0x20) {
                // Control characters become a four-character escape, a line feed \x0a, which keeps
                // the result on one line. Bytes from 0x80 up pass through as they are.
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
                Put(buffer);
            } else {
                Put(std::string_view(&ch, 1));
            }
        }
        Put("\"");
    }

    void Primitive(const Value& v) {
        char buffer[64];
        const PrimitiveType t = v.type();
        switch (t) {
            case PrimitiveType::Int32:
                std::snprintf(buffer, sizeof buffer, "%d", static_cast<int32_t>(v.Bits()));
                return Put(buffer);
            case PrimitiveType::Boolean:
                return Put(v.Bits() ? "true" : "false");
            case PrimitiveType::Double: {
                double d;
                const uint64_t bits = v.Bits();
                std::memcpy(&d, &bits, sizeof d);
                std::snprintf(buffer, sizeof buffer, "Double:%.17g", d);
                return Put(buffer);
            }
            case PrimitiveType::Single: {
                float f;
                const auto bits = static_cast<uint32_t>(v.Bits());
                std::memcpy(&f, &bits, sizeof f);
                std::snprintf(buffer, sizeof buffer, "Single:%.9g", static_cast<double>(f));
                return Put(buffer);
            }
            case PrimitiveType::Decimal:
                Put("Decimal:");
                // The bits of a Decimal are an index into Document::texts, not the number itself.
                return Put(v.Bits() < m_doc.texts.size() ? m_doc.texts[v.Bits()] : "?");
            case PrimitiveType::Char: {
                auto text = EncodeUtf8(static_cast<char32_t>(v.Bits()));
                std::snprintf(buffer, sizeof buffer, "Char:U+%04X", static_cast<unsigned>(v.Bits()));
                Put(buffer);
                // Below U+0020 only the code is printed: a tab gives Char:U+0009, an A gives
                // Char:U+0041'A'.
                if (text && static_cast<unsigned>(v.Bits()) >= 0x20) {
                    Put("'");
                    Put(*text);
                    Put("'");
                }
                return;
            }
            case PrimitiveType::DateTime: {
                static constexpr const char* kKinds[] = {"Unspecified", "Utc", "Local", "Local"};
                // The low 62 bits are the ticks and the top two the kind, so the shift gives 0 to
                // 3 and stays inside kKinds.
                std::snprintf(buffer, sizeof buffer, "DateTime:%llu/%s",
                              static_cast<unsigned long long>(v.Bits() & 0x3FFF'FFFF'FFFF'FFFFull),
                              kKinds[v.Bits() >> 62]);
                return Put(buffer);
            }
            case PrimitiveType::Byte:
            case PrimitiveType::UInt16:
            case PrimitiveType::UInt32:
            case PrimitiveType::UInt64:
                std::snprintf(buffer, sizeof buffer, "%s:%llu", PrimitiveTypeName(t).data(),
                              static_cast<unsigned long long>(v.Bits()));
                return Put(buffer);
            default:  // SByte, Int16, Int64, TimeSpan
                std::snprintf(buffer, sizeof buffer, "%s:%lld", PrimitiveTypeName(t).data(),
                              static_cast<long long>(v.SignedBits()));
                return Put(buffer);
        }
    }

    void Slot(const Value& v, size_t depth) {
        if (m_out.size() > m_max) return;
        if (v.IsNull()) return Put("null");
        if (v.IsPrimitive()) return Primitive(v);
        const NodeId n = v.node();
        if (n >= m_doc.nodes.size()) return Put("<dangling>");
        const Node& node = m_doc.nodes[n];
        // Strings are handled before m_seen is touched: they print in full at each use and take no
        // number, so the numbers count classes and arrays only.
        if (auto* s = std::get_if<StringNode>(&node.body)) return Quoted(s->text);
        if (auto seen = m_seen.find(n); seen != m_seen.end()) return Put("@" + std::to_string(seen->second));
        // The number is the map's size before the insert, 0 for the first node. Marking the node
        // before its contents are walked is what ends a cycle: a first node that refers to itself
        // prints @0 there.
        m_seen.emplace(n, m_seen.size());
        if (depth >= kMaxDepth) return Put("...");
        if (auto* c = std::get_if<ClassNode>(&node.body)) {
            const ClassLayout& layout = m_doc.layouts.at(c->layout);
            Put(layout.name);
            Put("{");
            for (size_t i = 0; i < c->members.size(); ++i) {
                if (i) Put(",");
                Put(i < layout.memberNames.size() ? layout.memberNames[i] : "?");
                Put("=");
                Slot(c->members[i], depth + 1);
            }
            return Put("}");
        }
        const ArrayNode& a = std::get<ArrayNode>(node.body);
        Put(TypeName(a.element));
        Put("[");
        for (size_t i = 0; i < a.lengths.size(); ++i) {
            if (i) Put(",");
            if (!a.lowerBounds.empty()) Put(std::to_string(a.lowerBounds[i]) + ":");
            Put(std::to_string(a.lengths[i]));
        }
        Put("]{");
        for (size_t i = 0; i < a.items.size(); ++i) {
            if (i) Put(",");
            Slot(a.items[i], depth + 1);
            // Leaves a huge array early once the limit is passed, as the remaining calls would add
            // nothing.
            if (m_out.size() > m_max) break;
        }
        Put("}");
    }

    const Document& m_doc;
    size_t m_max;
    std::string m_out;
    std::unordered_map<NodeId, size_t> m_seen;
};

}  // namespace

std::string Describe(const Document& doc, size_t maxLength) {
    // An empty document has no node for the default root 0 to name, so it prints as null.
    return Describe(doc, doc.nodes.empty() ? Value::Null() : Value::Ref(doc.root), maxLength);
}

std::string Describe(const Document& doc, const Value& value, size_t maxLength) {
    return Describer(doc, maxLength).Run(value);
}

}  // namespace nrbf
