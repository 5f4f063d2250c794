#pragma once
// Plays a round journal again (riffbreak --replay FILE): the journal's level with its starting
// state and seed, every recorded action fed to the round at the turn and physics step it was
// taken, and every turn's check compared with the one the journal holds. The replay plays on a
// scratch data folder, so the player's save is neither read nor booked into.
//
// The journal is refused (exit code 2) when it is of another game version or journal format,
// its level does not exist or its map has changed; a turn whose score or field differs from the
// journal's stops the replay there (exit code 1); a replay whose every check matched ends with 0.
#include <filesystem>
#include <optional>
#include <string>

namespace RoundReplay {

// Loads the journal and builds the replay's game scene. False with ExitCode() and Message() set
// when it is refused before it starts.
bool Start(const std::filesystem::path& journal);

// Removes the scratch data folder, once the game has shut down.
void Close();

// The replay's outcome once it is over (nullopt while it plays).
std::optional<int> ExitCode();
const std::string& Message();

// The replay's speed: 1, 2 or 4 times the round's.
int Speed();
void ToggleSpeed();

}  // namespace RoundReplay
