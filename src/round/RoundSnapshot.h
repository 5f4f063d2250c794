#pragma once
// The round as data, for the journal's turn checks and the driver's dump: the field (every brick
// and tile in its cell) and the round's counters. Two rounds that show the same field and the same
// counters give the same snapshot, whatever drew them.
#include <cstdint>
#include <nlohmann/json.hpp>

namespace RoundSnapshot {

// {"bricks":[{x,y,kind,color,hp,event,lock,open}...],"tiles":[{x,y,kind}...]}, cells in column
// then row order. A brick over several cells is listed once, at its origin.
nlohmann::ordered_json Field();
// FNV-1a over the field's compact JSON text: equal fields, equal hashes.
uint64_t FieldHash();
// {turn, score, volley, launchX, roundGem, splashEnergy, continuesUsed, replay}.
nlohmann::ordered_json Round();

}  // namespace RoundSnapshot
