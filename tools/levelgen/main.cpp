// levelgen: writes the maps of levels 11-1000 (resources/Table/Output/level_0011.json ...) from a
// seeded pattern generator; levels 1-10 are drawn by tools/tablegen and left alone. Run by hand
// after changing the generator (see docs/levels.md):
//
//   levelgen [--root REPO] [--check] [--summary] [--stats]
//   levelgen --traps MAP...
//
// --root    the repository root (default: the current folder)
// --check   write nothing; name every map file that differs from what the generator makes, and
//           every map of the pack (levels 1-10 included) that could trap balls (Rules.h), and say
//           whether docs/levels.md lacks the introduction table --summary prints; exit 1 if any
// --traps   check the given map files for constructions that trap balls; exit 1 if any has one
// --summary write nothing; print the difficulty curve per band of levels and the introduction order
// --stats   write nothing; print how much the maps vary (Variety.h) against the limits they keep
//
// Nothing is written unless every map keeps the rules (Rules.h), the curve only climbs and the
// pack keeps its variety limits.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "GameFacts.h"
#include "Introductions.h"
#include "LevelBuilder.h"
#include "MapFile.h"
#include "Rules.h"
#include "Summary.h"
#include "Variety.h"

namespace fs = std::filesystem;
using namespace levelgen;

namespace {

constexpr int kFirstGeneratedLevel = 11;
// The maintainers' account of the pack; its table of introductions must be the maps' own.
constexpr const char* kLevelsDoc = "docs/levels.md";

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

// The trap rules on one map file: each problem on a line of its own. False when the file has one
// or cannot be read.
bool CheckTrapsOf(const fs::path& path, const std::string& name) {
    std::string error;
    const auto grid = LevelGrid::FromMapFile(ReadFile(path), error);
    if (!grid) {
        std::cerr << "levelgen: " << name << " " << error << "\n";
        return false;
    }
    const auto traps = CheckTraps(*grid);
    for (const std::string& trap : traps) std::cerr << "levelgen: " << name << ": " << trap << "\n";
    return traps.empty();
}

}  // namespace

int main(int argc, char** argv) {
    fs::path root = ".";
    bool check = false, summary = false, stats = false;
    if (argc > 1 && !std::strcmp(argv[1], "--traps")) {
        int trapping = 0;
        for (int i = 2; i < argc; ++i) trapping += CheckTrapsOf(argv[i], argv[i]) ? 0 : 1;
        return trapping ? 1 : 0;
    }
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--root") && i + 1 < argc) {
            root = argv[++i];
        } else if (!std::strcmp(argv[i], "--check")) {
            check = true;
        } else if (!std::strcmp(argv[i], "--summary")) {
            summary = true;
        } else if (!std::strcmp(argv[i], "--stats")) {
            stats = true;
        } else {
            std::cerr << "usage: levelgen [--root REPO] [--check] [--summary] [--stats]\n";
            return 2;
        }
    }
    if (!fs::is_directory(root / "resources/Table")) {
        std::cerr << "levelgen: " << root
                  << " has no resources/Table folder; pass the repository root with --root\n";
        return 2;
    }
    try {
        const GameFacts facts = LoadGameFacts(root);
        std::vector<BuiltLevel> levels;
        for (int level = kFirstGeneratedLevel; level <= facts.levelCount; ++level)
            levels.push_back(BuildLevel(level, facts));
        if (auto falls = CheckCurve(levels); !falls.empty()) {
            for (const auto& f : falls) std::cerr << "levelgen: " << f << "\n";
            return 1;
        }
        const VarietyFigures variety = MeasureVariety(levels);
        if (stats) {
            std::cout << VarietyReport(variety);
            return CheckVariety(variety).empty() ? 0 : 1;
        }
        if (auto dull = CheckVariety(variety); !dull.empty()) {
            for (const auto& d : dull) std::cerr << "levelgen: " << d << "\n";
            return 1;
        }
        std::vector<LevelGrid> drawn;
        for (int level = 1; level < kFirstGeneratedLevel; ++level) {
            std::string error;
            const std::string path = tablegen::MapFilePath(level);
            auto grid = LevelGrid::FromMapFile(ReadFile(root / path), error);
            if (!grid) throw std::runtime_error(path + " " + error);
            drawn.push_back(std::move(*grid));
        }
        const std::string introductions = IntroductionTable(drawn, levels);
        if (summary) {
            std::cout << CurveSummary(levels) << "\nWhat each level brings first:\n\n" << introductions;
            return 0;
        }
        int differing = 0;
        for (const auto& built : levels) {
            const std::string path = tablegen::MapFilePath(built.plan.level);
            const std::string text = built.grid.ToMapFile(built.plan.level);
            if (check) {
                if (ReadFile(root / path) != text) {
                    std::cerr << "levelgen: " << path << " differs from what the generator writes\n";
                    ++differing;
                }
            } else if (!WriteFile(root / path, text)) {
                std::cerr << "levelgen: cannot write " << path << "\n";
                return 1;
            }
        }
        if (check && ReadFile(root / kLevelsDoc).find(introductions) == std::string::npos) {
            std::cerr << "levelgen: " << kLevelsDoc
                      << " lacks the table of what each level brings first, as --summary prints it\n";
            ++differing;
        }
        if (check)
            for (int level = 1; level <= facts.levelCount; ++level) {
                const std::string path = tablegen::MapFilePath(level);
                differing += CheckTrapsOf(root / path, path) ? 0 : 1;
            }
        return differing ? 1 : 0;
    } catch (const std::exception& e) {
        std::cerr << "levelgen: " << e.what() << "\n";
        return 1;
    }
}
