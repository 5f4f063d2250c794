#pragma once
// Unlock state of levels, items, start items and music tracks.
#include <cstdint>

#include "save/EnumNames.h"

enum class LOCK_STATE : int32_t { CLOSE = 0, OPEN = 1, COMPLETE = 2 };

template <>
struct EnumNames<LOCK_STATE> {
    static constexpr std::string_view type = "LOCK_STATE";
    static constexpr std::array<std::string_view, 3> names{"CLOSE", "OPEN", "COMPLETE"};
};
