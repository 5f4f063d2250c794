#pragma once
// The process-wide state of the game made fresh in one call.
//
// Every holder that lives as long as the process (the engine's scene and input, the game's
// tables, saves and runtime data, the controllers' listener lists, the facades' installed
// implementations) registers from its own file how it is emptied, and ResetAll empties them all,
// stage by stage. A new holder registers beside its definition, so no list of resets elsewhere
// can forget it; tests start every case from ResetAll.
//
//   const bool kRegistered = platform::ProcessState::Register(
//       platform::ProcessState::Stage::Tables, "Table", &Table::Reset);
//
// Definitions the code makes once (object templates, scenes, popups by name) are not state and
// stay registered.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ProcessState {

// The order of the resets. Scene objects go first: their teardown unsubscribes from lists and
// still reads the game's data. Within a stage, holders reset in the order they registered.
enum class Stage : int {
    Scene = 0,      // every scene object and routine
    Engine = 1,     // screen, input, event system, physics layers, clock
    Listeners = 2,  // the game's process-wide listener lists
    Round = 3,      // the round's state
    Save = 4,       // the saved records
    Data = 5,       // the runtime data built on tables and saves
    Tables = 6,     // the game's tables
    Facades = 7,    // installed implementations and providers, back to their defaults
};

// Registers a reset; true, so a file can register through a namespace-scope constant.
bool Register(Stage stage, std::string_view name, std::function<void()> reset);
// Runs every registered reset, stage by stage.
void ResetAll();
// Runs the resets of one stage only.
void ResetStage(Stage stage);
// The registered holders in reset order, as "stage name" (for tests and diagnostics).
std::vector<std::string> Names();

}  // namespace platform::ProcessState
