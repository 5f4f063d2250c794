/*
 * Turns extensionless resource paths into files by probing a shared list of roots. The list is
 * filled from the process's located data on first use, and replacing it redirects later lookups.
 */
#include "platform/Resources.h"

#include "platform/DataFolder.h"

namespace platform::Resources {
namespace fs = std::filesystem;
namespace {
std::vector<fs::path>& RootList() {
    // The located roots are copied in once; if SetRoots makes the first call, they are filled in
    // and then overwritten.
    static std::vector<fs::path> roots = DefaultLocation().roots;
    return roots;
}
}  // namespace

const ResourceLocation::Result& DefaultLocation() {
    static const ResourceLocation::Result location = ResourceLocation::LocateForThisProcess();
    return location;
}

void SetRoots(std::vector<fs::path> roots) {
    RootList() = std::move(roots);
}
const std::vector<fs::path>& Roots() {
    return RootList();
}

std::optional<fs::path> Find(std::string_view path, std::initializer_list<std::string_view> exts) {
    // Resource paths never climb out of their root.
    if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/') return std::nullopt;
    for (const auto& root : RootList()) {
        // Root order outranks extension order: with roots A and B, A/x.txt is returned before
        // B/x.json is tried.
        for (auto ext : exts) {
            fs::path candidate = root / (std::string(path) + std::string(ext));
            std::error_code ec;
            if (fs::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> LoadText(std::string_view path) {
    auto file = Find(path, {".json", ".txt"});
    if (!file) return std::nullopt;
    return DataFolder::ReadFile(*file);
}

}  // namespace platform::Resources
