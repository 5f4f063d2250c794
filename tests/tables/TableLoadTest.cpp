// Reading the game tables: the JSON conventions, failed files and the catalogue load.
#include <fstream>

#include "TablesTestSupport.h"
#include "platform/Log.h"
#include "tables/BuffType.h"
#include "tables/TableLoad.h"

namespace {

using platform::Log::Capture;

// Drives TableLoad and Table::LoadData with JSON written on the spot or copied from a fixture, and
// checks the returned rows together with the lines a log Capture collects. WriteTable both writes
// a file and points the resource roots at the temporary directory, so it has to run before the
// load it serves. The base class saves the roots in SetUp and puts them back in TearDown, where it
// also resets the tables, so a test may redirect them freely. The enum checks at the end need
// neither files nor the fixture.
class TableLoadTest : public GameDataTest {
protected:
    // Writes Table/<name>.json under a temporary root and makes it the only resource root.
    void WriteTable(const std::string& name, const std::string& text) {
        // An ofstream does not create missing directories, so this comes first. It does no harm
        // when the directory already exists, which lets one test write several tables.
        std::filesystem::create_directories(m_dir.Path() / "Table");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a load can read it. A file of the same name is overwritten.
        std::ofstream(m_dir.Path() / "Table" / (name + ".json")) << text;
        platform::Resources::SetRoots({m_dir.Path()});
    }
    // Destroyed with the fixture object, after TearDown has already restored the roots.
    testsupport::TempDir m_dir;
};

TEST_F(TableLoadTest, MissingKeysReadAsZeroUnknownKeysAreIgnoredAndEnumsTakeNumbersOrNames) {
    // Row 0 gives its enums by name, row 1 by number (8 is bomb, 2 is ROTATION_180), and row 2
    // gives nothing, so its type reads as 0, which is square.
    WriteTable("conventions", R"([
        {"type": "triangle", "rotation": "ROTATION_270", "x": 1, "y": -0.5, "comment": "ignored"},
        {"type": 8, "rotation": 2},
        {}
    ])");
    Capture capture;
    auto rows = TableLoad<TableBrickShape>{"conventions"}.GetValue();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].type, BRICK_SHAPE::triangle);
    EXPECT_EQ(rows[0].rotation, BRICK_ROTATION_TYPE::ROTATION_270);
    EXPECT_FLOAT_EQ(rows[0].x, 1.0f);
    EXPECT_FLOAT_EQ(rows[0].y, -0.5f);
    EXPECT_EQ(rows[1].type, BRICK_SHAPE::bomb);
    EXPECT_EQ(rows[1].rotation, BRICK_ROTATION_TYPE::ROTATION_180);
    EXPECT_FLOAT_EQ(rows[1].x, 0.0f);
    EXPECT_EQ(rows[2].type, BRICK_SHAPE::square);
    // The "comment" key of row 0 is skipped without even a warning, and so are the absent keys.
    EXPECT_TRUE(capture.Lines().empty());

    // Other enumerations of the tables, by name; texts and booleans left out read as empty/false.
    WriteTable("music", R"([{"index": 3, "bgm_name": "guitar_bgm4"}])");
    WriteTable("bonus", R"([{"index": 1, "type": "STARTITEM", "item_index": 2}, {"type": 1}])");
    // 7.0 is written as a fraction but has a whole value, so an integer field takes it as 7. The
    // failure cases below show 1.5 being refused.
    WriteTable("items", R"([{"index": 2, "price": 7.0}])");
    auto music = TableLoad<TableMusic>{"music"}.GetValue();
    auto bonus = TableLoad<TableDailyBonus>{"bonus"}.GetValue();
    auto items = TableLoad<TableItem>{"items"}.GetValue();
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].bgm_name, SOUND_BGM_TYPE::guitar_bgm4);
    EXPECT_EQ(music[0].required_level, 0);
    ASSERT_EQ(bonus.size(), 2u);
    EXPECT_EQ(bonus[0].type, REWARD_TYPE::STARTITEM);
    EXPECT_EQ(bonus[1].type, REWARD_TYPE::GEM);
    EXPECT_EQ(bonus[1].reward_count, 0);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].price, 7);
    EXPECT_EQ(items[0].name, "");
    EXPECT_FALSE(items[0].infiniteGuide);
}

// Every way a file can fail gives no rows, an error line that is the file name alone and a
// warning that says what is wrong.
TEST_F(TableLoadTest, AFailedFileLogsItsNameAndYieldsNoRows) {
    struct Case {
        const char* text;  // nullptr: the file does not exist
        const char* reason;
    };
    // One bad row costs the whole table: in the "row 1 is not an object" case row 0 is sound, yet
    // no rows come back. Each reason is matched as a substring, so an entry holds just the telling
    // part of the message.
    const Case cases[] = {
        {nullptr, "no such resource"},
        {R"([{"index": 0, "size": 1},)", "parse error"},
        {R"({"index": 0})", "not a JSON array"},
        {R"([{"index": 0}, 5])", "row 1 is not an object"},
        {R"([{"index": "zero"}])", "row 0: key \"index\""},
        {R"([{"index": 1.5}])", "whole number"},
        {R"([{"index": 0, "size": true}])", "key \"size\""},
        {R"([{"index": 0}, {"index": 1, "optionball_count": 2147483647}])",
         "row 1: key \"optionball_count\" must lie within 0 to 999999, not 2147483647"},
        {R"([{"index": -1}])", "row 0: key \"index\" must lie within 0 to 99999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "missing file");
        // Clears what the previous case wrote, so each case sees its own file or none.
        std::filesystem::remove_all(m_dir.Path() / "Table");
        // WriteTable would also set the roots. The missing-file case skips it and must set them
        // itself, or the lookup would run against the roots that SetUp left in place.
        if (c.text)
            WriteTable("ball", c.text);
        else
            platform::Resources::SetRoots({m_dir.Path()});
        // Created anew in each round, so the count of one line below belongs to this case alone.
        Capture capture;
        EXPECT_TRUE(TableLoad<TableBall>{"ball"}.GetValue().empty());
        // One error line: the file, the place and the reason.
        ASSERT_EQ(capture.Lines().size(), 1u);
        // rfind with position 0 can match only at the very start, which makes this a "starts with"
        // test.
        EXPECT_EQ(capture.Lines()[0].rfind("Table/ball.json: ", 0), 0u) << capture.Lines()[0];
        EXPECT_NE(capture.Lines()[0].find(c.reason), std::string::npos) << capture.Lines()[0];
    }

    // An unknown enum name fails the table just as a value of the wrong type does; it does not
    // fall back to 0.
    WriteTable("shapes", R"([{"type": "hexagon"}])");
    Capture capture;
    EXPECT_TRUE(TableLoad<TableBrickShape>{"shapes"}.GetValue().empty());
    EXPECT_TRUE(capture.Contains("names no member: \"hexagon\""));
}

TEST_F(TableLoadTest, LoadDataFillsEveryHolderAndAFailedTableLeavesOnlyItselfEmpty) {
    // The small fixture set has every table but "help" is replaced by a broken copy.
    for (const auto& entry :
         std::filesystem::directory_iterator(testsupport::Fixture("tables/small/Table"))) {
        std::filesystem::create_directories(m_dir.Path() / "Table");
        std::filesystem::copy_file(entry.path(), m_dir.Path() / "Table" / entry.path().filename());
    }
    // Has to follow the copy loop: copy_file with its default options reports an error if the
    // target already exists. This call also sets the roots that LoadData reads from.
    WriteTable("help", "not json");
    Capture capture;
    Table::LoadData();
    ASSERT_EQ(capture.Lines().size(), 1u) << "one error with its reason, for the broken table only";
    EXPECT_NE(capture.Lines()[0].find("Table/help.json: "), std::string::npos) << capture.Lines()[0];
    EXPECT_TRUE(Table::Help().tableHelps.empty());

    // These counts mirror the rows of the small fixture set, so adding a row there means changing
    // the number here.
    EXPECT_EQ(Table::Achievement().tableAchievementGameServices.size(), 2u);
    EXPECT_EQ(Table::Ball().tableBalls.size(), 3u);
    EXPECT_EQ(Table::Brick().tableBricks.size(), 4u);
    EXPECT_EQ(Table::Brick().tableBrickShape.size(), 10u);
    EXPECT_EQ(Table::Brick().tableBrickHpPosi.size(), 2u);
    EXPECT_EQ(Table::CoinPig().tableCoinPigs.size(), 2u);
    EXPECT_EQ(Table::DailyBonus().dailyBonus.size(), 2u);
    EXPECT_EQ(Table::Item().tableItems.size(), 2u);
    EXPECT_EQ(Table::Item().tableStartItems.size(), 2u);
    EXPECT_EQ(Table::Level().tableLevels.size(), 10u);
    EXPECT_EQ(Table::Music().tableMusics.size(), 3u);
    EXPECT_EQ(Table::Pass().tablePasses.size(), 2u);
    EXPECT_EQ(Table::PlayTime().tablePlayTimes.size(), 3u);
    EXPECT_EQ(Table::Reward().tableDailyFreeRewards.size(), 3u);
    EXPECT_EQ(Table::Item().tableItems[1].explain, "item_explain_add_ball");
    EXPECT_TRUE(Table::Item().tableItems[1].infiniteGuide);
    EXPECT_EQ(Table::Level().tableLevels[4].hard, 1);

    // Reset empties the holders again, so rows loaded by one test do not reach the next.
    Table::Reset();
    EXPECT_TRUE(Table::Level().tableLevels.empty());
}

TEST(EnumText, NamesAndValuesGoBothWaysIncludingNone) {
    EXPECT_EQ(EnumText::Name(BRICK_EVENT_TYPE::NONE), "NONE");
    EXPECT_EQ(EnumText::Name(BRICK_EVENT_TYPE::saw_left), "saw_left");
    EXPECT_EQ(EnumText::Name(BUFF_TYPE::SPLASH_BALL), "SPLASH_BALL");
    EXPECT_EQ(EnumText::Name(BRICK_COLOR_TYPE::MAX), "MAX");
    EXPECT_EQ(EnumText::FromName<BUFF_TYPE>("NONE"), BUFF_TYPE::NONE);
    EXPECT_EQ(EnumText::FromName<BUFF_TYPE>("GATE_02_EXIT"), BUFF_TYPE::GATE_02_EXIT);
    // Shapes start at 0 with square, so neither the name NONE nor the value -1 belongs to them.
    // Events and buffs do have NONE, at -1.
    EXPECT_EQ(EnumText::FromName<BRICK_SHAPE>("NONE"), std::nullopt) << "shapes have no NONE";
    EXPECT_EQ(EnumText::FromName<ITEM_TYPE>("GUADIAN_BRICK"), ITEM_TYPE::GUADIAN_BRICK);
    EXPECT_EQ(EnumText::FromName<START_ITEM_TYPE>("splash"), std::nullopt) << "names are case-sensitive";
    EXPECT_TRUE(EnumText::IsMember<BRICK_EVENT_TYPE>(-1));
    // One past the last event: 16 is still accepted in the map tests.
    EXPECT_FALSE(EnumText::IsMember<BRICK_EVENT_TYPE>(17));
    EXPECT_FALSE(EnumText::IsMember<BRICK_SHAPE>(-1));
    EXPECT_TRUE(EnumText::IsMember<BUFF_TYPE>(24));
    // 24 is the last buff, so 25 has no name. Name answers with an empty text instead of failing.
    EXPECT_EQ(EnumText::Name(static_cast<BUFF_TYPE>(25)), "");
    EXPECT_EQ(NextBrickColor(BRICK_COLOR_TYPE::yellow), BRICK_COLOR_TYPE::blue);
    EXPECT_EQ(NextBrickColor(BRICK_COLOR_TYPE::blue), BRICK_COLOR_TYPE::green);
}

}  // namespace
