/*
 * Writes and reads the object graphs of .NET generic lists and dictionaries. The writers add child
 * nodes first, because a parent stores their node ids, and unless the shape overrides them they
 * derive capacity, bucket count and version as if the collection had been filled by single adds.
 * The readers check the type name and the structure, then return plain values or an error;
 * checking the types of those values is left to the caller. TypeArg supplies the type names and
 * declared types that both writers need.
 */
#include "save/nrbf/Collections.h"

#include <algorithm>
#include <bit>
#include <set>

namespace nrbf::dotnet {
namespace {

constexpr std::string_view kListType = "System.Collections.Generic.List`1";
constexpr std::string_view kDictionaryType = "System.Collections.Generic.Dictionary`2";

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The bucket counts the dictionary grows through (its table of primes).
constexpr int32_t kPrimes[] = {
    3,       7,       11,      17,      23,      29,     37,      47,      59,      71,      89,
    107,     131,     163,     197,     239,     293,    353,     431,     521,     631,     761,
    919,     1103,    1327,    1597,    1931,    2333,   2801,    3371,    4049,    4861,    5839,
    7013,    8419,    10103,   12143,   14591,   17519,  21023,   25229,   30293,   36353,   43627,
    52361,   62851,   75431,   90523,   108631,  130363, 156437,  187751,  225307,  270371,  324449,
    389357,  467237,  560689,  672827,  807403,  968897, 1162687, 1395263, 1674319, 2009191, 2411033,
    2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

// Trial division by odd numbers up to the square root. The 64-bit divisor keeps d * d from
// overflowing near the int32 limit.
bool IsPrime(int64_t n) {
    if (n < 2) return false;
    if (n % 2 == 0) return n == 2;
    for (int64_t d = 3; d * d <= n; d += 2)
        if (n % d == 0) return false;
    return true;
}

int32_t GetPrime(int64_t min) {
    for (int32_t p : kPrimes)
        if (p >= min) return p;
    for (int64_t i = min | 1; i < INT32_MAX; i += 2)
        if (IsPrime(i) && (i - 1) % 101 != 0) return static_cast<int32_t>(i);
    return static_cast<int32_t>(min);
}

}  // namespace

// The form used inside a generic type's brackets. Class names its own library; the other kinds
// belong to the core library.
std::string TypeArg::QualifiedName() const {
    switch (kind) {
        case Kind::Primitive:
            return "System." + std::string(PrimitiveTypeName(primitive)) + ", " + std::string(kCoreLibrary);
        case Kind::String:
            return "System.String, " + std::string(kCoreLibrary);
        case Kind::Object:
            return "System.Object, " + std::string(kCoreLibrary);
        case Kind::SystemClass:
            return name + ", " + std::string(kCoreLibrary);
        case Kind::Class:
            return name + ", " + library;
    }
    return {};
}

DeclaredType TypeArg::AsMember() const {
    switch (kind) {
        case Kind::Primitive:
            return DeclaredType::Primitive(primitive);
        case Kind::String:
            return DeclaredType::String();
        case Kind::Object:
            return DeclaredType::Object();
        case Kind::SystemClass:
            return DeclaredType::SystemClass(name);
        case Kind::Class:
            return DeclaredType::Class(name, library);
    }
    return {};
}

// The declared type of a field that holds an array of this argument, such as a list's _items. For
// the two class kinds the array is expressed by appending [] to the name, and the library stays
// that of the element.
DeclaredType TypeArg::AsArrayMember() const {
    switch (kind) {
        case Kind::Primitive:
            return DeclaredType::PrimitiveArray(primitive);
        case Kind::String:
            return DeclaredType::StringArray();
        case Kind::Object:
            return DeclaredType::ObjectArray();
        case Kind::SystemClass:
            return DeclaredType::SystemClass(name + "[]");
        case Kind::Class:
            return DeclaredType::Class(name + "[]", library);
    }
    return {};
}

DeclaredType TypeArg::AsArrayElement() const {
    return AsMember();
}

// Each argument gets its own brackets inside the outer pair, since the qualified names contain
// commas themselves: two arguments give [[first, library],[second, library]].
std::string GenericName(std::string_view genericType, const std::vector<TypeArg>& args) {
    std::string out(genericType);
    out += '[';
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out += ',';
        out += '[';
        out += args[i].QualifiedName();
        out += ']';
    }
    out += ']';
    return out;
}

// Models a list that starts at 4 slots and doubles when full: 3 items give 4, 5 give 8, 9 give 16.
int32_t ListCapacityAfterAdds(size_t count) {
    if (count == 0) return 0;
    return static_cast<int32_t>(std::max<size_t>(4, std::bit_ceil(count)));
}

NodeId AddList(Document& doc, const TypeArg& item, std::vector<Value> items, ListShape shape) {
    // Taken before the padding below, because _size must count the real items.
    const auto size = static_cast<int32_t>(items.size());
    // The larger value wins, so a shape capacity below the item count cannot cut items off.
    const int32_t capacity = std::max(size, shape.capacity.value_or(ListCapacityAfterAdds(items.size())));
    // Unused slots are part of the array: zero for a primitive, null otherwise. Three items with
    // the default shape give four slots, _size 3 and _version 3.
    const Value padding =
        item.kind == TypeArg::Kind::Primitive ? Value::FromBits(item.primitive, 0) : Value::Null();
    items.resize(static_cast<size_t>(capacity), padding);

    ArrayNode array;
    array.shape = ArrayShape::Single;
    array.lengths = {capacity};
    array.element = item.AsArrayElement();
    array.items = std::move(items);
    const NodeId itemsNode = doc.AddArray(std::move(array));

    // Names, types and the values passed to AddClass match by position; change them together.
    const uint32_t layout =
        doc.AddLayout(ClassLayout{GenericName(kListType, {item}),
                                  "",
                                  true,
                                  {"_items", "_size", "_version"},
                                  {item.AsArrayMember(), DeclaredType::Primitive(PrimitiveType::Int32),
                                   DeclaredType::Primitive(PrimitiveType::Int32)}});
    return doc.AddClass(
        layout, {Value::Ref(itemsNode), Value::Int32(size), Value::Int32(shape.version.value_or(size))});
}

// Accepts a list of any element type, since the compared prefix ends at the brackets that open the
// argument.
Result<std::vector<Value>> ReadList(const Document& doc, NodeId list) {
    const ClassNode* node = doc.Class(list);
    if (!node || !StartsWith(doc.LayoutOf(*node).name, std::string(kListType) + "[["))
        return Error{"the object is not a generic list"};
    auto items = doc.Member(list, "_items");
    auto size = doc.Member(list, "_size");
    if (!items || !size || !size->AsInt32()) return Error{"the list lacks its _items or _size member"};
    const int32_t count = *size->AsInt32();
    if (items->IsNull()) {
        if (count != 0) return Error{"the list has " + std::to_string(count) + " items but no item array"};
        return std::vector<Value>{};
    }
    const ArrayNode* array = items->IsRef() ? doc.Array(items->node()) : nullptr;
    if (!array || array->lengths.size() != 1)
        return Error{"the list's _items is not a one-dimensional array"};
    if (count < 0 || static_cast<size_t>(count) > array->items.size())
        return Error{"the list's _size " + std::to_string(count) + " lies outside its " +
                     std::to_string(array->items.size()) + " slots"};
    // Drops the padding: with _size 3 and four slots, the first three are returned.
    return std::vector<Value>(array->items.begin(), array->items.begin() + count);
}

// Replays the adds; k is the number of entries already stored. The first add makes 3 buckets, and
// a full table grows to a prime at least twice its size: 3 entries give 3, 4 give 7, 8 give 17.
int32_t DictionaryHashSizeAfterAdds(size_t count) {
    int64_t buckets = 0;
    for (size_t k = 0; k < count; ++k) {
        if (buckets == 0)
            buckets = GetPrime(0);
        else if (static_cast<int64_t>(k) == buckets)
            buckets = GetPrime(2 * buckets);
    }
    return static_cast<int32_t>(buckets);
}

NodeId AddDictionary(Document& doc, const TypeArg& key, const TypeArg& value,
                     std::vector<std::pair<Value, Value>> entries, DictionaryShape shape) {
    const int32_t hashSize = shape.hashSize.value_or(DictionaryHashSizeAfterAdds(entries.size()));
    const auto version = shape.version.value_or(static_cast<int32_t>(entries.size()));
    const std::string comparerName =
        GenericName("System.Collections.Generic.GenericEqualityComparer`1", {key});
    const std::string pairName = GenericName("System.Collections.Generic.KeyValuePair`2", {key, value});

    const uint32_t comparerLayout = doc.AddLayout(ClassLayout{comparerName, "", true, {}, {}});
    const NodeId comparer = doc.AddClass(comparerLayout, {});

    ClassLayout dictionary{
        GenericName(kDictionaryType, {key, value}),
        "",
        true,
        {"Version", "Comparer", "HashSize"},
        {DeclaredType::Primitive(PrimitiveType::Int32), DeclaredType::SystemClass(comparerName),
         DeclaredType::Primitive(PrimitiveType::Int32)}};
    std::vector<Value> members{Value::Int32(version), Value::Ref(comparer), Value::Int32(hashSize)};
    // The test is on the bucket count, not the entries: a shape with hash size 3 and no entries
    // still writes an empty pair array, while hash size 0 leaves the member out.
    if (hashSize != 0) {
        const uint32_t pairLayout = doc.AddLayout(
            ClassLayout{pairName, "", true, {"key", "value"}, {key.AsMember(), value.AsMember()}});
        ArrayNode pairs;
        pairs.shape = ArrayShape::Single;
        pairs.lengths = {static_cast<int32_t>(entries.size())};
        pairs.element = DeclaredType::SystemClass(pairName);
        for (auto& [k, v] : entries)
            pairs.items.push_back(Value::Ref(doc.AddClass(pairLayout, {k, v}, true)));
        // The fourth name, type and value are appended together to keep positions aligned; the
        // layout is registered afterwards, once complete.
        dictionary.memberNames.push_back("KeyValuePairs");
        dictionary.memberTypes.push_back(DeclaredType::SystemClass(pairName + "[]"));
        members.push_back(Value::Ref(doc.AddArray(std::move(pairs))));
    }
    return doc.AddClass(doc.AddLayout(std::move(dictionary)), std::move(members));
}

Result<std::vector<std::pair<std::string, Value>>> ReadStringDictionary(const Document& doc,
                                                                        NodeId dictionary) {
    const ClassNode* node = doc.Class(dictionary);
    // The comma ends the type name, so a key type whose name merely begins with System.String is
    // refused. The value type is not checked.
    if (!node || !StartsWith(doc.LayoutOf(*node).name, std::string(kDictionaryType) + "[[System.String,"))
        return Error{"the object is not a dictionary with string keys"};
    std::vector<std::pair<std::string, Value>> out;
    auto pairs = doc.Member(dictionary, "KeyValuePairs");
    if (!pairs || pairs->IsNull()) return out;  // a dictionary that never held an entry
    const ArrayNode* array = pairs->IsRef() ? doc.Array(pairs->node()) : nullptr;
    if (!array || array->lengths.size() != 1) return Error{"the dictionary's KeyValuePairs is not an array"};
    // Holds views of the key strings StringOf points to, which must stay in place during the loop.
    std::set<std::string_view> seen;
    for (const Value& entry : array->items) {
        if (!entry.IsRef() || !doc.Class(entry.node()))
            return Error{"a dictionary entry is not a key/value pair"};
        auto key = doc.Member(entry.node(), "key");
        auto value = doc.Member(entry.node(), "value");
        const std::string* text = key ? doc.StringOf(*key) : nullptr;
        if (!text || !value) return Error{"a dictionary entry lacks a string key or a value"};
        if (!seen.insert(*text).second) return Error{"the dictionary holds the key \"" + *text + "\" twice"};
        out.emplace_back(*text, *value);
    }
    return out;
}

}  // namespace nrbf::dotnet
