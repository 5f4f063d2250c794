/*
 * Keeps typed preferences in one in-memory map that is filled from a JSON file on first access.
 * Getters, setters and Save reach the map through Loaded, which reads the file if that has not
 * happened yet, while Reload reads it unconditionally. Changes stay in memory until Save writes
 * the whole map back, so a Reload before that loses them.
 */
#include "platform/PrefStore.h"

#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "platform/DataFolder.h"
#include "platform/Log.h"

namespace platform::PrefStore {
namespace {
using Value = std::variant<int, float, std::string>;

struct Store {
    // The transparent comparator lets find and count take a string_view without building a
    // std::string.
    std::map<std::string, Value, std::less<>> values;
    bool loaded = false;
};

Store& Get() {
    static Store store;
    return store;
}

std::filesystem::path FilePath() {
    return DataFolder::Path() / "prefs.json";
}

void LoadFromDisk(Store& s) {
    s.values.clear();
    // Set before the file is read, so a missing or malformed file is tried once and not again on
    // every access.
    s.loaded = true;
    auto text = DataFolder::ReadFile(FilePath());
    if (!text) return;
    // With exceptions switched off, a syntax error comes back as a discarded value, which the next
    // check catches.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("Preference store " + FilePath().string() + " is not a JSON object; starting empty");
        return;
    }
    // Each entry is {"i": int} / {"f": float} / {"s": text}, so types survive the round trip.
    for (auto& [key, entry] : doc.items()) {
        // An entry of another shape is skipped on its own; the rest of the file still loads.
        if (!entry.is_object() || entry.size() != 1) continue;
        auto it = entry.begin();
        // The tag and the JSON type must agree: {"i": 3.5} is dropped, while {"f": 2} is accepted
        // and becomes 2.0f.
        if (it.key() == "i" && it->is_number_integer())
            s.values[key] = it->get<int>();
        else if (it.key() == "f" && it->is_number())
            s.values[key] = it->get<float>();
        else if (it.key() == "s" && it->is_string())
            s.values[key] = it->get<std::string>();
    }
}

Store& Loaded() {
    Store& s = Get();
    if (!s.loaded) LoadFromDisk(s);
    return s;
}

template <class T>
std::optional<T> Read(std::string_view key) {
    auto& values = Loaded().values;
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    // The stored type must match exactly, with no conversion: after SetInt("a", 1), GetFloat("a",
    // 5) gives 5, although HasKey("a") is true.
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return std::nullopt;
}
}  // namespace

void SetInt(std::string_view key, int value) {
    // Assigning replaces the type along with the value, so a key holds one type at a time.
    Loaded().values[std::string(key)] = value;
}
void SetFloat(std::string_view key, float value) {
    Loaded().values[std::string(key)] = value;
}
void SetString(std::string_view key, std::string_view value) {
    Loaded().values[std::string(key)] = std::string(value);
}
int GetInt(std::string_view key, int fallback) {
    return Read<int>(key).value_or(fallback);
}
float GetFloat(std::string_view key, float fallback) {
    return Read<float>(key).value_or(fallback);
}
std::string GetString(std::string_view key, std::string_view fallback) {
    auto v = Read<std::string>(key);
    return v ? *v : std::string(fallback);
}
bool HasKey(std::string_view key) {
    return Loaded().values.count(key) > 0;
}
void DeleteKey(std::string_view key) {
    auto& values = Loaded().values;
    if (auto it = values.find(key); it != values.end()) values.erase(it);
}
void DeleteAll() {
    Loaded().values.clear();
}

bool Save(std::error_code* error) {
    nlohmann::json doc = nlohmann::json::object();
    // Going through Loaded matters here too: a Save before any other access first takes in the
    // file's entries instead of writing an empty store over them.
    for (auto& [key, value] : Loaded().values) {
        if (auto* i = std::get_if<int>(&value))
            doc[key] = {{"i", *i}};
        else if (auto* f = std::get_if<float>(&value))
            doc[key] = {{"f", *f}};
        else
            doc[key] = {{"s", std::get<std::string>(value)}};
    }
    return DataFolder::WriteFileAtomic(FilePath(), doc.dump(), error);
}

void Reload() {
    LoadFromDisk(Get());
}

}  // namespace platform::PrefStore
