// The layers of the game's code hold: every folder under src/ stands in a row, and its files
// include only from their own row and the rows below. This table is the one statement of the
// rows; the build makes one library per row in the same order (CMakeLists.txt).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::map<std::string, int, std::less<>> kRowOf = {
    {"platform", 0},    {"motion", 0},                 // the engine
    {"services", 1},    {"tables", 1}, {"save", 1},    // device, game data, saves
    {"progression", 2}, {"shell", 2},  {"editor", 2},  // meta-game, scenes, popups, the level editor
    {"round", 3},       {"field", 3},  {"guide", 3},  {"effects", 3},  // the round
    {"screens", 4},                                                    // popups and widgets
};

struct UpwardInclude {
    std::string file;
    int line = 0;
    std::string text;
};

std::string Describe(const UpwardInclude& up) {
    return up.file + ":" + std::to_string(up.line) + ": " + up.text;
}

// The first folder of a quoted include ("round/GameField.h" -> "round"), if the line is one.
std::optional<std::string> IncludedFolder(std::string_view line) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string_view::npos || line[i] != '#') return std::nullopt;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string_view::npos || line.substr(i, 7) != "include") return std::nullopt;
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string_view::npos || line[i] != '"') return std::nullopt;
    const size_t slash = line.find('/', i + 1);
    const size_t close = line.find('"', i + 1);
    if (slash == std::string_view::npos || close == std::string_view::npos || slash > close)
        return std::nullopt;
    return std::string(line.substr(i + 1, slash - i - 1));
}

// Every include of a file in `folder` that goes to a folder of a higher row. Includes of folders
// the table does not know (the file's own subfolders, other libraries) are not the rows' business.
std::vector<UpwardInclude> UpwardIncludes(std::string_view folder, const std::string& file,
                                          std::istream& text) {
    std::vector<UpwardInclude> found;
    const int ownRow = kRowOf.find(folder)->second;
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        const std::optional<std::string> target = IncludedFolder(line);
        if (!target) continue;
        auto row = kRowOf.find(*target);
        if (row != kRowOf.end() && row->second > ownRow) found.push_back({file, number, line});
    }
    return found;
}

fs::path SourceRoot() {
    return fs::path(RB_SOURCE_DIR) / "src";
}

TEST(IncludeRows, EveryFolderUnderSrcStandsInARow) {
    for (const fs::directory_entry& entry : fs::directory_iterator(SourceRoot())) {
        if (!entry.is_directory()) continue;
        EXPECT_TRUE(kRowOf.count(entry.path().filename().string()))
            << "src/" << entry.path().filename().string() << " has no row in this test's table";
    }
}

TEST(IncludeRows, NoIncludeUnderSrcGoesToAHigherRow) {
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SourceRoot())) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const fs::path relative = fs::relative(entry.path(), SourceRoot());
        const std::string folder = relative.begin()->string();
        if (!kRowOf.count(folder)) continue;  // reported by the test above
        std::ifstream in(entry.path());
        ++files;
        for (const UpwardInclude& up : UpwardIncludes(folder, "src/" + relative.generic_string(), in))
            ADD_FAILURE() << Describe(up) << "  (row " << kRowOf.find(folder)->second << " includes row "
                          << kRowOf.find(*IncludedFolder(up.text))->second << ")";
    }
    EXPECT_GT(files, 500);  // the walk found the game's sources
}

TEST(IncludeRows, OnlyQuotedIncludesOfAHigherRowAreReportedWithTheirLine) {
    struct Case {
        const char* folder;
        const char* line;
        bool upward;
    };
    const Case cases[] = {
        {"services", "#include \"progression/ControllerUser.h\"", true},
        {"tables", "#  include  \"shell/UIManager.h\"", true},
        {"shell", "#include \"round/GameField.h\"  // the round", true},
        {"round", "#include \"screens/round/UIIngame.h\"", true},
        {"round", "#include \"field/GameBrickManager.h\"", false},  // its own row
        {"screens", "#include \"round/GameManager.h\"", false},     // a lower row
        {"platform", "#include \"motion/Tween.h\"", false},
        {"tables", "#include <round/GameField.h>", false},  // not one of ours
        {"tables", "// #include \"round/GameField.h\"", false},
        {"tables", "#include \"GameState.h\"", false},
        {"save", "#include \"nrbf/NrbfReader.h\"", false},  // a subfolder, not a row
    };
    for (const Case& c : cases) {
        std::istringstream text(std::string("#pragma once\n\n") + c.line + "\n");
        const std::vector<UpwardInclude> found = UpwardIncludes(c.folder, "src/x/File.h", text);
        ASSERT_EQ(found.size(), c.upward ? 1u : 0u) << c.folder << ": " << c.line;
        if (c.upward) EXPECT_EQ(Describe(found[0]), std::string("src/x/File.h:3: ") + c.line);
    }
}

}  // namespace
