#pragma once
// The kinds of buff tile. Their names are also the physics tags of the direction-changing tiles
// ("RANDOM_90", "MOVE_LEFT_UP", ...), so they never change.
#include <cstdint>

#include "save/EnumNames.h"
#include "tables/EnumText.h"

enum class BUFF_TYPE : int32_t {
    NONE = -1,
    ADD_BALL_1 = 0,
    ADD_BALL_2 = 1,
    LASER_UPDOWN = 2,
    LASER_LEFTRIGHT = 3,
    LASER_CROSS = 4,
    LASER_X = 5,
    RANDOM_90 = 6,
    RANDOM_360 = 7,
    LASER_CIRCLE = 8,
    MOVING_BAR = 9,
    SPLASH_ENERGY = 10,
    ADD_BALL_3 = 11,
    ADD_BALL_4 = 12,
    ADD_BALL_5 = 13,
    GATE_01_ENTER = 14,
    GATE_01_EXIT = 15,
    GATE_02_ENTER = 16,
    GATE_02_EXIT = 17,
    GATE_03_ENTER = 18,
    GATE_03_EXIT = 19,
    MOVE_LEFT_UP = 20,
    MOVE_RIGHT_UP = 21,
    MOVE_RIGHT_DOWN = 22,
    MOVE_LEFT_DOWN = 23,
    SPLASH_BALL = 24,
};

// Members from 0; NONE (-1) is added by EnumText.
template <>
struct EnumNames<BUFF_TYPE> {
    static constexpr std::string_view type = "BUFF_TYPE";
    static constexpr std::array<std::string_view, 25> names{
        "ADD_BALL_1",    "ADD_BALL_2",    "LASER_UPDOWN",    "LASER_LEFTRIGHT", "LASER_CROSS",
        "LASER_X",       "RANDOM_90",     "RANDOM_360",      "LASER_CIRCLE",    "MOVING_BAR",
        "SPLASH_ENERGY", "ADD_BALL_3",    "ADD_BALL_4",      "ADD_BALL_5",      "GATE_01_ENTER",
        "GATE_01_EXIT",  "GATE_02_ENTER", "GATE_02_EXIT",    "GATE_03_ENTER",   "GATE_03_EXIT",
        "MOVE_LEFT_UP",  "MOVE_RIGHT_UP", "MOVE_RIGHT_DOWN", "MOVE_LEFT_DOWN",  "SPLASH_BALL"};
};
template <>
inline constexpr bool kEnumHasNone<BUFF_TYPE> = true;

// Balls an add-ball tile gives: 1 to 5 for ADD_BALL_1 to ADD_BALL_5, 0 for every other tile.
constexpr int32_t AddBallCount(BUFF_TYPE type) {
    switch (type) {
        case BUFF_TYPE::ADD_BALL_1:
            return 1;
        case BUFF_TYPE::ADD_BALL_2:
            return 2;
        case BUFF_TYPE::ADD_BALL_3:
            return 3;
        case BUFF_TYPE::ADD_BALL_4:
            return 4;
        case BUFF_TYPE::ADD_BALL_5:
            return 5;
        default:
            return 0;
    }
}
