#pragma once
// The states of a round, kept in Data::Ingame().m_state and changed only by the round's
// GameManager (GameManager::ChangeState; the others ask it with GameManager::RequestState).
#include <cstdint>

#include "save/EnumNames.h"

enum class GAME_STATE : int32_t {
    NONE = 0,          // no round running yet
    INIT = 1,          // managers are being initialised for the level
    FISRT_EFFECT = 2,  // opening sequence: bricks appear, start items act
    FIRST = 3,         // first turn being prepared; aiming already allowed
    SHOT = 4,          // a volley is in flight
    NEXT_ROUND = 5,    // all balls are back; the field advances one line
    WAIT_EVENT = 6,    // reserved; nothing enters it
    CHECK = 7,         // end-of-turn decision: clear, die or next turn
    READY = 8,         // waiting for the player to aim and fire
    USE_ITEM = 9,      // reserved; nothing enters it
    RETRY = 10,        // continuing after a loss: bottom lines are removed
    DIE = 11,          // a brick reached the bottom row
    CLEAR = 12,        // no brick that must be broken is left
    Release = 13,      // the round is being left
};

template <>
struct EnumNames<GAME_STATE> {
    static constexpr std::string_view type = "GAME_STATE";
    static constexpr std::array<std::string_view, 14> names{
        "NONE",  "INIT",  "FISRT_EFFECT", "FIRST", "SHOT", "NEXT_ROUND", "WAIT_EVENT",
        "CHECK", "READY", "USE_ITEM",     "RETRY", "DIE",  "CLEAR",      "Release"};
};
