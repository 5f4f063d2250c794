/*
 * Defines the slot kinds and load states as integer enums and gives each an EnumNames
 * specialization for its text. The names stand in the order of the values, which start at 0
 * without gaps, so a new value needs its name at the same position.
 */
#pragma once
// The advert slot kinds and their load states, shared by the advert facade and the screens that
// enable their advert buttons from a slot's state. MAX is a count, not a slot.
#include <array>
#include <cstdint>
#include <string_view>

#include "save/EnumNames.h"

enum class BANNER_TYPE : int32_t { NORMAL = 0, MAX = 1 };
// Has no PLAYING: a banner on screen stays LOAD_SUCCESS.
enum class BANNER_STATE : int32_t { NONE = 0, LOADING = 1, LOAD_SUCCESS = 2, LOAD_FAIL = 3 };
enum class INTERSTITIAL_TYPE : int32_t { NORMAL = 0, MAX = 1 };
enum class INTERSTITIAL_STATE : int32_t {
    NONE = 0,
    LOADING = 1,
    LOAD_SUCCESS = 2,
    LOAD_FAIL = 3,
    // Held from Show until the advert closes or fails to open; the slot then goes to LOADING.
    PLAYING = 4
};
// The value is also a position in AdsSetting::rewardID, so NORMAL is the unit of entry 0.
enum class REWARD_AD_TYPE : int32_t { NORMAL = 0, MAX = 1 };
enum class REWARD_AD_STATE : int32_t { NONE = 0, LOADING = 1, LOAD_SUCCESS = 2, LOAD_FAIL = 3, PLAYING = 4 };

template <>
struct EnumNames<BANNER_TYPE> {
    static constexpr std::string_view type = "BANNER_TYPE";
    // MAX has no name here, hence one entry for two enumerators.
    static constexpr std::array<std::string_view, 1> names{"NORMAL"};
};
template <>
struct EnumNames<BANNER_STATE> {
    static constexpr std::string_view type = "BANNER_STATE";
    static constexpr std::array<std::string_view, 4> names{"NONE", "LOADING", "LOAD_SUCCESS", "LOAD_FAIL"};
};
template <>
struct EnumNames<INTERSTITIAL_TYPE> {
    static constexpr std::string_view type = "INTERSTITIAL_TYPE";
    static constexpr std::array<std::string_view, 1> names{"NORMAL"};
};
template <>
struct EnumNames<INTERSTITIAL_STATE> {
    static constexpr std::string_view type = "INTERSTITIAL_STATE";
    static constexpr std::array<std::string_view, 5> names{"NONE", "LOADING", "LOAD_SUCCESS", "LOAD_FAIL",
                                                           "PLAYING"};
};
template <>
struct EnumNames<REWARD_AD_TYPE> {
    static constexpr std::string_view type = "REWARD_AD_TYPE";
    static constexpr std::array<std::string_view, 1> names{"NORMAL"};
};
template <>
struct EnumNames<REWARD_AD_STATE> {
    static constexpr std::string_view type = "REWARD_AD_STATE";
    static constexpr std::array<std::string_view, 5> names{"NONE", "LOADING", "LOAD_SUCCESS", "LOAD_FAIL",
                                                           "PLAYING"};
};
