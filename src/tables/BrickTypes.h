#pragma once
// The brick enumerations of the level maps and the brick tables. Their values are stored in map
// files and tables as numbers or as member names (EnumText.h reads both).
#include <cstdint>

#include "save/EnumNames.h"
#include "tables/EnumText.h"

// The kind of a brick; also the row index of the brick table.
enum class BRICK_SHAPE : int32_t {
    square = 0,
    triangle = 1,
    regular_triangle = 2,
    diamond = 3,
    circle = 4,
    open_and_close = 5,
    unbreakable = 6,
    transparency = 7,
    bomb = 8,
};

enum class BRICK_ROTATION_TYPE : int32_t {
    ROTATION_0 = 0,
    ROTATION_90 = 1,
    ROTATION_180 = 2,
    ROTATION_270 = 3
};

// MAX is the number of colours, not a colour.
enum class BRICK_COLOR_TYPE : int32_t {
    blue = 0,
    green = 1,
    lightgreen = 2,
    mint = 3,
    orange = 4,
    pink = 5,
    purple = 6,
    red = 7,
    yellow = 8,
    MAX = 9,
};

// What a normal brick does when it breaks. NONE (-1) is a brick without event.
enum class BRICK_EVENT_TYPE : int32_t {
    NONE = -1,
    bomb = 0,
    bomb_left_right = 1,
    bomb_up_down = 2,
    bomb_4direction = 3,
    missile = 4,
    lightning = 5,
    gift = 6,
    gems = 7,
    fix = 8,
    laser = 9,
    bomb_x = 10,
    locks = 11,
    key = 12,
    saw_up = 13,
    saw_right = 14,
    saw_down = 15,
    saw_left = 16,
};

template <>
struct EnumNames<BRICK_SHAPE> {
    static constexpr std::string_view type = "BRICK_SHAPE";
    static constexpr std::array<std::string_view, 9> names{"square",      "triangle",     "regular_triangle",
                                                           "diamond",     "circle",       "open_and_close",
                                                           "unbreakable", "transparency", "bomb"};
};

template <>
struct EnumNames<BRICK_ROTATION_TYPE> {
    static constexpr std::string_view type = "BRICK_ROTATION_TYPE";
    static constexpr std::array<std::string_view, 4> names{"ROTATION_0", "ROTATION_90", "ROTATION_180",
                                                           "ROTATION_270"};
};

template <>
struct EnumNames<BRICK_COLOR_TYPE> {
    static constexpr std::string_view type = "BRICK_COLOR_TYPE";
    static constexpr std::array<std::string_view, 10> names{
        "blue", "green", "lightgreen", "mint", "orange", "pink", "purple", "red", "yellow", "MAX"};
};

// Members from 0; NONE (-1) is added by EnumText.
template <>
struct EnumNames<BRICK_EVENT_TYPE> {
    static constexpr std::string_view type = "BRICK_EVENT_TYPE";
    static constexpr std::array<std::string_view, 17> names{
        "bomb",    "bomb_left_right", "bomb_up_down", "bomb_4direction",
        "missile", "lightning",       "gift",         "gems",
        "fix",     "laser",           "bomb_x",       "locks",
        "key",     "saw_up",          "saw_right",    "saw_down",
        "saw_left"};
};
template <>
inline constexpr bool kEnumHasNone<BRICK_EVENT_TYPE> = true;

// The colour after c in the cycle blue -> green -> ... -> yellow -> blue.
constexpr BRICK_COLOR_TYPE NextBrickColor(BRICK_COLOR_TYPE color) {
    const auto count = static_cast<int32_t>(BRICK_COLOR_TYPE::MAX);
    return static_cast<BRICK_COLOR_TYPE>((static_cast<int32_t>(color) + 1) % count);
}
