#pragma once
// The .NET collection classes as the binary formatter stores them: the generic list
// (List`1: _items, _size, _version) and the generic dictionary (Dictionary`2: Version, Comparer,
// HashSize, KeyValuePairs), with the type names of the core library.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "save/nrbf/Document.h"
#include "save/nrbf/Result.h"

namespace nrbf::dotnet {

inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// A type argument of a generic collection.
struct TypeArg {
    enum class Kind { Primitive, String, Object, SystemClass, Class };
    Kind kind = Kind::Object;
    PrimitiveType primitive = PrimitiveType::Null;
    std::string name;     // SystemClass, Class: full type name
    std::string library;  // Class

    static TypeArg Primitive(PrimitiveType p) { return {Kind::Primitive, p, {}, {}}; }
    static TypeArg String() { return {Kind::String, PrimitiveType::Null, {}, {}}; }
    static TypeArg Object() { return {Kind::Object, PrimitiveType::Null, {}, {}}; }
    static TypeArg SystemClass(std::string name) {
        return {Kind::SystemClass, PrimitiveType::Null, std::move(name), {}};
    }
    static TypeArg Class(std::string name, std::string library) {
        return {Kind::Class, PrimitiveType::Null, std::move(name), std::move(library)};
    }

    std::string QualifiedName() const;    // "System.Int32, mscorlib, ..." / "SaveLevel, Riffbreak, ..."
    DeclaredType AsMember() const;        // a member of this type
    DeclaredType AsArrayMember() const;   // a member holding an array of this type
    DeclaredType AsArrayElement() const;  // the element type of such an array
};

// "System.Collections.Generic.List`1[[System.Int32, mscorlib, ...]]"
std::string GenericName(std::string_view genericType, const std::vector<TypeArg>& args);

struct ListShape {
    // Default: what adding the items one by one to a new list gives - capacity 0, 4, 8, 16, ...
    // and one change per add.
    std::optional<int32_t> capacity;
    std::optional<int32_t> version;
};
int32_t ListCapacityAfterAdds(size_t count);

// A list node (a reference type) holding the items; unused capacity is padded with nulls (zeros
// for primitive items).
NodeId AddList(Document& doc, const TypeArg& item, std::vector<Value> items, ListShape shape = {});

// The items of a list node (the first _size slots of _items). Fails for any other node.
Result<std::vector<Value>> ReadList(const Document& doc, NodeId list);

struct DictionaryShape {
    // Default: what adding the entries one by one to a new dictionary gives. A hash size of 0
    // (a dictionary that never held an entry) stores no KeyValuePairs member.
    std::optional<int32_t> version;
    std::optional<int32_t> hashSize;
};
// Buckets after count adds to a new dictionary: 0, then 3, 7, 17, 37, ...
int32_t DictionaryHashSizeAfterAdds(size_t count);

NodeId AddDictionary(Document& doc, const TypeArg& key, const TypeArg& value,
                     std::vector<std::pair<Value, Value>> entries, DictionaryShape shape = {});

// The entries of a dictionary whose keys are strings, in stored order. Fails for any other node,
// for a key that is not a string and for a key that appears twice.
Result<std::vector<std::pair<std::string, Value>>> ReadStringDictionary(const Document& doc,
                                                                        NodeId dictionary);

}  // namespace nrbf::dotnet
