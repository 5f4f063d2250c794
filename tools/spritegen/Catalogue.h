#pragma once
// Registers every picture whose path the sprite catalogue makes from game values, and the
// template pictures listed in the manifest.
#include "GameData.h"
#include "Library.h"

namespace spritegen {

void AddCataloguePictures(Library& lib, const GameData& data);
// Throws when the manifest names a picture without a drawer or a drawer is missing from it.
void AddTemplatePictures(Library& lib, const GameData& data);

}  // namespace spritegen
