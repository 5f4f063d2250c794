#pragma once
// The resource store: read-only game resources found by path without extension
// ("Table/level" is resources/Table/level.json). Several roots are searched in order: the
// checked-in resources first, then what the build generated (sprites, sounds). By default the
// roots are where ResourceLocation finds the data for this process.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ResourceLocation.h"

namespace platform::Resources {

// Where the data of this process was looked for and found (computed once).
const ResourceLocation::Result& DefaultLocation();

void SetRoots(std::vector<std::filesystem::path> roots);
const std::vector<std::filesystem::path>& Roots();

// The first existing file root/path + ext over the roots and the given extensions.
std::optional<std::filesystem::path> Find(std::string_view path,
                                          std::initializer_list<std::string_view> exts);

// A text resource (.json, then .txt); nullopt when it does not exist.
std::optional<std::string> LoadText(std::string_view path);

}  // namespace platform::Resources
