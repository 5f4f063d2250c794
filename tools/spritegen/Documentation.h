#pragma once
// The list of every generated picture, written as the Markdown page docs/sprites.md.
#include <string>

#include "GameData.h"
#include "Library.h"

namespace spritegen {

std::string SpriteDocumentation(const Library& lib, const GameData& data);

}  // namespace spritegen
