#pragma once
// The persistent data folder and file I/O. Every file the game writes goes through WriteFileAtomic:
// the bytes land in a temporary file beside the target, are flushed to disk, and the temporary file
// is renamed over the target, so a crash leaves the old or the new content, never a mix.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform::DataFolder {

// $XDG_DATA_HOME/riffbreak, else ~/.local/share/riffbreak, unless overridden (--data-dir, tests).
const std::filesystem::path& Path();
void SetOverride(const std::filesystem::path& folder);

// Writes atomically; creates missing parent folders. Returns false (and logs the path and the
// reason) when the file could not be written; the old content is then untouched and `error`, if
// given, receives the cause (std::errc::no_space_on_device for a full disk,
// std::errc::is_a_directory when a folder stands where the file belongs).
bool WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes,
                     std::error_code* error = nullptr);
// True for the causes a full disk or an exhausted quota gives.
bool IsDiskFull(const std::error_code& error);
// Removes the temporary files ("*.tmp") that a write killed half-way left in `folder` (not in
// its subfolders); returns how many went.
int RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder);
// Whole file as bytes; nullopt when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace platform::DataFolder
