#pragma once
// The system clipboard. With a window (SDL's video running) the text goes to the clipboard; in a
// headless run there is none, and the text is only recorded. Every text is recorded either way,
// so tests can ask what was copied.
#include <string>
#include <string_view>
#include <vector>

namespace platform::Clipboard {

// False when the system refused the text (logged); a headless run always succeeds.
bool SetText(std::string_view text);

// The texts given to SetText in this run, oldest first.
const std::vector<std::string>& Recorded();
void ClearRecorded();

}  // namespace platform::Clipboard
