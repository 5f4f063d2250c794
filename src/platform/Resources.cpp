/*
 * Finds resource files by trying each root folder with each extension, and reads text resources
 * through that search. The root list is shared by the whole program, and replacing it affects the
 * lookups that follow.
 */
#include "platform/Resources.h"

#include "platform/DataFolder.h"

#ifndef RB_RESOURCE_DIR
#define RB_RESOURCE_DIR "resources"
#endif
#ifndef RB_GENERATED_DIR
#define RB_GENERATED_DIR "generated"
#endif

namespace platform::Resources {
namespace fs = std::filesystem;
namespace {
std::vector<fs::path>& RootList() {
    static std::vector<fs::path> roots{fs::path(RB_RESOURCE_DIR), fs::path(RB_GENERATED_DIR)};
    return roots;
}
}  // namespace

void SetRoots(std::vector<fs::path> roots) { RootList() = std::move(roots); }
const std::vector<fs::path>& Roots() { return RootList(); }

std::optional<fs::path> Find(std::string_view path, std::initializer_list<std::string_view> exts) {
    // Resource paths never climb out of their root.
    if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/') return std::nullopt;
    // Roots take precedence over extensions: for "Table/level", a .txt in the first root wins over
    // a .json in the second.
    for (const auto& root : RootList()) {
        for (auto ext : exts) {
            fs::path candidate = root / (std::string(path) + std::string(ext));
            std::error_code ec;
            // With the error_code overload, a path that cannot be examined counts as not found
            // instead of throwing.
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
