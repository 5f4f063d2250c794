#pragma once
// Saving the player's progress where the player can be told about it: a pass that cannot write
// everything (a full disk, a folder in a file's place) shows a notice once, and stays quiet for
// the failures after it until a pass succeeds again. The files it could not write keep their
// old content and the next pass tries them again (Save::SaveData).
namespace SaveNotice {

// Save::SaveData, then the notice when it failed; returns whether everything was saved.
bool SaveProgress();

// Forgets that the notice was shown (a new game state in tests).
void Reset();

}  // namespace SaveNotice
