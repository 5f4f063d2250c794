#pragma once
// Section templates drawn from small pictures: the game's theme (guitars, notes, an amplifier, a
// lightning bolt, strings, keys) and shapes that lean to one side (stairs, zigzags). A picture
// stands at a drawn column and may be turned over, so most of these sections are not mirror
// symmetric.
#include <vector>

#include "Patterns.h"

namespace levelgen {

std::vector<Pattern> PicturePatterns();

}  // namespace levelgen
