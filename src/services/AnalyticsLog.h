#pragma once
// The local analytics sink: every event a backend sends becomes one JSON line appended to
// "analytics.jsonl" in the data folder:
//   {"time":"2026-03-10T12:00:00+09:00","backend":"event","event":"shop_enter","params":{}}
// Nothing leaves the machine. The log is append-only, so a line is a plain append (no rename);
// a write that fails is logged once (until a write succeeds again) and never holds up the game.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace services::AnalyticsLog {

using Value = std::variant<int64_t, std::string>;
using Params = std::vector<std::pair<std::string, Value>>;

inline constexpr std::string_view kFileName = "analytics.jsonl";

std::filesystem::path Path();

// Appends one line; false when it could not be written.
bool Append(std::string_view backend, std::string_view event, const Params& params = {});

// Whether the log can be written at all (its folder can be made and the file opened for
// appending). Empty when it can; otherwise why not.
std::string CheckWritable();

}  // namespace services::AnalyticsLog
