#pragma once
// Opens a web address in the player's browser. Only http and https addresses are opened; any
// other text (another scheme, a file path, control characters) is refused and logged, so a
// configured value can never start a program or open a local file. With a window (SDL's video
// running) the system opens the address; in a headless run it is only recorded. Every address
// that passed the check is recorded, so tests can ask.
#include <string>
#include <string_view>
#include <vector>

namespace platform::OpenUrl {

// True when the address was handed to the system (or recorded, headless).
bool Open(std::string_view url);
// Whether Open would accept the address.
bool IsWebAddress(std::string_view url);

const std::vector<std::string>& Recorded();
void ClearRecorded();

}  // namespace platform::OpenUrl
