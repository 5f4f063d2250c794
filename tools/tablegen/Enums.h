/*
 * Fixes the numbers that the table builders put into the JSON rows. The builders name a scoped
 * enumerator and turn it into its integer with Num, so each number is spelled out once, here.
 * Renumbering an enumerator therefore changes the generated data wherever it is used.
 */
#pragma once
// The enumeration values the data files are written with. They mirror the game's own
// enumerations (src/tables); the tool keeps its copy so it builds with the standard library alone.
#include <cstdint>

namespace tablegen {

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
// One more than the last value, bomb = 8; it has to grow with the enumeration.
inline constexpr int kBrickShapeCount = 9;

enum class BRICK_ROTATION_TYPE : int32_t {
    ROTATION_0 = 0,
    ROTATION_90 = 1,
    ROTATION_180 = 2,
    ROTATION_270 = 3
};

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
    // Not a colour but the number of colours, which holds as long as the values run from 0 without
    // gaps.
    MAX = 9,
};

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
    // The add-ball tiles are not one run of values: 1 and 2 are 0 and 1, while 3 to 5 are 11 to
    // 13.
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

enum class ITEM_TYPE : int32_t { REDUCE_HP = 0, ADD_BALL = 1, REMOVE_LASTLINE = 2, GUADIAN_BRICK = 3 };
enum class START_ITEM_TYPE : int32_t { LASER = 0, ROCKET = 1, SPLASH = 2 };
enum class REWARD_TYPE : int32_t { ITEM = 0, GEM = 1, BALL = 2, STARTITEM = 3 };

// SoundManager's track enumeration: NONE = -1, then the five guitar tracks.
enum class SOUND_BGM_TYPE : int32_t {
    NONE = -1,
    guitar_bgm1 = 0,
    guitar_bgm2 = 1,
    guitar_bgm3 = 2,
    guitar_bgm4 = 3,
    guitar_bgm5 = 4
};
// Counts the playable tracks only, without NONE, and sizes kMusic in Economy.h.
inline constexpr int kBgmTrackCount = 5;

// Scoped enumerations do not convert to integers by themselves. Being constexpr, this also works
// inside constant tables such as kDailyBonus.
template <class E>
constexpr int32_t Num(E e) {
    return static_cast<int32_t>(e);
}

}  // namespace tablegen
