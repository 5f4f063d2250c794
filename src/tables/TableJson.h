#pragma once
// Reading record fields from JSON objects under the conventions of the game's data files:
//   - a missing key (or null) leaves the field at its initial zero value;
//   - keys the record does not know are ignored;
//   - an enumeration holds the member's number or its name.
// A value of the wrong kind throws TableJson::Error naming the key. Include from .cpp files
// only: it brings in the JSON library.
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "tables/EnumText.h"
#include "tables/SoundTypes.h"

namespace TableJson {

using Json = nlohmann::json;

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline const Json* Find(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

[[noreturn]] inline void Fail(const char* key, const char* expected, const Json& value) {
    throw Error(std::string("key \"") + key + "\" must be " + expected + ", not " + value.dump());
}

// A whole number that fits 32 bits; 3.0 is accepted, 3.5 is not.
inline int32_t ToInt(const char* key, const Json& v) {
    if (!v.is_number()) Fail(key, "a whole number", v);
    const double d = v.get<double>();
    if (d != std::floor(d) || d < std::numeric_limits<int32_t>::min() ||
        d > std::numeric_limits<int32_t>::max())
        Fail(key, "a whole number", v);
    if (v.is_number_integer()) return static_cast<int32_t>(v.get<int64_t>());
    return static_cast<int32_t>(d);
}

inline void Read(const Json& object, const char* key, int32_t& out) {
    if (const Json* v = Find(object, key)) out = ToInt(key, *v);
}

// The range a whole-number field of a table is read in. The ranges are far wider than the game's
// data and narrow enough that sums and products of such values fit 32 bits; a value outside is
// refused where it is read, like a value of the wrong kind.
struct Range {
    int32_t min;
    int32_t max;
};
inline constexpr Range kIndexRange{0, 99'999};    // a row, a day slot, a skin or a track
inline constexpr Range kLevelRange{0, 99'999};    // a level number (0 = none)
inline constexpr Range kAmountRange{0, 999'999};  // counts, prices, gems, minutes, bonus balls
inline constexpr Range kPercentRange{0, 1'000};

inline void Read(const Json& object, const char* key, int32_t& out, Range range) {
    const Json* v = Find(object, key);
    if (!v) return;
    const int32_t value = ToInt(key, *v);
    if (value < range.min || value > range.max)
        throw Error(std::string("key \"") + key + "\" must lie within " + std::to_string(range.min) + " to " +
                    std::to_string(range.max) + ", not " + std::to_string(value));
    out = value;
}

inline void Read(const Json& object, const char* key, float& out) {
    if (const Json* v = Find(object, key)) {
        if (!v->is_number()) Fail(key, "a number", *v);
        out = v->get<float>();
    }
}

inline void Read(const Json& object, const char* key, bool& out) {
    if (const Json* v = Find(object, key)) {
        if (!v->is_boolean()) Fail(key, "true or false", *v);
        out = v->get<bool>();
    }
}

inline void Read(const Json& object, const char* key, std::string& out) {
    if (const Json* v = Find(object, key)) {
        if (!v->is_string()) Fail(key, "a text", *v);
        out = v->get<std::string>();
    }
}

// A number is taken as it stands (whether it names a member is the caller's rule); a name must
// be a member's exact name.
template <class E>
requires std::is_enum_v<E>
void Read(const Json& object, const char* key, E& out) {
    const Json* v = Find(object, key);
    if (!v) return;
    if (v->is_string()) {
        const auto name = v->get<std::string>();
        std::optional<E> value;
        if constexpr (std::is_same_v<E, SOUND_BGM_TYPE>)
            value = SoundBgmTypeFromName(name);
        else
            value = EnumText::FromName<E>(name);
        if (!value) throw Error(std::string("key \"") + key + "\" names no member: \"" + name + "\"");
        out = *value;
        return;
    }
    out = static_cast<E>(ToInt(key, *v));
}

}  // namespace TableJson
