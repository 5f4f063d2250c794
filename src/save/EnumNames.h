#pragma once
// Name <-> value helpers for the game's enumerations. An enumeration opts in by specialising
// EnumNames<E> with its type name (the name written into save files) and the names of its
// members, whose values run 0, 1, 2, ... in that order.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

template <class E>
struct EnumNames;  // static constexpr std::string_view type; static constexpr std::array names;

// True when the value is one of the named members.
template <class E>
constexpr bool IsEnumValue(int32_t value) {
    return value >= 0 && static_cast<size_t>(value) < EnumNames<E>::names.size();
}

// Member name, or "" for a value outside the named members.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto v = static_cast<int32_t>(value);
    return IsEnumValue<E>(v) ? EnumNames<E>::names[static_cast<size_t>(v)] : std::string_view{};
}

// Exact, case-sensitive match of a member name.
template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (size_t i = 0; i < EnumNames<E>::names.size(); ++i)
        if (EnumNames<E>::names[i] == name) return static_cast<E>(static_cast<int32_t>(i));
    return std::nullopt;
}
