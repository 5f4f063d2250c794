/*
 * Gives the reward state its stored names, so the save codecs accept numbers 0 to 2 and refuse 3.
 */
#pragma once
// State of a play-time reward.
#include <cstdint>

#include "save/EnumNames.h"

enum class REWARD_STATE : int32_t { WAIT = 0, ENABLE_REWARD = 1, COMPLETE = 2 };

template <>
struct EnumNames<REWARD_STATE> {
    static constexpr std::string_view type = "REWARD_STATE";
    static constexpr std::array<std::string_view, 3> names{"WAIT", "ENABLE_REWARD", "COMPLETE"};
};
