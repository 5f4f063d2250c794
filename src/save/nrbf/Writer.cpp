/*
 * Encodes a Document as an MS-NRBF byte stream. Starting at the root, objects leave a first-in,
 * first-out queue one by one; writing an object's slots assigns ids to the nodes it refers to and
 * queues those not seen yet, so cycles end and long reference chains don't deepen the call stack.
 * Strings and value-type instances are the exception: they are written inline, in the slot that
 * holds them. Class layouts and libraries are described once and referred to by id afterwards. A
 * problem at any depth is thrown and becomes an error result at the public entry point, so no
 * partial stream is returned.
 */
#include "save/nrbf/Writer.h"

#include <deque>
#include <limits>
#include <string>
#include <unordered_map>

#include "save/nrbf/Text.h"

namespace nrbf {
namespace {

// Thrown by Fail and caught in Write. It doesn't derive from std::exception, so it needs its own
// catch clause there.
struct EncodeError {
    std::string message;
};

[[noreturn]] void Fail(const std::string& message) {
    throw EncodeError{message};
}

// Growing byte buffer with the encodings the records are built from. It knows nothing of ids or
// record order; the Emitter has to append fields in the order the format expects.
class Output {
public:
    void U8(uint8_t v) { bytes.push_back(v); }
    // Writes the low n bytes of v, least significant first, and drops the rest. n must not exceed
    // 8, or the shift would pass the width of v.
    void Le(uint64_t v, size_t n) {
        for (size_t i = 0; i < n; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void I32(int32_t v) { Le(static_cast<uint32_t>(v), 4); }
    void Record(RecordType rt) { U8(static_cast<uint8_t>(rt)); }
    // The byte length goes first, seven bits at a time from the low end, with the top bit set
    // while more follow: 300 becomes AC 02. The do-while makes an empty string still write its
    // single zero byte.
    void LengthPrefixed(std::string_view text) {
        if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) Fail("string too long");
        auto length = static_cast<uint32_t>(text.size());
        do {
            uint8_t b = length & 0x7F;
            length >>= 7;
            if (length) b |= 0x80;
            U8(b);
        } while (length);
        bytes.insert(bytes.end(), text.begin(), text.end());
    }

    std::vector<uint8_t> bytes;
};

// State of one encoding run. Ids, layouts and the buffer carry over from object to object, so an
// instance serves a single call of Run, which also moves the buffer out.
class Emitter {
public:
    Emitter(const Document& doc, const WriteLimits& limits)
        : m_doc(doc), m_limits(limits), m_ids(doc.nodes.size(), 0), m_layoutFirstId(doc.layouts.size(), 0) {}

    // The root takes the first id from the counter, which is how it matches the root id 1 already
    // written in the header. Nothing may call NextId before that.
    std::vector<uint8_t> Run() {
        CheckNode(m_doc.root);
        m_out.Record(RecordType::SerializedStreamHeader);
        m_out.I32(1);   // root id
        m_out.I32(-1);  // header id
        m_out.I32(1);
        m_out.I32(0);
        m_ids[m_doc.root] = NextId();
        m_queue.push_back(m_doc.root);
        while (!m_queue.empty()) {
            const NodeId n = m_queue.front();
            // Popped before writing, because WriteObject may push further nodes onto the same
            // queue.
            m_queue.pop_front();
            WriteObject(n, m_ids[n]);
        }
        m_out.Record(RecordType::MessageEnd);
        return std::move(m_out.bytes);
    }

private:
    // One counter serves objects, libraries and inline value types, so no two of them share an id.
    // Stopping at the int32 maximum keeps the increment from overflowing.
    int32_t NextId() {
        if (m_nextId == std::numeric_limits<int32_t>::max()) Fail("too many objects");
        return m_nextId++;
    }

    void CheckSize() const {
        if (m_out.bytes.size() > m_limits.maxBytes)
            Fail("the stream would exceed " + std::to_string(m_limits.maxBytes) + " bytes");
    }

    // Node ids come from the document and index both nodes and m_ids, so the root and each
    // reference pass through here before use.
    void CheckNode(NodeId n) const {
        if (n >= m_doc.nodes.size())
            Fail("reference to node " + std::to_string(n) + ", which does not exist");
    }

    // Writes the full record of a node under an id the caller has already assigned. A body that is
    // neither class nor array is taken as a string.
    void WriteObject(NodeId n, int32_t id) {
        CheckSize();
        const Node& node = m_doc.nodes[n];
        if (auto* c = std::get_if<ClassNode>(&node.body)) return WriteClass(*c, id);
        if (auto* a = std::get_if<ArrayNode>(&node.body)) return WriteArray(*a, id);
        m_out.Record(RecordType::BinaryObjectString);
        m_out.I32(id);
        m_out.LengthPrefixed(std::get<StringNode>(node.body).text);
    }

    // Writes a library record the first time a name is seen. It must run before the record that
    // mentions the library has begun, since its own bytes would otherwise land in the middle of
    // that record.
    void EnsureLibrary(const std::string& library) {
        if (m_libraryIds.count(library)) return;
        const int32_t id = NextId();
        m_libraryIds.emplace(library, id);
        m_out.Record(RecordType::BinaryLibrary);
        m_out.I32(id);
        m_out.LengthPrefixed(library);
    }

    // Writes what a type kind needs beyond its tag byte: a primitive code, a class name, or a
    // class name plus library id. String, Object and the string and object array kinds need
    // nothing. For a Class, EnsureLibrary must have run first, otherwise the lookup throws.
    void WriteAdditionalInfo(const DeclaredType& t) {
        switch (t.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                if (!IsValuePrimitive(t.primitive)) Fail("declared primitive type is not a value type");
                m_out.U8(static_cast<uint8_t>(t.primitive));
                break;
            case BinaryType::SystemClass:
                m_out.LengthPrefixed(t.className);
                break;
            case BinaryType::Class:
                m_out.LengthPrefixed(t.className);
                m_out.I32(m_libraryIds.at(t.library));
                break;
            default:
                break;
        }
    }

    void WriteClass(const ClassNode& c, int32_t id) {
        if (c.layout >= m_doc.layouts.size()) Fail("class node with no layout");
        const ClassLayout& layout = m_doc.layouts[c.layout];
        const size_t count = layout.memberNames.size();
        if (c.members.size() != count || (layout.hasTypes && layout.memberTypes.size() != count))
            Fail("class " + layout.name + " has values that do not match its members");
        // A nonzero entry means an earlier object already spelled out this layout, so its id
        // stands in for the name, members and types.
        if (m_layoutFirstId[c.layout] != 0) {
            m_out.Record(RecordType::ClassWithId);
            m_out.I32(id);
            m_out.I32(m_layoutFirstId[c.layout]);
        } else {
            const bool system = layout.library.empty();
            if (!system) EnsureLibrary(layout.library);
            // Libraries of the member types are needed too, because the additional type
            // information refers to them by id.
            if (layout.hasTypes)
                for (const DeclaredType& t : layout.memberTypes)
                    if (t.kind == BinaryType::Class) EnsureLibrary(t.library);
            m_out.Record(layout.hasTypes
                             ? (system ? RecordType::SystemClassWithMembersAndTypes
                                       : RecordType::ClassWithMembersAndTypes)
                             : (system ? RecordType::SystemClassWithMembers : RecordType::ClassWithMembers));
            m_out.I32(id);
            m_out.LengthPrefixed(layout.name);
            m_out.I32(static_cast<int32_t>(count));
            for (const std::string& name : layout.memberNames) m_out.LengthPrefixed(name);
            if (layout.hasTypes) {
                // All the kind tags come first and the additional information follows as a second
                // list, so the two loops can't be merged.
                for (const DeclaredType& t : layout.memberTypes) m_out.U8(static_cast<uint8_t>(t.kind));
                for (const DeclaredType& t : layout.memberTypes) WriteAdditionalInfo(t);
            }
            if (!system) m_out.I32(m_libraryIds.at(layout.library));
            // Set before the members are written, so an inline value type of the same layout
            // nested below can already refer to this description.
            m_layoutFirstId[c.layout] = id;
        }
        for (size_t i = 0; i < count; ++i)
            WriteSlot(c.members[i], layout.hasTypes ? &layout.memberTypes[i] : nullptr);
    }

    // Writes only the bytes of the value; any type code is the caller's job. Le cuts sign-extended
    // bits to the width of the type, so an Int16 of -2 comes out as FE FF.
    void WritePrimitive(const Value& v) {
        switch (v.type()) {
            case PrimitiveType::Boolean:
            case PrimitiveType::Byte:
            case PrimitiveType::SByte:
                m_out.U8(static_cast<uint8_t>(v.Bits()));
                break;
            case PrimitiveType::Int16:
            case PrimitiveType::UInt16:
                m_out.Le(v.Bits(), 2);
                break;
            case PrimitiveType::Int32:
            case PrimitiveType::UInt32:
            case PrimitiveType::Single:
                m_out.Le(v.Bits(), 4);
                break;
            case PrimitiveType::Int64:
            case PrimitiveType::UInt64:
            case PrimitiveType::Double:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                m_out.Le(v.Bits(), 8);
                break;
            // A Char has no length prefix and takes one to four bytes as UTF-8.
            case PrimitiveType::Char: {
                auto text = EncodeUtf8(static_cast<char32_t>(v.Bits()));
                if (!text) Fail("Char value is not a Unicode scalar value");
                m_out.bytes.insert(m_out.bytes.end(), text->begin(), text->end());
                break;
            }
            case PrimitiveType::Decimal:
                // The bits of a Decimal are an index into the document's texts, so the range is
                // tested before the text is looked at.
                if (v.Bits() >= m_doc.texts.size() || !IsDecimalText(m_doc.texts[v.Bits()]))
                    Fail("Decimal value without valid text");
                m_out.LengthPrefixed(m_doc.texts[v.Bits()]);
                break;
            default:
                Fail("value of primitive type Null or String");
        }
    }

    // One member or element. type is the declared type, null for members without types.
    void WriteSlot(const Value& v, const DeclaredType* type) {
        // A slot declared primitive carries bare bytes with no record tag. The value must
        // therefore have exactly the declared type, as a reader has only the declaration to go by;
        // null fails here as well.
        if (type && type->kind == BinaryType::Primitive) {
            if (!v.Is(type->primitive))
                Fail("a " + std::string(PrimitiveTypeName(type->primitive)) +
                     " slot holds another kind of value");
            return WritePrimitive(v);
        }
        if (v.IsNull()) return m_out.Record(RecordType::ObjectNull);
        if (v.IsPrimitive()) {
            m_out.Record(RecordType::MemberPrimitiveTyped);
            m_out.U8(static_cast<uint8_t>(v.type()));
            return WritePrimitive(v);
        }
        const NodeId n = v.node();
        CheckNode(n);
        const Node& node = m_doc.nodes[n];
        // The first use of a string writes it in place and gives it an id; later uses become
        // references to that id.
        if (std::holds_alternative<StringNode>(node.body)) {
            if (m_ids[n] != 0) return WriteReference(m_ids[n]);
            m_ids[n] = NextId();
            return WriteObject(n, m_ids[n]);
        }
        // Value types are embedded in their slot and m_ids isn't consulted, so a node reached from
        // two slots is written twice. This path recurses, and the depth limit is what stops a
        // value type that contains itself.
        if (node.valueType && std::holds_alternative<ClassNode>(node.body)) {
            if (++m_depth > m_limits.maxDepth)
                Fail("value types nest deeper than " + std::to_string(m_limits.maxDepth) + " levels");
            CheckSize();
            // The id is negated, which sets inline value types apart from objects that a member
            // reference can name, while the shared counter keeps its magnitude unique.
            WriteClass(std::get<ClassNode>(node.body), -NextId());
            --m_depth;
            return;
        }
        // The id is handed out when the node is queued, not when it is written. That allows
        // forward references and keeps a node from being queued twice.
        if (m_ids[n] == 0) {
            m_ids[n] = NextId();
            m_queue.push_back(n);
        }
        WriteReference(m_ids[n]);
    }

    void WriteReference(int32_t id) {
        m_out.Record(RecordType::MemberReference);
        m_out.I32(id);
    }

    void WriteArray(const ArrayNode& a, int32_t id) {
        const bool offset = a.shape == ArrayShape::SingleOffset || a.shape == ArrayShape::JaggedOffset ||
                            a.shape == ArrayShape::RectangularOffset;
        // Lower bounds must be given once per dimension for the offset shapes and be absent for
        // the others, since they are written without a count of their own.
        if (a.lengths.empty() || (offset && a.lowerBounds.size() != a.lengths.size()) ||
            (!offset && !a.lowerBounds.empty()))
            Fail("array with inconsistent dimensions");
        uint64_t total = 1;
        for (int32_t length : a.lengths) {
            if (length < 0) Fail("negative array length");
            total *= static_cast<uint64_t>(length);
            // Tested after each factor: both operands then stay below 2^31, so the 64-bit product
            // can't wrap. Lengths 2 and 3 need 6 items; a zero length needs none.
            if (total > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) Fail("array too large");
        }
        if (total != a.items.size()) Fail("array items do not match its lengths");

        const BinaryType kind = a.element.kind;
        // Plain one-dimensional arrays of primitives, strings or objects have shorter records of
        // their own. Other shapes and element kinds take the general BinaryArray record.
        if (a.shape == ArrayShape::Single &&
            (kind == BinaryType::Primitive || kind == BinaryType::String || kind == BinaryType::Object)) {
            m_out.Record(kind == BinaryType::Primitive ? RecordType::ArraySinglePrimitive
                         : kind == BinaryType::String  ? RecordType::ArraySingleString
                                                       : RecordType::ArraySingleObject);
            m_out.I32(id);
            m_out.I32(a.lengths[0]);
            if (kind == BinaryType::Primitive) WriteAdditionalInfo(a.element);
        } else {
            if (kind == BinaryType::Class) EnsureLibrary(a.element.library);
            m_out.Record(RecordType::BinaryArray);
            m_out.I32(id);
            m_out.U8(static_cast<uint8_t>(a.shape));
            m_out.I32(static_cast<int32_t>(a.lengths.size()));
            for (int32_t length : a.lengths) m_out.I32(length);
            for (int32_t bound : a.lowerBounds) m_out.I32(bound);
            m_out.U8(static_cast<uint8_t>(kind));
            WriteAdditionalInfo(a.element);
        }
        for (size_t i = 0; i < a.items.size();) {
            // Consecutive nulls collapse into one record: a single null has its own tag, 2 to 255
            // use a one-byte count, and 256 or more a four-byte count. Primitive arrays skip this,
            // so a null in one reaches WriteSlot and fails.
            if (kind != BinaryType::Primitive && a.items[i].IsNull()) {
                size_t run = 1;
                while (i + run < a.items.size() && a.items[i + run].IsNull()) ++run;
                if (run == 1) {
                    m_out.Record(RecordType::ObjectNull);
                } else if (run < 256) {
                    m_out.Record(RecordType::ObjectNullMultiple256);
                    m_out.U8(static_cast<uint8_t>(run));
                } else {
                    m_out.Record(RecordType::ObjectNullMultiple);
                    m_out.I32(static_cast<int32_t>(run));
                }
                i += run;
                continue;
            }
            WriteSlot(a.items[i], &a.element);
            ++i;
        }
    }

    // The document and the limits are held by reference and must outlive the Emitter.
    const Document& m_doc;
    const WriteLimits& m_limits;
    // Number of value types currently open around the slot being written; queued objects start
    // again from zero.
    size_t m_depth = 0;
    Output m_out;
    // Starts at 1 because 0 marks "no id yet" in m_ids and m_layoutFirstId.
    int32_t m_nextId = 1;
    std::vector<int32_t> m_ids;            // per node: its id once referenced (never set for value types)
    std::vector<int32_t> m_layoutFirstId;  // per layout: id of the object that described it
    std::unordered_map<std::string, int32_t> m_libraryIds;
    std::deque<NodeId> m_queue;
};

}  // namespace

Result<std::vector<uint8_t>> Write(const Document& doc, const WriteLimits& limits) {
    try {
        return Emitter(doc, limits).Run();
    } catch (const EncodeError& e) {
        return Error{e.message};
    } catch (const std::exception& e) {
        return Error{std::string("encoding failed: ") + e.what()};
    }
}

}  // namespace nrbf
