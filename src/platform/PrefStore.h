#pragma once
// The preference store: key/value pairs (int, float, text) kept in memory and written to one file
// of the data folder ("prefs.json") when Save() is called. The write is atomic.
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform::PrefStore {

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.f);
std::string GetString(std::string_view key, std::string_view fallback = "");
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

// Writes the store to the data folder; false when the write failed (logged; `error`, if given,
// receives the cause as DataFolder::WriteFileAtomic gives it).
bool Save(std::error_code* error = nullptr);
// Drops the in-memory store and reads it again from the data folder (start-up, tests switching
// data folders). A missing file gives an empty store; an unreadable one is logged and ignored.
void Reload();

}  // namespace platform::PrefStore
