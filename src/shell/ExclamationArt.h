#pragma once
// The four pictures of the combo exclamation, mildest first: a neon starburst with one to four
// exclamation marks, cyan, green, orange and magenta, growing with the combo. Drawn in code once
// per run (the picture set has no file of its own).
#include <array>
#include <memory>

#include "platform/Sprite.h"

namespace ExclamationArt {

const std::array<std::shared_ptr<const platform::Sprite>, 4>& Sprites();

}  // namespace ExclamationArt
