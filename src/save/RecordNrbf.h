#pragma once
// Save records <-> object graphs of the binary files. A record is a class of the game's library
// named as the record, with its fields as members in order: int as Int32, bool as Boolean,
// date-times as the DateTime primitive, enumerations as nested value-type records of the
// enumeration's class holding "value__". A list is the platform's generic list of that record.
//
// Reading looks members up by name, so files with members in another order or extra members
// still load; a missing member (other than one marked as added later), a value of the wrong kind
// or out of its field's range, or an enumeration value that names no member makes the record
// unreadable.
#include <cstdint>
#include <string>
#include <type_traits>

#include "save/RecordFields.h"
#include "save/SaveHolders.h"
#include "save/nrbf/Collections.h"
#include "save/nrbf/Document.h"
#include "save/nrbf/Result.h"

namespace Save::detail {

// The library record that names the game's code module in every file.
inline constexpr std::string_view kRecordLibrary =
    "Riffbreak, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

template <class T>
nrbf::DeclaredType FieldType() {
    using nrbf::PrimitiveType;
    if constexpr (std::is_same_v<T, int32_t>)
        return nrbf::DeclaredType::Primitive(PrimitiveType::Int32);
    else if constexpr (std::is_same_v<T, bool>)
        return nrbf::DeclaredType::Primitive(PrimitiveType::Boolean);
    else if constexpr (std::is_same_v<T, DateTime>)
        return nrbf::DeclaredType::Primitive(PrimitiveType::DateTime);
    else
        return nrbf::DeclaredType::Class(std::string(EnumNames<T>::type), std::string(kRecordLibrary));
}

template <class T>
nrbf::Value EncodeField(nrbf::Document& doc, const T& value) {
    if constexpr (std::is_same_v<T, int32_t>)
        return nrbf::Value::Int32(value);
    else if constexpr (std::is_same_v<T, bool>)
        return nrbf::Value::Boolean(value);
    else if constexpr (std::is_same_v<T, DateTime>)
        return nrbf::Value::DateTime(value.ToBinaryRaw());
    else {
        const uint32_t layout =
            doc.AddLayout(nrbf::ClassLayout{std::string(EnumNames<T>::type),
                                            std::string(kRecordLibrary),
                                            true,
                                            {"value__"},
                                            {nrbf::DeclaredType::Primitive(nrbf::PrimitiveType::Int32)}});
        return nrbf::Value::Ref(
            doc.AddClass(layout, {nrbf::Value::Int32(static_cast<int32_t>(value))}, true));
    }
}

// Empty on success, else what is wrong with the value.
template <class T>
std::string DecodeField(const nrbf::Document& doc, const nrbf::Value& v, T& out) {
    if constexpr (std::is_same_v<T, int32_t>) {
        if (!v.AsInt32()) return "is not an Int32";
        out = *v.AsInt32();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!v.AsBoolean()) return "is not a Boolean";
        out = *v.AsBoolean();
    } else if constexpr (std::is_same_v<T, DateTime>) {
        auto date = v.AsDateTimeRaw() ? DateTime::FromBinaryRaw(*v.AsDateTimeRaw()) : std::nullopt;
        if (!date) return "is not a DateTime";
        out = *date;
    } else {
        // The nested enumeration record; a bare Int32 is taken too.
        std::optional<int32_t> number = v.AsInt32();
        if (v.IsRef()) {
            const nrbf::ClassNode* node = doc.Class(v.node());
            if (!node || doc.LayoutOf(*node).name != EnumNames<T>::type)
                return "is not a " + std::string(EnumNames<T>::type);
            auto inner = doc.Member(v.node(), "value__");
            if (inner) number = inner->AsInt32();
        }
        if (!number) return "is not a " + std::string(EnumNames<T>::type);
        if (!IsEnumValue<T>(*number))
            return "holds " + std::to_string(*number) + ", which is no " + std::string(EnumNames<T>::type);
        out = static_cast<T>(*number);
    }
    return {};
}

template <class Record>
nrbf::NodeId EncodeRecord(nrbf::Document& doc, const Record& record) {
    nrbf::ClassLayout layout{
        std::string(RecordFields<Record>::name), std::string(kRecordLibrary), true, {}, {}};
    std::vector<nrbf::Value> values;
    ForEachField<Record>([&](const auto& field) {
        using T = std::remove_cvref_t<decltype(record.*(field.member))>;
        layout.memberNames.emplace_back(field.name);
        layout.memberTypes.push_back(FieldType<T>());
        values.push_back(EncodeField(doc, record.*(field.member)));
        return true;
    });
    return doc.AddClass(doc.AddLayout(std::move(layout)), std::move(values));
}

template <class Record>
nrbf::Result<Record> DecodeRecord(const nrbf::Document& doc, const nrbf::Value& v) {
    const std::string_view name = RecordFields<Record>::name;
    const nrbf::ClassNode* node = v.IsRef() ? doc.Class(v.node()) : nullptr;
    if (!node) return nrbf::Error{"a " + std::string(name) + " is not an object"};
    if (doc.LayoutOf(*node).name != name)
        return nrbf::Error{"found a " + doc.LayoutOf(*node).name.substr(0, 80) + " where a " +
                           std::string(name) + " belongs"};
    Record record;
    std::string problem;
    ForEachField<Record>([&](const auto& field) {
        auto member = doc.Member(v.node(), field.name);
        if (!member && field.optional) return true;
        if (!member) {
            problem = std::string(name) + " has no member " + std::string(field.name);
            return false;
        }
        std::string wrong = DecodeField(doc, *member, record.*(field.member));
        if (wrong.empty()) wrong = OutOfRange(field, record);
        if (!wrong.empty()) problem = std::string(name) + "." + std::string(field.name) + " " + wrong;
        return wrong.empty();
    });
    if (!problem.empty()) return nrbf::Error{problem};
    return record;
}

template <class Record>
nrbf::NodeId EncodeList(nrbf::Document& doc, const SaveList<Record>& list) {
    std::vector<nrbf::Value> items;
    items.reserve(list.size());
    for (const Record& record : list) items.push_back(nrbf::Value::Ref(EncodeRecord(doc, record)));
    return nrbf::dotnet::AddList(
        doc,
        nrbf::dotnet::TypeArg::Class(std::string(RecordFields<Record>::name), std::string(kRecordLibrary)),
        std::move(items));
}

// Null items (a list may hold them) are skipped.
template <class Record>
nrbf::Result<SaveList<Record>> DecodeList(const nrbf::Document& doc, const nrbf::Value& v) {
    if (!v.IsRef())
        return nrbf::Error{"a list of " + std::string(RecordFields<Record>::name) + " is not an object"};
    auto items = nrbf::dotnet::ReadList(doc, v.node());
    if (!items) return nrbf::Error{items.error()};
    SaveList<Record> list;
    for (const nrbf::Value& item : *items) {
        if (item.IsNull()) continue;
        auto record = DecodeRecord<Record>(doc, item);
        if (!record) return nrbf::Error{record.error()};
        list.push_back(*record);
    }
    return list;
}

}  // namespace Save::detail
