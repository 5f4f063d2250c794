#pragma once
// Ownership state of a ball skin: GET means the player owns it.
#include <cstdint>

#include "save/EnumNames.h"

enum class BALL_STATE : int32_t { CLOSE = 0, OPEN = 1, GET = 2 };

template <>
struct EnumNames<BALL_STATE> {
    static constexpr std::string_view type = "BALL_STATE";
    static constexpr std::array<std::string_view, 3> names{"CLOSE", "OPEN", "GET"};
};
