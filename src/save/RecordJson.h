#pragma once
// Save records <-> the JSON copies of the preference store: one object per record with its
// fields as keys in file order, lists as arrays, bools as true/false, enumerations as numbers,
// date-times as ISO 8601 text (DateTime.h). Reading takes the fields it finds by name and keeps
// the new value of fields that are missing; an enumeration may also be given by member name. A
// whole number outside its field's range makes the record unreadable.
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "save/RecordFields.h"
#include "save/SaveHolders.h"

namespace Save::detail {

using Json = nlohmann::ordered_json;

template <class T>
Json FieldToJson(const T& value) {
    if constexpr (std::is_same_v<T, DateTime>)
        return ToIsoString(value);
    else if constexpr (std::is_enum_v<T>)
        return static_cast<int32_t>(value);
    else
        return value;
}

// Empty on success, else what is wrong with the value.
template <class T>
std::string FieldFromJson(const Json& j, T& out) {
    if constexpr (std::is_same_v<T, int32_t>) {
        if (!j.is_number_integer()) return "is not an integer";
        const auto v = j.get<int64_t>();
        if (j.is_number_unsigned() &&
            j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            return "is out of range";
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            return "is out of range";
        out = static_cast<int32_t>(v);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return "is not true or false";
        out = j.get<bool>();
    } else if constexpr (std::is_same_v<T, DateTime>) {
        auto date = j.is_string() ? ParseIsoString(j.get_ref<const std::string&>()) : std::nullopt;
        if (!date) return "is not an ISO 8601 date-time";
        out = *date;
    } else {
        if (j.is_string()) {
            auto member = EnumFromName<T>(j.get_ref<const std::string&>());
            if (!member) return "names no " + std::string(EnumNames<T>::type);
            out = *member;
        } else {
            int32_t number = 0;
            if (!FieldFromJson(j, number).empty()) return "is not a " + std::string(EnumNames<T>::type);
            if (!IsEnumValue<T>(number))
                return "holds " + std::to_string(number) + ", which is no " + std::string(EnumNames<T>::type);
            out = static_cast<T>(number);
        }
    }
    return {};
}

template <class Record>
Json RecordToJson(const Record& record) {
    Json j = Json::object();
    ForEachField<Record>([&](const auto& field) {
        j[std::string(field.name)] = FieldToJson(record.*(field.member));
        return true;
    });
    return j;
}

// Empty on success, else the problem.
template <class Record>
std::string RecordFromJson(const Json& j, Record& record) {
    const std::string name(RecordFields<Record>::name);
    if (!j.is_object()) return "a " + name + " is not a JSON object";
    std::string problem;
    ForEachField<Record>([&](const auto& field) {
        auto it = j.find(std::string(field.name));
        if (it == j.end() || it->is_null()) return true;
        std::string wrong = FieldFromJson(*it, record.*(field.member));
        if (wrong.empty()) wrong = OutOfRange(field, record);
        if (!wrong.empty()) problem = name + "." + std::string(field.name) + " " + wrong;
        return wrong.empty();
    });
    return problem;
}

template <class Record>
Json ListToJson(const SaveList<Record>& list) {
    Json j = Json::array();
    for (const Record& record : list) j.push_back(RecordToJson(record));
    return j;
}

template <class Record>
std::string ListFromJson(const Json& j, SaveList<Record>& list) {
    if (!j.is_array()) return "a list of " + std::string(RecordFields<Record>::name) + " is not a JSON array";
    for (const Json& item : j) {
        if (item.is_null()) continue;
        Record record;
        std::string problem = RecordFromJson(item, record);
        if (!problem.empty()) return problem;
        list.push_back(record);
    }
    return {};
}

}  // namespace Save::detail
