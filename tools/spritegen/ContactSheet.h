#pragma once
// Contact sheets: many pictures tiled on one dark checkerboard, to look at a whole family at once.
#include <string>
#include <vector>

#include "Image.h"
#include "Library.h"

namespace spritegen {

Image ContactSheet(Library& lib, const std::vector<std::string>& paths, int cell = 160, int columns = 10);

}  // namespace spritegen
