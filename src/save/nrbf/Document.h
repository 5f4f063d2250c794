#pragma once
// An object graph in memory: the classes, arrays and strings of one MS-NRBF stream and the root.
// Nodes refer to each other by index (Value::Ref), so shared objects and cycles need no special
// care; a graph read from a file and a graph built by code look alike, and the writer takes either.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "save/nrbf/Value.h"

namespace nrbf {

// The declared type of a member or of the elements of an array.
struct DeclaredType {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;  // Primitive, PrimitiveArray
    std::string className;                          // SystemClass, Class
    std::string library;                            // Class

    static DeclaredType Primitive(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
    static DeclaredType String() { return {BinaryType::String, PrimitiveType::Null, {}, {}}; }
    static DeclaredType Object() { return {BinaryType::Object, PrimitiveType::Null, {}, {}}; }
    static DeclaredType SystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::Null, std::move(name), {}};
    }
    static DeclaredType Class(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::Null, std::move(name), std::move(library)};
    }
    static DeclaredType ObjectArray() { return {BinaryType::ObjectArray, PrimitiveType::Null, {}, {}}; }
    static DeclaredType StringArray() { return {BinaryType::StringArray, PrimitiveType::Null, {}, {}}; }
    static DeclaredType PrimitiveArray(PrimitiveType p) { return {BinaryType::PrimitiveArray, p, {}, {}}; }

    bool operator==(const DeclaredType&) const = default;
};

// A class as a stream describes it once and later instances reuse.
struct ClassLayout {
    std::string name;
    std::string library;   // empty for a class of the core library
    bool hasTypes = true;  // false: member values are self-describing records
    std::vector<std::string> memberNames;
    std::vector<DeclaredType> memberTypes;  // one per member when hasTypes

    std::optional<size_t> MemberIndex(std::string_view member) const;
    bool operator==(const ClassLayout&) const = default;
};

struct ClassNode {
    uint32_t layout = 0;         // index into Document::layouts
    std::vector<Value> members;  // in layout order
};

struct ArrayNode {
    ArrayShape shape = ArrayShape::Single;
    std::vector<int32_t> lengths;      // one per dimension
    std::vector<int32_t> lowerBounds;  // one per dimension for the offset shapes, else empty
    DeclaredType element;
    std::vector<Value> items;  // row-major for rectangular arrays
};

struct StringNode {
    std::string text;  // UTF-8
};

struct Node {
    std::variant<ClassNode, ArrayNode, StringNode> body;
    // A value type (struct, enumeration): written inline where it is used, never referenced.
    bool valueType = false;
};

class Document {
public:
    std::vector<ClassLayout> layouts;
    std::vector<Node> nodes;
    std::vector<std::string> texts;  // Decimal values
    NodeId root = 0;

    // Reuses an equal layout when there is one, so instances share it as the stream will.
    uint32_t AddLayout(ClassLayout layout);
    NodeId AddClass(uint32_t layout, std::vector<Value> members, bool valueType = false);
    NodeId AddArray(ArrayNode array);
    NodeId AddString(std::string text);
    Value AddDecimal(std::string text);

    // Typed views of a node; null when the id is out of range or the node is of another kind.
    const ClassNode* Class(NodeId id) const;
    const ArrayNode* Array(NodeId id) const;
    const StringNode* String(NodeId id) const;
    const ClassLayout& LayoutOf(const ClassNode& node) const { return layouts[node.layout]; }

    // The named member of a class node; nullopt when it is no class node or has no such member.
    std::optional<Value> Member(NodeId id, std::string_view member) const;
    // The text of a value that references a string node, else null.
    const std::string* StringOf(const Value& value) const;
};

// True when the graphs reachable from the two roots have the same shape and values: node kinds,
// layouts, array shapes and element types, value-type marks (except the roots'), texts, and
// references pointing at corresponding nodes - one to one for reference types; value types are
// compared by content, since writing copies them wherever they are used.
bool Equivalent(const Document& a, const Document& b);

}  // namespace nrbf
