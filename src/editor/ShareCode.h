#pragma once
// The share code of a level: a short text a player pastes in a chat and another imports.
//
//   "RB-" + base64url(version byte, CRC-32 of the rest, deflated body)
//
// The body is the level's name and author and its map, every number a variable-length integer.
// Decoding trusts nothing: a code that is damaged, made by a newer game, too large or holding
// kinds the game does not know is refused with the reason, and decoding never allocates more
// than a level can need.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/LevelFile.h"

namespace editor::ShareCode {

inline constexpr uint8_t kVersion = 1;
inline constexpr std::string_view kPrefix = "RB-";
// Larger than any level a player builds (the pack's longest are a few hundred rows).
inline constexpr int32_t kMaxRows = 2000;

// The code of the level's name, author and map (dates and proof stay with the file).
std::string Encode(const UserLevel& level);

struct Decoded {
    std::optional<UserLevel> level;
    std::string problem;  // why the code was refused; empty when it was read
};
Decoded Decode(std::string_view code);

// Whether the text looks like a share code rather than a file's contents.
bool LooksLikeCode(std::string_view text);

}  // namespace editor::ShareCode
