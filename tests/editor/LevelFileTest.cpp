// A player's level file: written and read back whole, read by the game's map reader, and named
// without clobbering another level.
#include <gtest/gtest.h>

#include <fstream>

#include "editor/LevelFile.h"
#include "platform/DataFolder.h"
#include "support/TestSupport.h"

namespace {

// The map must pass the reader's check as well as compare equal, so its bricks and tiles lie
// inside the 11 x 20 grid and share no cell.
editor::UserLevel Tower() {
    editor::UserLevel level;
    level.name = "Tower of riffs — ไทย";
    level.author = "Mina";
    level.created = "2027-01-02T10:00:00Z";
    level.changed = "2027-01-04T19:40:00Z";
    // The large number is 2^64 - 59: it fits neither a signed 64-bit integer nor a double exactly,
    // so any detour through those types on the way to the file and back would show.
    level.proof = {true, "bot 3", 18446744073709551557ull, 41};
    level.map.w = 11;
    level.map.h = 20;
    TableGameBrick big;
    big.x = 3, big.y = 4, big.hp = 120, big.w = 3, big.h = 2, big.c = BRICK_COLOR_TYPE::pink;
    big.e = BRICK_EVENT_TYPE::NONE;
    TableGameBrick triangle;
    // Row 19 is the last of the 20 rows.
    triangle.x = 0, triangle.y = 19, triangle.hp = 7, triangle.w = 1, triangle.h = 1;
    triangle.t = BRICK_SHAPE::triangle;
    triangle.r = BRICK_ROTATION_TYPE::ROTATION_270;
    triangle.e = BRICK_EVENT_TYPE::saw_down;
    level.map.br = {big, triangle};
    level.map.bu = {{10, 0, BUFF_TYPE::GATE_02_ENTER}, {5, 12, BUFF_TYPE::SPLASH_BALL}};
    return level;
}

TEST(LevelFile, ALevelSavedAndLoadedEqualsItself) {
    testsupport::TempDir dir;
    // The levels folder does not exist yet, so saving has to create it.
    const auto file = dir.Path() / "levels" / "Tower.json";
    ASSERT_TRUE(editor::SaveUserLevel(file, Tower()));
    std::string problem;
    auto loaded = editor::LoadUserLevel(file, problem);
    ASSERT_TRUE(loaded.has_value()) << problem;
    EXPECT_EQ(*loaded, Tower());
    // The file is a map file too: the game's own reader plays it.
    auto map = Table::Map::ReadTableMap(*platform::DataFolder::ReadFile(file), problem);
    ASSERT_TRUE(map.has_value()) << problem;
    // The map reader has to pass over the level's header for this to hold.
    EXPECT_EQ(*map, Tower().map);
}

TEST(LevelFile, APlainMapReadsWithoutHeaderAndABrokenOneGivesTheCheckWords) {
    std::string problem;
    auto plain = editor::ReadUserLevel(R"({"h": 2, "w": 11, "br": [{"x": 1, "y": 1, "hp": 3}]})", problem);
    ASSERT_TRUE(plain.has_value()) << problem;
    // Without a "level" object the header fields keep their empty defaults, and the level counts
    // as unproven.
    EXPECT_TRUE(plain->name.empty());
    EXPECT_FALSE(plain->proof.proven);
    EXPECT_EQ(plain->map.br.size(), 1u);

    // A header of the wrong kinds reads as empty rather than refusing the map.
    auto odd = editor::ReadUserLevel(R"({"h": 1, "w": 11, "level": {"name": 5, "proof": {"proven": "yes"}}})",
                                     problem);
    ASSERT_TRUE(odd.has_value());
    EXPECT_TRUE(odd->name.empty());
    // The string "yes" is not converted to true: a proof counts only if the field is a real
    // boolean.
    EXPECT_FALSE(odd->proof.proven);

    // Each text is paired with a piece of the message, not all of it, so the reader may add
    // details such as a position.
    const std::pair<const char*, const char*> broken[] = {
        {R"({"h": 2, "w": 11, "br": [{"x": 1, "y": 1}, {"x": 1, "y": 1}]})", "cell (1, 1) is covered twice"},
        {R"({"h": 2, "w": 11, "br": [{"x": 1, "y": 1, "t": 42}]})", "unknown shape t = 42"},
        {R"({"h": 2, "w": 11,)", "parse error"},
        {R"([1, 2])", "not a JSON object"},
    };
    for (auto [text, words] : broken) {
        // Emptied each time, so that words left from an earlier case cannot satisfy the search.
        problem.clear();
        EXPECT_FALSE(editor::ReadUserLevel(text, problem).has_value()) << text;
        EXPECT_NE(problem.find(words), std::string::npos) << problem;
    }
}

TEST(LevelFile, NewFilesGetAFreeNameOfSafeCharacters) {
    testsupport::TempDir dir;
    // The spaces become hyphens and the exclamation mark is dropped.
    EXPECT_EQ(editor::NewLevelFile(dir.Path(), "My first level!").filename(), "My-first-level.json");
    // Dots and slashes are dropped, so a name cannot lead out of the folder.
    EXPECT_EQ(editor::NewLevelFile(dir.Path(), "../../etc/passwd").filename(), "etcpasswd.json");
    // No character of this name is kept, so the fallback "level" is used.
    EXPECT_EQ(editor::NewLevelFile(dir.Path(), "ไทย").filename(), "level.json");
    // The unnamed stream closes at the end of its statement, so the file exists before a name is
    // asked for.
    std::ofstream(dir.Path() / "Tower.json") << "{}";
    std::ofstream(dir.Path() / "Tower-2.json") << "{}";
    // The plain name and the one with 2 are taken, so counting goes on to 3.
    EXPECT_EQ(editor::NewLevelFile(dir.Path(), "Tower").filename(), "Tower-3.json");
}

TEST(LevelFile, TheListHoldsEveryLevelFileAndNamesTheBrokenOnes) {
    testsupport::TempDir dir;
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(editor::ListUserLevels(dir.Path() / "levels").empty());
    // Must come before the plain streams below: saving creates the folder, and an ofstream would
    // not.
    ASSERT_TRUE(editor::SaveUserLevel(dir.Path() / "levels" / "b.json", Tower()));
    std::ofstream(dir.Path() / "levels" / "a.json")
        << R"({"h": 1, "w": 11, "br": [{"x": 0, "y": 0, "t": 99}]})";
    std::ofstream(dir.Path() / "levels" / "notes.txt") << "not a level";
    const auto list = editor::ListUserLevels(dir.Path() / "levels");
    ASSERT_EQ(list.size(), 2u);
    // The files come in name order: a.json was written after b.json but is listed first.
    EXPECT_EQ(list[0].file.filename(), "a.json");
    // A broken file keeps its entry, with the reason in place of the level, so the player can see
    // why it does not open.
    EXPECT_FALSE(list[0].level.has_value());
    EXPECT_NE(list[0].problem.find("unknown shape t = 99"), std::string::npos) << list[0].problem;
    ASSERT_TRUE(list[1].level.has_value());
    EXPECT_EQ(*list[1].level, Tower());
}

}  // namespace
