#pragma once
// The cloud saved game "saveFile" as one file in the cloud folder ("saveFile.json"): the blob
// (base64) with its size and checksum, its last-modified time and its description. It is written
// atomically, so a synced folder only ever holds a whole copy; a copy that does not check out
// (cut short, edited, or mixed up by a sync tool) is reported, never half-applied.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "save/DateTime.h"

namespace services::CloudSaveFile {

inline constexpr const char* kSaveName = "saveFile";

std::filesystem::path PathIn(const std::filesystem::path& folder);

struct Metadata {
    DateTime lastModified;    // Local
    std::string description;  // the local date and time of the write, as text
};

enum class OpenStatus {
    Missing,  // no copy yet: a new saved game
    Present,  // a copy exists (its blob is checked only when read)
    Failed,   // the folder or file cannot be read
};

struct OpenResult {
    OpenStatus status = OpenStatus::Failed;
    Metadata metadata;  // Present only; the file's own time when its header cannot be read
    std::string error;  // Failed only
};

OpenResult Open(const std::filesystem::path& folder);

// Writes the blob as the new copy; false (with the reason) when it could not be written, the old
// copy then being untouched.
bool Write(const std::filesystem::path& folder, const std::vector<uint8_t>& data, const DateTime& modified,
           std::string* error);

// The blob of the copy, checked against its size and checksum; nullopt (with the reason) for a
// missing, unreadable or corrupt copy.
std::optional<std::vector<uint8_t>> Read(const std::filesystem::path& folder, std::string* error);

// Whether the cloud copy can be kept in the folder before anything is asked of it.
enum class FolderState {
    Ready,        // a folder that can be read and written (or, when it may be made, can be made)
    NotSetUp,     // a folder that must already be there (one the player chose) is missing
    Unreachable,  // it is not a folder, or it cannot be read, written or made
};
// mustExist: the folder was chosen by the player (a synced folder), so a missing one is not made.
// error receives the reason for anything but Ready. Nothing is left behind in the folder.
FolderState CheckFolder(const std::filesystem::path& folder, bool mustExist, std::string* error);

// "2026-03-10 12:00:00"
std::string DescribeTime(const DateTime& time);

}  // namespace services::CloudSaveFile
