#pragma once
// Name <-> value of the game's enumerations as data files write them, on top of EnumNames
// (save/EnumNames.h, members numbered from 0). Enumerations that also have a member NONE = -1
// (brick events, buff tiles) set kEnumHasNone; its name is "NONE".
#include <cstdint>
#include <optional>
#include <string_view>

#include "save/EnumNames.h"

template <class E>
inline constexpr bool kEnumHasNone = false;

namespace EnumText {

inline constexpr std::string_view kNoneName = "NONE";

// True when the number is a member of E (NONE included where E has it).
template <class E>
constexpr bool IsMember(int32_t value) {
    return (kEnumHasNone<E> && value == -1) || IsEnumValue<E>(value);
}

// The member's name; "" for a number outside E.
template <class E>
constexpr std::string_view Name(E value) {
    if (kEnumHasNone<E> && static_cast<int32_t>(value) == -1) return kNoneName;
    return EnumName(value);
}

// The member named exactly so (case matters).
template <class E>
constexpr std::optional<E> FromName(std::string_view name) {
    if (kEnumHasNone<E> && name == kNoneName) return static_cast<E>(-1);
    return EnumFromName<E>(name);
}

}  // namespace EnumText
