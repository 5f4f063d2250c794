// What replays/ keeps: the newest rounds and, however old, each level's best finished round.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "round/RoundJournal.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

std::string Name(int level, int day, const char* result, int score) {
    char text[96];
    std::snprintf(text, sizeof text, "level-%04d-202701%02d-120000-000-%s-s%d.jsonl", level, day, result,
                  score);
    return text;
}

TEST(ReplayKeep, TheNewestRoundsAndEachLevelsBestFinishedRoundStay) {
    testsupport::TempDir dir;
    std::set<std::string> expected;
    // Days 1..3: old rounds. Level 7's best of them is kept; a cut-off round never counts as best.
    const std::string best7 = Name(7, 1, "clear", 9000), worse7 = Name(7, 2, "lose", 300);
    const std::string cut8 = Name(8, 2, "cut", 0), best8 = Name(8, 3, "lose", 50);
    for (const std::string& name : {best7, worse7, cut8, best8}) std::ofstream(dir.Path() / name) << "{}\n";
    expected.insert(best7);
    expected.insert(best8);
    // kKeepLast newer rounds of level 9, all kept as the newest.
    for (int i = 0; i < static_cast<int>(RoundJournal::kKeepLast); ++i) {
        char text[96];
        std::snprintf(text, sizeof text, "level-0009-20270110-%02d%02d00-000-lose-s%d.jsonl", i / 60, i % 60,
                      i);
        std::ofstream(dir.Path() / text) << "{}\n";
        expected.insert(text);
    }
    std::ofstream(dir.Path() / "notes.txt") << "not a replay\n";
    expected.insert("notes.txt");

    RoundJournal::KeepReplays(dir.Path());
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, expected);
}

}  // namespace
