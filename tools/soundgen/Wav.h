#pragma once
// Writes 16-bit PCM WAV files (mono or interleaved stereo).
#include <filesystem>
#include <string>

#include "Dsp.h"

namespace soundgen {

// Writes through a temporary file renamed into place, so an interrupted build never leaves a
// truncated clip behind. right may be null for a mono file. Returns an error text, empty on success.
std::string WriteWav(const std::filesystem::path& path, const Mono& left, const Mono* right);

}  // namespace soundgen
