/*
 * Appends analytics events to the log file, opening it anew for each one. Append and CheckWritable
 * share Open, which reports success as an empty text and failure as the reason.
 */
#include "services/AnalyticsLog.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "save/DateTime.h"
#include "services/Clock.h"

namespace services::AnalyticsLog {
namespace {

// Three failures, a success and another failure give two warnings, because the success clears this
// flag.
bool g_failureReported = false;

std::string Open(std::ofstream& out) {
    const auto file = Path();
    std::error_code error;
    // A folder that already exists is no error, and the error_code form reports failure without
    // throwing.
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return "cannot make the folder " + file.parent_path().string() + ": " + error.message();
    out.open(file, std::ios::binary | std::ios::app);
    if (!out) return "cannot open " + file.string() + " for appending";
    return {};
}

}  // namespace

std::filesystem::path Path() {
    return platform::DataFolder::Path() / kFileName;
}

bool Append(std::string_view backend, std::string_view event, const Params& params) {
    nlohmann::json line = nlohmann::json::object();
    line["time"] = ToIsoString(services::Clock::Now());
    line["backend"] = backend;
    line["event"] = event;
    nlohmann::json values = nlohmann::json::object();
    for (const auto& param : params) {
        const auto& key = param.first;
        // Keeps the stored type: an int64_t becomes a JSON number, a string a JSON string. A
        // repeated key keeps its last value.
        std::visit([&values, &key](const auto& v) { values[key] = v; }, param.second);
    }
    line["params"] = std::move(values);

    std::ofstream out;
    std::string problem = Open(out);
    if (problem.empty()) {
        out << line.dump() << '\n';
        // Forces the buffered line out before the stream is tested; otherwise a failed write could
        // surface only in the destructor, unnoticed.
        out.flush();
        if (!out) problem = "cannot write to " + Path().string();
    }
    if (!problem.empty()) {
        if (!g_failureReported) platform::Log::Warning("Analytics log: " + problem + "; events are dropped");
        g_failureReported = true;
        return false;
    }
    g_failureReported = false;
    return true;
}

// Writes no event, but leaves an empty file behind if there was none.
std::string CheckWritable() {
    std::ofstream out;
    return Open(out);
}

}  // namespace services::AnalyticsLog
