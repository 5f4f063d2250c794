#pragma once
// The journal of the round being played: JSON lines in the data folder, one line written and
// synced per event, so a round cut off at any moment leaves a readable record of itself.
//
//   {"journal":1,"game":"0.1.0","mode":"LEVEL","level":12,"map":"…","runSeed":…,"seed":…,
//    "classicSeed":…,"balls":…,"skin":…,"startItems":[…],"splash":…,"continuesUsed":…,"adsBalls":…}
//   {"t":3,"a":"shot","x":…,"y":…,"r90":…,"r360":…,"up":…,"splash":…,"draws":…}
//                                           aim released at a world point; every action also
//                                           names how far the random stream had been drawn; the
//                                           phase is the game time gathered towards the next step
//   {"t":3,"a":"retrieve","vstep":240}      balls called back, physics steps into the volley
//   {"t":3,"a":"undo"} {"t":3,"a":"item","item":"REDUCE_HP"} {"t":3,"a":"continue","ads":false}
//   {"check":3,"turn":4,"score":420,"field":"…"}  after every volley: the turn played, the turn
//                                           it led to, the score and a hash of the field
//   {"end":"clear"|"lose"|"abandon","score":…}
//
// A volley depends only on the field, the aim, the sweeping angles of the random tiles and the
// random stream's place at the release (recorded with the shot), and runs on physics steps; so a round
// recorded in a window replays exactly headless and the other way round. When the round ends the journal
// moves to replays/ (the last kKeepLast rounds and each level's best are kept).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/MathTypes.h"

namespace RoundJournal {

inline constexpr int kFormat = 1;
inline constexpr size_t kKeepLast = 30;

std::string GameVersion();
std::filesystem::path LivePath();      // the unfinished round's journal
std::filesystem::path ReplayFolder();  // finished rounds

// A hash of the level's whole map as the round starts (every queued brick and tile).
std::string MapHash();

// The round's events, from the round's owner of state changes.
void Begin(int32_t volley);  // the round starts: a new journal with its header
void Shot(platform::Vec3 target, float random90, float random360, bool isUpRandom90);
void Action(std::string_view name, nlohmann::ordered_json extra = nlohmann::ordered_json::object());
void Check();                       // a turn ended
void End(std::string_view result);  // the round ended: the journal moves to replays/

// Keeps in `folder` the newest kKeepLast replays and each level's best finished one.
void KeepReplays(const std::filesystem::path& folder);

// The replay of the round just finished (empty when there is none).
const std::filesystem::path& LastReplay();

// While a replay plays, nothing is written: the records the round would write go to the
// observer, which compares them with the journal being replayed.
using Observer = std::function<void(const nlohmann::ordered_json& record)>;
void SetReplaying(Observer observer);
void StopReplaying();
bool IsReplaying();

// Moves a journal aside as FILE.bad (logging the reason), so the player can report it.
void SetAside(const std::filesystem::path& file, std::string_view reason);

}  // namespace RoundJournal
