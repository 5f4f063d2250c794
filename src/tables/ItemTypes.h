#pragma once
// In-round items and start items; the values are the row indices of the item tables.
#include <cstdint>

#include "save/EnumNames.h"

enum class ITEM_TYPE : int32_t { REDUCE_HP = 0, ADD_BALL = 1, REMOVE_LASTLINE = 2, GUADIAN_BRICK = 3 };

enum class START_ITEM_TYPE : int32_t { LASER = 0, ROCKET = 1, SPLASH = 2 };

template <>
struct EnumNames<ITEM_TYPE> {
    static constexpr std::string_view type = "ITEM_TYPE";
    static constexpr std::array<std::string_view, 4> names{"REDUCE_HP", "ADD_BALL", "REMOVE_LASTLINE",
                                                           "GUADIAN_BRICK"};
};

template <>
struct EnumNames<START_ITEM_TYPE> {
    static constexpr std::string_view type = "START_ITEM_TYPE";
    static constexpr std::array<std::string_view, 3> names{"LASER", "ROCKET", "SPLASH"};
};
