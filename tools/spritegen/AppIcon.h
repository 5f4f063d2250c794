#pragma once
// The game's icon for desktops and menus: the logo's pick, strings and lightning bolt on a
// rounded night-blue square. One description of the shapes is drawn twice, as pictures of any
// size and as an SVG file, so the scalable icon and the PNG icons show the same thing.
#include <filesystem>
#include <string>

#include "Image.h"

namespace spritegen {

// The size of the window's own icon (window managers scale it down for title bars and task bars).
inline constexpr int kWindowIconSize = 128;

// The icon drawn on a size x size picture.
Image DrawAppIcon(int size);
// The same icon as SVG text (a 512 x 512 view box).
std::string AppIconSvg();

// The hicolor theme's files under `dir`: <n>x<n>/apps/<name>.png for every size the desktops ask
// for and scalable/apps/<name>.svg. False with `error` set when a file cannot be written.
bool WriteAppIcons(const std::filesystem::path& dir, const std::string& name, std::string& error);

}  // namespace spritegen
