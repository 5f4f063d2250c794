#pragma once
// The manual page riffbreak(6), in troff, made from the same option list as --help so the two
// never disagree. The build writes it with tools/manpage and installs it.
#include <string>
#include <string_view>

namespace app {

std::string ManPage(std::string_view version);

}  // namespace app
