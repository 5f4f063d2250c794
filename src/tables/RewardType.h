#pragma once
// The kind of a granted reward (daily bonus rows, reward screens).
#include <cstdint>

#include "save/EnumNames.h"

enum class REWARD_TYPE : int32_t { ITEM = 0, GEM = 1, BALL = 2, STARTITEM = 3 };

template <>
struct EnumNames<REWARD_TYPE> {
    static constexpr std::string_view type = "REWARD_TYPE";
    static constexpr std::array<std::string_view, 4> names{"ITEM", "GEM", "BALL", "STARTITEM"};
};
