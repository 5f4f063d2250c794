#include "platform/ResourceLocation.h"

#include <cstdlib>
#include <system_error>

namespace platform::ResourceLocation {
namespace fs = std::filesystem;
namespace {

// How far above the executable a build tree's root may be (build/tests/app/... holds test programs).
constexpr int kBuildTreeDepth = 3;

// A root set holds the game's data when the tables, the pictures and the sounds are all there;
// a folder with only the checked-in tables would start a game without pictures.
bool HoldsGameData(const std::vector<fs::path>& roots) {
    auto anyHas = [&](const char* relative, bool folder) {
        for (const auto& root : roots) {
            std::error_code ec;
            fs::path p = root / relative;
            if (folder ? fs::is_directory(p, ec) && !fs::is_empty(p, ec) : fs::is_regular_file(p, ec))
                return true;
        }
        return false;
    };
    return anyHas("Table/level.json", false) && anyHas("Table/translate.json", false) &&
           anyHas("ui/logo.png", false) && anyHas("Sounds", true);
}

// The roots of one folder: the build tree's split layout (checked-in resources and what the build
// generated, in that order) or the installed layout, both in one folder.
std::optional<std::vector<fs::path>> RootsIn(const fs::path& dir) {
    std::vector<fs::path> split{dir / "resources", dir / "generated"};
    if (HoldsGameData(split)) return split;
    std::vector<fs::path> merged{dir};
    if (HoldsGameData(merged)) return merged;
    return std::nullopt;
}

fs::path Normal(const fs::path& p) {
    std::error_code ec;
    fs::path absolute = fs::absolute(p, ec);
    return (ec ? p : absolute).lexically_normal();
}

}  // namespace

Result Locate(const std::optional<fs::path>& dataDir, const fs::path& exeDir) {
    Result r;
    auto tryDir = [&](const fs::path& dir) {
        fs::path d = Normal(dir);
        if (!d.has_relative_path()) return false;  // never the file system's root
        r.searched.push_back(d);
        if (auto roots = RootsIn(d)) {
            r.roots = std::move(*roots);
            return true;
        }
        return false;
    };
    if (dataDir) {
        tryDir(*dataDir);
        return r;
    }
    if (exeDir.empty()) return r;
    if (tryDir(exeDir / ".." / "share" / "games" / "riffbreak")) return r;
    fs::path dir = Normal(exeDir);
    for (int up = 0; up <= kBuildTreeDepth; ++up, dir = dir.parent_path()) {
        if (tryDir(dir)) return r;
        if (dir == dir.parent_path()) break;
    }
    return r;
}

Result LocateForThisProcess() {
    std::optional<fs::path> dataDir;
    if (const char* env = std::getenv(kEnvironmentVariable); env && *env) dataDir = fs::path(env);
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return Locate(dataDir, ec ? fs::path() : exe.parent_path());
}

std::string NotFoundMessage(const Result& result) {
    std::string text = "the game's data (tables, pictures, sounds) was not found; looked in";
    if (result.searched.empty()) text += " no folder (the executable's own folder is unknown)";
    for (size_t i = 0; i < result.searched.size(); ++i)
        text += (i ? ", " : " ") + result.searched[i].string();
    text += ". Set ";
    text += kEnvironmentVariable;
    text += " to the folder that holds it.";
    return text;
}

}  // namespace platform::ResourceLocation
