// riffbreak --import-level: a share code or a map file lands in the data folder's levels/ (exit
// 0); anything else is refused with exit 2 and the reason, and nothing is written.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "RunGame.h"
#include "editor/LevelFile.h"
#include "editor/ShareCode.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// What one run of the binary leaves behind. The exit code stays -1 when the process could not be
// started or was ended by a signal, so it cannot pass for the 0 or 2 the tests expect.
struct Imported {
    int exitCode = -1;
    std::string out, err;
};

// Runs the binary through the shell and waits for it to end. popen hands back stdout alone, so
// stderr goes to a file beside the data folder, whose parent must therefore exist. The shell
// truncates that file on each run, so err holds the words of this run only.
Imported Import(const fs::path& dataDir, const fs::path& file) {
    const fs::path errFile = dataDir.parent_path() / "stderr.txt";
    const std::string command = apptest::Quote(RB_RIFFBREAK_BINARY) + " --data-dir " +
                                apptest::Quote(dataDir) + " --import-level " + apptest::Quote(file) + " 2>" +
                                apptest::Quote(errFile);
    Imported run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        // Reads to the end of the output before pclose, so a child with much to print is not left
        // blocked on a full pipe.
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
        const int status = pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::stringstream err;
    err << std::ifstream(errFile).rdbuf();
    run.err = err.str();
    return run;
}

// The error_code form of the iterator yields no entries for a missing folder instead of throwing,
// so a data folder without levels/ counts as empty. The order of the entries is unspecified.
std::vector<fs::path> StoredLevels(const fs::path& dataDir) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dataDir / "levels", ec)) files.push_back(entry.path());
    return files;
}

// Six single-cell bricks on a diagonal, from (0, 0) with 5 hit points to (5, 5) with 30. The last
// one needs map row 5, so h = 6 is the smallest height that passes the grid check.
editor::UserLevel Steps() {
    editor::UserLevel level;
    level.name = "Steps";
    level.map.w = 11;
    level.map.h = 6;
    for (int32_t x = 0; x < 6; ++x) {
        TableGameBrick b;
        b.x = x, b.y = x, b.hp = 5 * (x + 1), b.w = 1, b.h = 1;
        b.e = BRICK_EVENT_TYPE::NONE;
        level.map.br.push_back(b);
    }
    return level;
}

TEST(ImportLevel, ACodeAndAMapFileAreStoredAndReadBack) {
    testsupport::TempDir dir;
    const fs::path data = dir.Path() / "data";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // binary opens it.
    std::ofstream(dir.Path() / "steps.txt") << editor::ShareCode::Encode(Steps()) << "\n";
    Imported code = Import(data, dir.Path() / "steps.txt");
    EXPECT_EQ(code.exitCode, 0) << code.err;
    EXPECT_NE(code.out.find("stored the level \"Steps\" as levels/Steps.json"), std::string::npos)
        << code.out;
    std::string problem;
    auto stored = editor::LoadUserLevel(data / "levels" / "Steps.json", problem);
    ASSERT_TRUE(stored.has_value()) << problem;
    EXPECT_EQ(stored->map, Steps().map);
    EXPECT_FALSE(stored->changed.empty());

    // The same code again is a second level, not an overwrite; a pack map is a level named after its file.
    EXPECT_EQ(Import(data, dir.Path() / "steps.txt").exitCode, 0);
    Imported map = Import(data, fs::path(RB_SOURCE_DIR) / "resources/Table/Output/level_0042.json");
    EXPECT_EQ(map.exitCode, 0) << map.err;
    // Steps, Steps-2 and level_0042: three imports, three files.
    EXPECT_EQ(StoredLevels(data).size(), 3u);
    EXPECT_TRUE(fs::exists(data / "levels" / "Steps-2.json"));
    EXPECT_TRUE(fs::exists(data / "levels" / "level_0042.json"));
}

TEST(ImportLevel, WhatIsNotALevelIsRefusedWithItsReasonAndNothingIsStored) {
    testsupport::TempDir dir;
    const fs::path data = dir.Path() / "data";
    std::string damaged = editor::ShareCode::Encode(Steps());
    // Picks a replacement that differs from the present character, so the code is damaged whatever
    // the encoder put there.
    damaged[10] = damaged[10] == 'x' ? 'y' : 'x';
    const std::pair<std::string, const char*> cases[] = {
        {damaged, "checksum does not match"},
        {R"({"h": 3, "w": 11, "br": [{"x": 2, "y": 1}, {"x": 2, "y": 1}]})", "cell (2, 1) is covered twice"},
        {"just some words", "not a level code, and not a map the game can play"},
    };
    int n = 0;
    for (const auto& [text, reason] : cases) {
        const fs::path file = dir.Path() / ("case" + std::to_string(n++) + ".txt");
        std::ofstream(file) << text;
        Imported run = Import(data, file);
        EXPECT_EQ(run.exitCode, 2) << text;
        EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
    }
    // The path is never created, so this run covers a failed read rather than bad content.
    Imported missing = Import(data, dir.Path() / "no-such-file.txt");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("cannot be read"), std::string::npos) << missing.err;
    // All four runs share one data folder, so this single check covers every refusal above.
    EXPECT_TRUE(StoredLevels(data).empty());
}

}  // namespace
