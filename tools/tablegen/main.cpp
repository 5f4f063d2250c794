// tablegen: writes the game's data tables, the first ten level maps and the list of their
// translation keys from the constants in this folder. Run by hand after changing a number:
//
//   tablegen [--root REPO] [--check] [--summary]
//
// --root   the repository root (default: the current folder)
// --check  write nothing; report every file whose checked-in text differs, exit 1 if any
// --summary print the derived economy figures used in docs/economy.md
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Economy.h"
#include "Tables.h"

namespace fs = std::filesystem;
using namespace tablegen;

namespace {

// Rules that tie the tables together: each item and start item is introduced on its own level,
// and that level is an ordinary one (hard levels are no place for a tutorial).
void CheckEconomy() {
    std::set<int> openLevels;
    auto check = [&](int level, const char* name) {
        if (!openLevels.insert(level).second)
            throw std::runtime_error(std::string(name) + " opens on a level that already introduces an item");
        if (IsHardLevel(level)) throw std::runtime_error(std::string(name) + " opens on a hard level");
    };
    for (const auto& i : economy::kItems) check(i.openLevel, i.englishName);
    for (const auto& i : economy::kStartItems) check(i.openLevel, i.englishName);
}

std::vector<OutputFile> AllFiles() {
    std::vector<OutputFile> files;
    for (auto&& group : {BuildEconomyTables(), BuildBrickTables(), BuildHelpTable(), BuildLevelMaps()})
        files.insert(files.end(), group.begin(), group.end());
    files.push_back(BuildKeyList());
    return files;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    fs::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!(out << text)) return false;
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path root = ".";
    bool check = false, summary = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--root") && i + 1 < argc) {
            root = argv[++i];
        } else if (!std::strcmp(argv[i], "--check")) {
            check = true;
        } else if (!std::strcmp(argv[i], "--summary")) {
            summary = true;
        } else {
            std::cerr << "usage: tablegen [--root REPO] [--check] [--summary]\n";
            return 2;
        }
    }
    if (!fs::is_directory(root / "resources")) {
        std::cerr << "tablegen: " << root
                  << " has no resources folder; pass the repository root with --root\n";
        return 2;
    }
    try {
        CheckEconomy();
        if (summary) {
            std::cout << EconomySummary();
            return 0;
        }
        int differing = 0;
        for (const auto& file : AllFiles()) {
            fs::path path = root / file.path;
            if (check) {
                if (ReadFile(path) != file.text) {
                    std::cerr << "tablegen: " << file.path << " differs from what the generator writes\n";
                    ++differing;
                }
            } else if (!WriteFile(path, file.text)) {
                std::cerr << "tablegen: cannot write " << file.path << "\n";
                return 1;
            }
        }
        return differing ? 1 : 0;
    } catch (const std::exception& e) {
        std::cerr << "tablegen: " << e.what() << "\n";
        return 1;
    }
}
