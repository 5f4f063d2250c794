/*
 * Answers the service switches from two sources: one process-wide record filled from the command
 * line, and the preference store, which is read afresh on each question. A changed preference
 * therefore counts from the next call, with nothing to reload. Answers given before the argument
 * parser has run cannot reflect its switches. Resetting the process state puts a default record
 * back.
 */
#include "services/ServiceOptions.h"

#include "platform/DataFolder.h"
#include "platform/PrefStore.h"
#include "platform/ProcessState.h"

namespace services::Options {
namespace {

CommandLine& Current() {
    static CommandLine line;
    return line;
}

}  // namespace

// Works on a copy of the switches and a new list, and stores both only at the end, so an error
// return leaves args and the record as they were. Starting from the current record lets a second
// call add to the first.
std::optional<std::string> TakeCommandLine(std::vector<std::string>& args) {
    CommandLine line = Current();
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--no-ads-fill") {
            line.noAdsFill = true;
        } else if (arg == "--no-signin") {
            line.noSignIn = true;
        } else if (arg == "--cloud-dir" || arg.starts_with("--cloud-dir=")) {
            std::string value;
            if (arg == "--cloud-dir") {
                if (i + 1 >= args.size()) return std::string("--cloud-dir needs a folder");
                // Stepping the index here keeps the folder from being parsed as an argument of its
                // own on the next pass.
                value = args[++i];
            } else {
                value = arg.substr(std::string_view("--cloud-dir=").size());
            }
            if (value.empty()) return std::string("--cloud-dir needs a folder");
            line.cloudDir = std::filesystem::path(value);
        } else {
            rest.push_back(arg);
        }
    }
    args = std::move(rest);
    Current() = line;
    return std::nullopt;
}

void SetCommandLine(const CommandLine& line) {
    Current() = line;
}

const CommandLine& GetCommandLine() {
    return Current();
}

bool IsAdsFillEnabled() {
    // Either source can turn filling off and neither can overrule the other: without the switch, a
    // stored 1 still disables it.
    return !Current().noAdsFill && platform::PrefStore::GetInt(kPrefAdsNoFill) == 0;
}

bool IsSignInEnabled() {
    return !Current().noSignIn && platform::PrefStore::GetInt(kPrefNoSignIn) == 0;
}

std::filesystem::path CloudFolder() {
    if (Current().cloudDir) return *Current().cloudDir;
    const std::string stored = platform::PrefStore::GetString(kPrefCloudDir);
    if (!stored.empty()) return std::filesystem::path(stored);
    return platform::DataFolder::Path() / "cloud";
}

bool IsCloudFolderChosen() {
    return Current().cloudDir.has_value() || !platform::PrefStore::GetString(kPrefCloudDir).empty();
}

}  // namespace services::Options

namespace {
// Emptied with the rest of the process-wide state.
[[maybe_unused]] const bool kResetRegistered =
    platform::ProcessState::Register(platform::ProcessState::Stage::Facades, "services::Options",
                                     [] { services::Options::SetCommandLine({}); });
}  // namespace
