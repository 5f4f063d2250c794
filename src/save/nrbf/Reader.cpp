/*
 * Decodes a binary formatter stream into a Document in one forward pass followed by a fix-up pass.
 * Parser::Run reads the header, then takes top-level records until the end record; ReadObject adds
 * a node for each object, and ReadSlots fills its members or items, calling back into ReadObject
 * for records nested in them. During this pass references hold the object ids of the stream, and
 * Resolve turns them into node indexes once all objects are known. Sizes are checked against the
 * bytes left or a memory budget, and errors are thrown and become a failed Result in Read.
 */
#include "save/nrbf/Reader.h"

#include <limits>
#include <new>
#include <string>
#include <unordered_map>
#include <utility>

#include "save/nrbf/ByteInput.h"
#include "save/nrbf/Text.h"

namespace nrbf {
namespace {

using detail::DecodeError;
using detail::Input;

// The .NET runtime allows no array with more dimensions than this.
constexpr int32_t kMaxRank = 32;
// ReadPrimitive compares this with the low 62 bits of a DateTime only, after masking off the kind.
constexpr uint64_t kMaxDateTimeTicks = 3'155'378'975'999'999'999;

// Smallest encoded size of one primitive value, to check a count against the bytes left.
size_t MinimumWidth(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        default:
            return 1;  // Boolean, Byte, SByte, Char (1-4 bytes), Decimal (length + text)
    }
}

// Names the records that define an object with an id of its own. Run and ReadSlotRecord pass just
// these to ReadObject, so a record type added to the switch there has to be added here as well.
bool IsObjectRecord(RecordType rt) {
    switch (rt) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return true;
        default:
            return false;
    }
}

class Parser {
public:
    Parser(std::span<const uint8_t> bytes, const Limits& limits) : m_in(bytes), m_limits(limits) {
        // The budget grows with the input: with baseMemory 1000 and memoryPerInputByte 10, a
        // stream of 50 bytes may use 1500. The comparison divides instead of multiplying, so it
        // cannot overflow itself, and a product too large for size_t becomes the largest size_t
        // rather than wrapping to a small budget.
        const size_t perByte = limits.memoryPerInputByte;
        const size_t size = bytes.size();
        m_budget = (perByte != 0 && size > (std::numeric_limits<size_t>::max() - limits.baseMemory) / perByte)
                       ? std::numeric_limits<size_t>::max()
                       : limits.baseMemory + size * perByte;
        m_budgetTotal = m_budget;
    }

    // Moves the document out at the end, so a Parser serves one run. The position is taken before
    // the type byte is read, so that an error points at the start of the record.
    Document Run() {
        Header();
        for (;;) {
            const size_t at = m_in.Position();
            const auto rt = static_cast<RecordType>(m_in.U8());
            if (rt == RecordType::MessageEnd) break;
            if (rt == RecordType::BinaryLibrary) {
                Library();
            } else if (IsObjectRecord(rt)) {
                ReadObject(rt, at, false);
            } else {
                m_in.Fail(at, "record type " + std::to_string(static_cast<int>(rt)) +
                                  " cannot stand at the top level of a stream");
            }
        }
        // This has to wait for the end of the stream, since a reference may name an object that is
        // defined after it.
        Resolve();
        return std::move(m_doc);
    }

private:
    // What ReadSlots must know about one member or item: whether a bare value stands there, and of
    // which type. For other slots the type is not used.
    struct Slot {
        bool primitive;
        PrimitiveType type;
    };

    // Counts memory against the budget before it is allocated.
    void Spend(size_t bytes) {
        if (bytes > m_budget)
            m_in.Fail("the decoded graph would need more than the " + std::to_string(m_budgetTotal) +
                      " bytes of memory allowed for this input");
        // Nothing is ever given back, so the budget limits the sum of all charges, not the peak.
        m_budget -= bytes;
    }

    void Header() {
        if (static_cast<RecordType>(m_in.U8()) != RecordType::SerializedStreamHeader)
            m_in.Fail(0, "no serialization header");
        // The root is only an id at this point; its object comes later, and Resolve looks it up.
        m_rootId = m_in.I32();
        m_in.I32();  // header id
        const int32_t major = m_in.I32();
        const int32_t minor = m_in.I32();
        // The major version starts at offset 9, after the record type byte and two 4-byte ids,
        // which is why the error names that position.
        if (major != 1 || minor != 0)
            m_in.Fail(
                9, "format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
    }

    void Library() {
        const size_t at = m_in.Position();
        // A library has to be defined before the first class that names it, because LibraryName
        // looks the id up while the class is being read.
        const int32_t id = m_in.I32();
        std::string name = m_in.LengthPrefixed("library name");
        Spend(name.size() + 64);
        if (!m_libraries.emplace(id, std::move(name)).second)
            m_in.Fail(at, "library id " + std::to_string(id) + " is defined twice");
    }

    // Returns a reference into m_libraries, which stays valid while more libraries are added, as
    // unordered_map does not move its elements. The position is that of the id and serves the
    // error only.
    const std::string& LibraryName(size_t at, int32_t id) {
        auto it = m_libraries.find(id);
        if (it == m_libraries.end()) m_in.Fail(at, "unknown library id " + std::to_string(id));
        return it->second;
    }

    // Ties an object id of the stream to its node. Objects are registered before their contents
    // are read, so an object nested inside another cannot take the id of the one around it.
    void Register(size_t at, int32_t id, NodeId node) {
        if (id == 0) m_in.Fail(at, "object id 0");
        // The id maps' entries and the node vector's spare capacity.
        Spend(96 + sizeof(Node));
        if (!m_objects.emplace(id, node).second)
            m_in.Fail(at, "object id " + std::to_string(id) + " is used twice");
    }

    PrimitiveType ReadPrimitiveType(const char* where) {
        const size_t at = m_in.Position();
        const auto t = static_cast<PrimitiveType>(m_in.U8());
        if (!IsValuePrimitive(t))
            m_in.Fail(at,
                      "primitive type " + std::to_string(static_cast<int>(t)) + " is not valid for " + where);
        // PrimitiveType values that carry no value of their own have been refused by now, so
        // callers can pass the result straight to ReadPrimitive or MinimumWidth.
        return t;
    }

    // Returns the object id of the record; the node is in the document.
    int32_t ReadObject(RecordType rt, size_t at, bool inlined) {
        // Only records standing inside other records nest; top-level records are depth 0.
        struct DepthGuard {
            size_t& depth;
            bool counted;
            ~DepthGuard() { depth -= counted ? 1 : 0; }
        } guard{m_depth, inlined};
        // Nested records recurse on the call stack, and this limit keeps a crafted or broken chain
        // from exhausting it. With maxDepth 2, a record inside a record inside a top-level object
        // passes and one level more fails. The guard takes the count back on each way out,
        // exceptions included, so siblings do not add up.
        if (inlined && ++m_depth > m_limits.maxDepth)
            m_in.Fail(at, "records nest deeper than " + std::to_string(m_limits.maxDepth) + " levels");

        switch (rt) {
            case RecordType::ClassWithId: {
                const int32_t id = m_in.I32();
                const int32_t metadataId = m_in.I32();
                // The metadata id is the object id of an earlier instance. As ReadClassValues
                // enters each instance here, that one may itself have been a ClassWithId record.
                auto it = m_classLayouts.find(metadataId);
                if (it == m_classLayouts.end())
                    m_in.Fail(at, "class reuses the layout of object " + std::to_string(metadataId) +
                                      ", which is not an earlier class");
                ReadClassValues(at, id, it->second, inlined);
                return id;
            }
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: {
                const bool typed = rt == RecordType::SystemClassWithMembersAndTypes ||
                                   rt == RecordType::ClassWithMembersAndTypes;
                const bool system = rt == RecordType::SystemClassWithMembers ||
                                    rt == RecordType::SystemClassWithMembersAndTypes;
                ClassLayout layout;
                // The parts are read in stream order: id, name and member names, then the member
                // types if the record has them, then the library id if the class is not a system
                // class. Without types, memberTypes stays empty and hasTypes is false, which makes
                // ReadClassValues expect a full record for each member.
                const int32_t id = ReadClassInfo(layout);
                layout.hasTypes = typed;
                if (typed) ReadMemberTypes(layout);
                if (!system) {
                    const size_t libraryAt = m_in.Position();
                    layout.library = LibraryName(libraryAt, m_in.I32());
                }
                // Appended without a search for an equal layout, unlike Document::AddLayout, so
                // the new index is simply the last one.
                m_doc.layouts.push_back(std::move(layout));
                ReadClassValues(at, id, static_cast<uint32_t>(m_doc.layouts.size() - 1), inlined);
                return id;
            }
            case RecordType::BinaryObjectString: {
                const int32_t id = m_in.I32();
                std::string text = m_in.LengthPrefixed("string");
                Spend(text.size() + sizeof(Node));
                Register(at, id, m_doc.AddString(std::move(text)));
                return id;
            }
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return ReadSingleArray(rt, at);
            case RecordType::BinaryArray:
                return ReadBinaryArray(at);
            default:
                m_in.Fail(at, "record type " + std::to_string(static_cast<int>(rt)) + " is not an object");
        }
    }

    // Fills in the name and the member names and returns the object id. The caller registers that
    // id later, through ReadClassValues.
    int32_t ReadClassInfo(ClassLayout& layout) {
        const int32_t id = m_in.I32();
        layout.name = m_in.LengthPrefixed("class name");
        const size_t countAt = m_in.Position();
        const int32_t count = m_in.I32();
        // Every member name takes at least one byte.
        if (count < 0 || static_cast<size_t>(count) > m_in.Remaining())
            m_in.Fail(countAt, "member count " + std::to_string(count) + " does not fit the data");
        Spend(layout.name.size() + sizeof(ClassLayout) +
              static_cast<size_t>(count) * (sizeof(std::string) + sizeof(DeclaredType)));
        // The count was checked against the bytes left and charged to the budget above, so a false
        // count cannot cause a huge reservation here.
        layout.memberNames.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) {
            layout.memberNames.push_back(m_in.LengthPrefixed("member name"));
            Spend(layout.memberNames.back().size());
        }
        return id;
    }

    // Completes a type whose kind byte has already been read. Strings, objects and arrays of them
    // have no further data in the stream, so the default case reads nothing.
    DeclaredType ReadAdditionalInfo(BinaryType kind, const char* where) {
        DeclaredType type;
        type.kind = kind;
        switch (kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                type.primitive = ReadPrimitiveType(where);
                break;
            case BinaryType::SystemClass:
                type.className = m_in.LengthPrefixed("class name");
                Spend(type.className.size());
                break;
            case BinaryType::Class: {
                type.className = m_in.LengthPrefixed("class name");
                const size_t at = m_in.Position();
                type.library = LibraryName(at, m_in.I32());
                Spend(type.className.size() + type.library.size());
                break;
            }
            default:
                break;
        }
        return type;
    }

    BinaryType ReadBinaryType() {
        const size_t at = m_in.Position();
        const uint8_t b = m_in.U8();
        if (b > static_cast<uint8_t>(BinaryType::PrimitiveArray))
            m_in.Fail(at, "binary type " + std::to_string(b) + " is not valid");
        // The cast comes after the range check, so the switches on this type see only values up to
        // PrimitiveArray.
        return static_cast<BinaryType>(b);
    }

    // The stream lists the kind bytes of all members first and their details afterwards, hence two
    // loops. For members of kinds Primitive, String and Class it holds three kind bytes, then the
    // primitive type, then the class name and library id; the String member adds nothing to the
    // second part.
    void ReadMemberTypes(ClassLayout& layout) {
        std::vector<BinaryType> kinds;
        kinds.reserve(layout.memberNames.size());
        for (size_t i = 0; i < layout.memberNames.size(); ++i) kinds.push_back(ReadBinaryType());
        layout.memberTypes.reserve(kinds.size());
        for (BinaryType kind : kinds) layout.memberTypes.push_back(ReadAdditionalInfo(kind, "a member"));
    }

    void ReadClassValues(size_t at, int32_t id, uint32_t layoutIndex, bool inlined) {
        // Copy what the walk needs: nested records may add layouts and nodes, moving both vectors.
        std::vector<Slot> slots;
        {
            const ClassLayout& layout = m_doc.layouts[layoutIndex];
            Spend(layout.memberNames.size() * (sizeof(Value) + sizeof(Slot)) + sizeof(Node));
            slots.reserve(layout.memberNames.size());
            for (size_t i = 0; i < layout.memberNames.size(); ++i) {
                // Only a member declared as a primitive is stored bare. A primitive held in an
                // Object member comes as a typed record instead, which ReadSlotRecord handles.
                const bool primitive = layout.hasTypes && layout.memberTypes[i].kind == BinaryType::Primitive;
                slots.push_back(
                    {primitive, primitive ? layout.memberTypes[i].primitive : PrimitiveType::Null});
            }
        }
        // The node is added empty and before its members are read, so it has its index and id by
        // the time nested records arrive, and it precedes them in the node vector. A class record
        // standing inside another record is taken as a value type, a top-level one is not.
        const NodeId node = m_doc.AddClass(layoutIndex, {}, inlined);
        Register(at, id, node);
        // Entered before the values are read, so that a member of the same class can already reuse
        // this layout. Register has refused a repeated id by now, so the emplace does insert.
        m_classLayouts.emplace(id, layoutIndex);
        std::vector<Value> values(slots.size());
        ReadSlots(values, [&](size_t i) { return slots[i]; });
        // The node is looked up again by index because ReadSlots may have grown the vector and
        // moved it.
        std::get<ClassNode>(m_doc.nodes[node].body).members = std::move(values);
    }

    int32_t ReadSingleArray(RecordType rt, size_t at) {
        const int32_t id = m_in.I32();
        const size_t lengthAt = m_in.Position();
        const int32_t length = m_in.I32();
        if (length < 0) m_in.Fail(lengthAt, "negative array length " + std::to_string(length));
        ArrayNode array;
        array.shape = ArrayShape::Single;
        array.lengths = {length};
        if (rt == RecordType::ArraySinglePrimitive) {
            array.element = DeclaredType::Primitive(ReadPrimitiveType("an array"));
        } else {
            // Object and string arrays name no element type in the record; the record type alone
            // tells it.
            array.element =
                rt == RecordType::ArraySingleString ? DeclaredType::String() : DeclaredType::Object();
        }
        return FinishArray(at, id, std::move(array), static_cast<size_t>(length));
    }

    int32_t ReadBinaryArray(size_t at) {
        const int32_t id = m_in.I32();
        const size_t shapeAt = m_in.Position();
        const uint8_t shapeByte = m_in.U8();
        if (shapeByte > static_cast<uint8_t>(ArrayShape::RectangularOffset))
            m_in.Fail(shapeAt, "array shape " + std::to_string(shapeByte) + " is not valid");
        ArrayNode array;
        array.shape = static_cast<ArrayShape>(shapeByte);
        const size_t rankAt = m_in.Position();
        const int32_t rank = m_in.I32();
        const bool rectangular =
            array.shape == ArrayShape::Rectangular || array.shape == ArrayShape::RectangularOffset;
        // Only the rectangular shapes may have several dimensions. A jagged array has rank 1, and
        // its items are arrays themselves.
        if (rank < 1 || rank > kMaxRank || (!rectangular && rank != 1))
            m_in.Fail(rankAt, "array rank " + std::to_string(rank) + " is not valid for its shape");
        uint64_t total = 1;
        for (int32_t i = 0; i < rank; ++i) {
            const size_t lengthAt = m_in.Position();
            const int32_t length = m_in.I32();
            if (length < 0) m_in.Fail(lengthAt, "negative array length " + std::to_string(length));
            array.lengths.push_back(length);
            // Both factors are below 2^31 at each step, so the 64-bit product cannot wrap before
            // it is checked. Lengths 3 and 4 give 12 items, while 65536 by 65536 gives 2^32 and
            // fails at the second length. A length of 0 makes the array empty.
            total *= static_cast<uint64_t>(length);
            if (total > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                m_in.Fail(lengthAt, "array has more elements than an array can hold");
        }
        // The lower bounds follow all the lengths and exist only for the offset shapes; otherwise
        // the vector stays empty, which Describe relies on.
        if (array.shape == ArrayShape::SingleOffset || array.shape == ArrayShape::JaggedOffset ||
            array.shape == ArrayShape::RectangularOffset)
            for (int32_t i = 0; i < rank; ++i) array.lowerBounds.push_back(m_in.I32());
        const BinaryType kind = ReadBinaryType();
        array.element = ReadAdditionalInfo(kind, "an array");
        return FinishArray(at, id, std::move(array), static_cast<size_t>(total));
    }

    // Shared end of both array readers: checks the count, adds and registers the node, then reads
    // the items.
    int32_t FinishArray(size_t at, int32_t id, ArrayNode array, size_t count) {
        const bool primitive = array.element.kind == BinaryType::Primitive;
        const PrimitiveType type = array.element.primitive;
        // Dividing avoids an overflow in count times width. With 20 bytes left, 5 Int32 values fit
        // and 6 are refused before anything is allocated. Other items cannot be checked this way,
        // because one short null record can stand for many of them; for these the budget is the
        // limit.
        if (primitive && count > m_in.Remaining() / MinimumWidth(type))
            m_in.Fail(at, "array of " + std::to_string(count) + " " + std::string(PrimitiveTypeName(type)) +
                              " values does not fit the data");
        Spend(count * sizeof(Value) + sizeof(Node));
        const NodeId node = m_doc.AddArray(std::move(array));
        Register(at, id, node);
        std::vector<Value> items(count);
        ReadSlots(items, [&](size_t) { return Slot{primitive, type}; });
        // As in ReadClassValues, the items may have added nodes, so the array is fetched anew by
        // its index.
        std::get<ArrayNode>(m_doc.nodes[node].body).items = std::move(items);
        return id;
    }

    // Fills the slots of a class or array: primitive slots hold bare values, the others records
    // (one null record may stand for a run of null slots).
    template <class SlotOf>
    void ReadSlots(std::vector<Value>& out, SlotOf slotOf) {
        size_t i = 0;
        while (i < out.size()) {
            // Asked for each slot afresh, since the members of one class may mix bare values and
            // records.
            const Slot slot = slotOf(i);
            if (slot.primitive) {
                out[i++] = ReadPrimitive(slot.type);
                continue;
            }
            const size_t at = m_in.Position();
            size_t nulls = 0;
            Value v = ReadSlotRecord(nulls);
            // Zero means that v is one real value. A single null goes through the run code below
            // with a count of 1.
            if (nulls == 0) {
                out[i++] = v;
                continue;
            }
            // A run must end within the object it started in. In an array of 5 with one item read,
            // a run of 4 fills it and a run of 5 is refused.
            if (nulls > out.size() - i)
                m_in.Fail(at, "a run of " + std::to_string(nulls) + " nulls overruns the " +
                                  std::to_string(out.size() - i) + " slots left");
            for (size_t end = i + nulls; i < end; ++i) {
                // A class may have primitive members between its references, and those have no
                // null, so a run may not pass over them.
                if (slotOf(i).primitive) m_in.Fail(at, "a run of nulls covers a primitive member");
                out[i] = Value::Null();
            }
        }
    }

    // One record standing for a value. Sets nulls to the number of null slots it stands for.
    Value ReadSlotRecord(size_t& nulls) {
        // Loops because a library definition may stand directly before the record that needs it.
        // Such a record fills no slot, so it is stored and the next one is read.
        for (;;) {
            const size_t at = m_in.Position();
            const auto rt = static_cast<RecordType>(m_in.U8());
            switch (rt) {
                case RecordType::BinaryLibrary:
                    Library();
                    continue;
                case RecordType::ObjectNull:
                    nulls = 1;
                    return Value::Null();
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    // The two forms differ in the width of the count, one byte or four. The wider
                    // type holds both, and a count below 1 is refused, as 0 would tell ReadSlots
                    // that a value was read.
                    const int64_t count = rt == RecordType::ObjectNullMultiple256 ? m_in.U8() : m_in.I32();
                    if (count < 1) m_in.Fail(at, "a run of " + std::to_string(count) + " nulls");
                    nulls = static_cast<size_t>(count);
                    return Value::Null();
                }
                case RecordType::MemberReference: {
                    const int32_t id = m_in.I32();
                    if (id == 0) m_in.Fail(at, "reference to object id 0");
                    // A negative id survives the cast: -3 is held as 4294967293 and becomes -3
                    // again when Resolve casts it back.
                    return Value::Ref(static_cast<uint32_t>(id));  // an object id until Resolve()
                }
                case RecordType::MemberPrimitiveTyped:
                    return ReadPrimitive(ReadPrimitiveType("a typed value"));
                default:
                    if (!IsObjectRecord(rt))
                        m_in.Fail(at,
                                  "record type " + std::to_string(static_cast<int>(rt)) + " is not a value");
                    // ReadObject also returns an object id and not a node index, so nested objects
                    // and references go through Resolve in the same way.
                    return Value::Ref(static_cast<uint32_t>(ReadObject(rt, at, true)));
            }
        }
    }

    Value ReadPrimitive(PrimitiveType t) {
        const size_t at = m_in.Position();
        switch (t) {
            case PrimitiveType::Boolean:
                return Value::Boolean(m_in.U8() != 0);
            case PrimitiveType::Byte:
            case PrimitiveType::SByte:
                // The bits are kept as read, with the type beside them to tell signed from
                // unsigned.
                return Value::FromBits(t, m_in.U8());
            case PrimitiveType::Int16:
            case PrimitiveType::UInt16:
                return Value::FromBits(t, m_in.Bytes(2));
            case PrimitiveType::Int32:
            case PrimitiveType::UInt32:
            case PrimitiveType::Single:
                return Value::FromBits(t, m_in.Bytes(4));
            case PrimitiveType::Int64:
            case PrimitiveType::UInt64:
            case PrimitiveType::Double:
            case PrimitiveType::TimeSpan:
                return Value::FromBits(t, m_in.U64());
            case PrimitiveType::DateTime: {
                const uint64_t raw = m_in.U64();
                // The top two bits hold the kind and are masked off for the check only; the value
                // keeps all 64 bits.
                if ((raw & 0x3FFF'FFFF'FFFF'FFFFull) > kMaxDateTimeTicks)
                    m_in.Fail(at, "DateTime out of range");
                return Value::DateTime(raw);
            }
            case PrimitiveType::Char: {
                // The first byte, looked at without consuming it, tells how many bytes the
                // character takes. The euro sign starts with E2, so 3 bytes are read and decoded
                // to U+20AC.
                const size_t length = Utf8SequenceLength(m_in.Peek());
                if (length == 0) m_in.Fail(at, "Char is not valid UTF-8");
                auto cp = DecodeUtf8(m_in.Raw(length));
                if (!cp) m_in.Fail(at, "Char is not valid UTF-8");
                return Value::Char(*cp);
            }
            case PrimitiveType::Decimal: {
                std::string text = m_in.LengthPrefixed("Decimal");
                // Decimals are stored as text and kept that way, so no digits are lost; the
                // document holds the text and the value its index.
                if (!IsDecimalText(text))
                    m_in.Fail(at, "Decimal \"" + text.substr(0, 32) + "\" is not a number");
                Spend(text.size() + sizeof(std::string));
                return m_doc.AddDecimal(std::move(text));
            }
            default:
                m_in.Fail(at, "primitive type " + std::to_string(static_cast<int>(t)) + " has no value");
        }
    }

    void Resolve() {
        auto resolve = [&](Value& v) {
            if (!v.IsRef()) return;
            const auto id = static_cast<int32_t>(v.node());
            // Ids are unique, as Register refuses repeats, so each reference has at most one
            // target.
            auto it = m_objects.find(id);
            if (it == m_objects.end())
                throw DecodeError{"reference to object " + std::to_string(id) +
                                  ", which the stream does not contain"};
            v = Value::Ref(it->second);
        };
        // Each slot is visited exactly once. That matters because a value already resolved looks
        // the same as one still holding an id, and a second pass would look up node indexes as
        // ids. Strings hold no references.
        for (Node& node : m_doc.nodes) {
            if (auto* c = std::get_if<ClassNode>(&node.body)) {
                for (Value& v : c->members) resolve(v);
            } else if (auto* a = std::get_if<ArrayNode>(&node.body)) {
                for (Value& v : a->items) resolve(v);
            }
        }
        auto root = m_objects.find(m_rootId);
        if (root == m_objects.end())
            throw DecodeError{"the root object " + std::to_string(m_rootId) + " is not in the stream"};
        // Set last, when the document is complete; until then root keeps its default of 0.
        m_doc.root = root->second;
    }

    Input m_in;
    // A reference, so the limits passed to Read have to outlive the parser.
    const Limits& m_limits;
    Document m_doc;
    size_t m_budget = 0;
    size_t m_budgetTotal = 0;
    size_t m_depth = 0;
    int32_t m_rootId = 0;
    // Object id to node index, for all objects; Resolve reads it once the records are done.
    std::unordered_map<int32_t, NodeId> m_objects;
    // Object id of a class instance to the index of its layout, for ClassWithId records.
    std::unordered_map<int32_t, uint32_t> m_classLayouts;
    std::unordered_map<int32_t, std::string> m_libraries;
};

}  // namespace

// Turns the exceptions of the parser into a failed Result, and a partly built document is dropped
// with the parser. The handler for bad_alloc has to stand before the one for std::exception, its
// base class, or it would not be reached.
Result<Document> Read(std::span<const uint8_t> bytes, const Limits& limits) {
    try {
        return Parser(bytes, limits).Run();
    } catch (const DecodeError& e) {
        return Error{e.message};
    } catch (const std::bad_alloc&) {
        return Error{"out of memory while decoding"};
    } catch (const std::exception& e) {
        return Error{std::string("decoding failed: ") + e.what()};
    }
}

Result<Document> Read(std::string_view bytes, const Limits& limits) {
    // Views the same bytes as unsigned without copying them, so they must stay alive during the
    // call.
    return Read(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), limits);
}

}  // namespace nrbf
