// Level maps: the resource name, parsing under the data conventions, and every rejected map.
#include "TablesTestSupport.h"
#include "platform/Log.h"
#include "tables/BlockData.h"
#include "tables/TableMap.h"

namespace {

using platform::Log::Capture;

// Checks how map text becomes a TableMap. GetTableMap finds the file for a level and reports
// problems under that level's number, while ParseTableMap applies the grid rules to text passed in
// and reports under the caller's label. Either way the result is a complete map and a silent log,
// or no map and one log line. Tests that read files must switch to the fixture root first; the
// others build their JSON in memory through MapWith. The last test hands a TableMap made in code
// to SetBlockData, which has to refuse a bad width by itself.
class TableMapTest : public GameDataTest {};

TEST(TableMapNames, ResourcePathAndFieldRows) {
    // The level number is padded with zeros to four digits, and longer numbers are kept whole:
    // 12345 is not cut.
    EXPECT_EQ(Table::Map::GetMapPath(7), "Table/Output/level_0007");
    EXPECT_EQ(Table::Map::GetMapPath(42), "Table/Output/level_0042");
    EXPECT_EQ(Table::Map::GetMapPath(1000), "Table/Output/level_1000");
    EXPECT_EQ(Table::Map::GetMapPath(12345), "Table/Output/level_12345");
    // All the pairs fit w x 14 / 11 rounded down, less one. For 9 columns that is 126 / 11 =
    // 11.45, then 11, then 10 rows. One column gives 0 and none gives -1, which is why such widths
    // are refused as leaving no field rows.
    const std::pair<int, int> rows[] = {{11, 13}, {9, 10}, {10, 11}, {12, 14}, {2, 1}, {1, 0}, {0, -1}};
    for (auto [mapX, mapY] : rows) EXPECT_EQ(Table::Map::GetMapY(mapX), mapY) << mapX << " columns";
}

TEST_F(TableMapTest, Level42ReadsItsMapWithNamesDefaultsAndUnknownKeys) {
    // Must come before GetTableMap, which looks the level up under the current roots.
    UseFixtureRoot("tables/maps");
    Capture capture;
    auto map = Table::Map::GetTableMap(42);
    ASSERT_TRUE(map.has_value());
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(map->l, 42);
    EXPECT_EQ(map->w, 11);
    EXPECT_EQ(map->h, 14);
    ASSERT_EQ(map->br.size(), 6u);
    const TableGameBrick& big = map->br[0];
    EXPECT_EQ((std::vector<int>{big.x, big.y, big.hp, big.w, big.h}), (std::vector<int>{4, 10, 15, 3, 2}));
    EXPECT_EQ(big.c, BRICK_COLOR_TYPE::lightgreen);
    EXPECT_EQ(big.e, BRICK_EVENT_TYPE::NONE);
    const TableGameBrick& named = map->br[1];
    EXPECT_EQ(named.t, BRICK_SHAPE::triangle);
    EXPECT_EQ(named.c, BRICK_COLOR_TYPE::pink);
    EXPECT_EQ(named.r, BRICK_ROTATION_TYPE::ROTATION_90);
    // NONE has the value -1, so a map has to state it to get a brick without an event.
    EXPECT_EQ(named.e, BRICK_EVENT_TYPE::NONE);
    // Event 0 is bomb, so leaving the key out gives the brick an event instead of none.
    EXPECT_EQ(map->br[2].e, BRICK_EVENT_TYPE::bomb) << "an absent event key reads as 0";
    EXPECT_EQ(map->br[3].e, BRICK_EVENT_TYPE::locks);
    EXPECT_EQ(map->br[5].t, BRICK_SHAPE::bomb);
    ASSERT_EQ(map->bu.size(), 2u);
    EXPECT_EQ(map->bu[0].buff, BUFF_TYPE::GATE_01_ENTER);
    EXPECT_EQ(map->bu[1].buff, BUFF_TYPE::GATE_01_EXIT);
    EXPECT_EQ(map->bu[1].x, 6);
}

TEST_F(TableMapTest, AMissingBrokenOrInvalidMapFileIsReportedWithItsLevel) {
    UseFixtureRoot("tables/maps");
    // Each text is compared as a prefix. The one for level 7 stops inside the JSON library's own
    // message, so the rest of that wording is not pinned here.
    const std::pair<int, const char*> cases[] = {
        {9, "Level 9 map Table/Output/level_0009: no such resource"},
        {7, "Level 7 map Table/Output/level_0007: [json.exception.parse_error"},
        {8, "Level 8 map Table/Output/level_0008: brick 1 at (5, 5): cell (5, 5) is covered twice"},
    };
    for (const auto& [level, line] : cases) {
        Capture capture;
        EXPECT_FALSE(Table::Map::GetTableMap(level).has_value()) << level;
        ASSERT_EQ(capture.Lines().size(), 1u) << level;
        EXPECT_EQ(capture.Lines()[0].rfind(line, 0), 0u) << capture.Lines()[0];
        // The same single line also carries the consequence for the player after the reason.
        EXPECT_TRUE(capture.Contains("the level cannot be played"));
    }
}

// One brick in an 11 x 8 map, with the given fields replacing the defaults.
std::string MapWith(const std::string& brickFields, const std::string& extra = "",
                    const std::string& head = R"("w": 11, "h": 8)") {
    // The given fields are appended after the defaults, so a key may appear twice in the object;
    // the parser keeps the last value, and "x": 11 wins over "x": 4. The extra text lands inside
    // the "br" array: it can add a brick with ", {...}", or close the array with "]" and open
    // "bu", whose end is then supplied by the final "]}".
    return "{" + head +
           R"(, "br": [{"x": 4, "y": 5, "hp": 3, "w": 1, "h": 1, "t": 0, "c": 0, "r": 0, "e": -1)" +
           (brickFields.empty() ? "" : ", " + brickFields) + "}" + extra + "]}";
}

TEST(TableMapCheck, MapsThatBreakTheGridRulesAreRejectedWithTheProblem) {
    // An empty problem marks a map that must be accepted.
    struct Case {
        std::string text;
        const char* problem;
    };
    // The leading "]" closes the brick list. Both buffs stand at (4, 6), clear of the default
    // brick at (4, 5), so the clash is between the two buffs.
    const std::string buffs = R"(], "bu": [{"x": 4, "y": 6, "buff": 0}, {"x": 4, "y": 6, "buff": 1})";
    // The cell named is the first one at fault. A brick at x 9 with width 3 covers columns 9 to
    // 11, and in an 11-wide grid column 11 is the first outside. The 13-row limit is the field
    // height for 11 columns: a block at y 12 with height 2 needs rows 12 and 13, but only 0 to 12
    // count, even though the map has 20. An extreme x is refused by its key's range, not as a cell
    // outside the grid. An absent width reads as 0 and fails like a width that is too small.
    const Case cases[] = {
        {MapWith(R"("x": 11)"), "brick 0 at (11, 5): cell (11, 5) lies outside the 11 x 8 grid"},
        {MapWith(R"("y": -1)"), "cell (4, -1) lies outside"},
        {MapWith(R"("y": 8)"), "cell (4, 8) lies outside"},
        {MapWith(R"("x": 9, "w": 3, "h": 1)"), "cell (11, 5) lies outside"},
        {MapWith(R"("t": "bomb", "y": 7, "w": 1, "h": 2)"), "cell (4, 8) lies outside"},
        {MapWith("", R"(, {"x": 4, "y": 5, "hp": 1, "w": 1, "h": 1, "t": 0, "c": 0, "r": 0, "e": -1})"),
         "brick 1 at (4, 5): cell (4, 5) is covered twice"},
        {MapWith(R"("w": 2, "h": 2)",
                 R"(, {"x": 5, "y": 6, "hp": 1, "w": 1, "h": 1, "t": 0, "c": 0, "r": 0, "e": -1})"),
         "brick 1 at (5, 6): cell (5, 6) is covered twice"},
        {MapWith("", R"(], "bu": [{"x": 4, "y": 5, "buff": 3})"),
         "buff 0 at (4, 5): cell (4, 5) is covered twice"},
        {MapWith("", buffs), "buff 1 at (4, 6): cell (4, 6) is covered twice"},
        {MapWith("", R"(], "bu": [{"x": 0, "y": 8, "buff": 3})"),
         "buff 0 at (0, 8): cell (0, 8) lies outside"},
        {MapWith(R"("t": 9)"), "brick 0 at (4, 5): unknown shape t = 9"},
        {MapWith(R"("t": -1)"), "unknown shape t = -1"},
        {MapWith(R"("t": "hexagon")"), "br[0]: key \"t\" names no member: \"hexagon\""},
        {MapWith(R"("c": 9)"), "unknown colour c = 9"},
        {MapWith(R"("r": 4)"), "unknown rotation r = 4"},
        {MapWith(R"("e": 17)"), "unknown event e = 17"},
        {MapWith(R"("e": -2)"), "unknown event e = -2"},
        {MapWith("", R"(], "bu": [{"x": 0, "y": 3, "buff": 25})"), "buff 0 at (0, 3): unknown buff type 25"},
        {MapWith("", R"(], "bu": [{"x": 0, "y": 3, "buff": "NONE"})"), "unknown buff type -1"},
        {MapWith(R"("t": "bomb", "w": 0)"), "size 0 x 1 covers no cell"},
        {MapWith(R"("w": 3, "h": 0)"), "size 3 x 0 covers no cell"},
        {MapWith(R"("t": 5, "c": 9)"), "unknown colour c = 9"},
        {MapWith(R"("t": "triangle", "w": 2, "h": 1)"),
         "only square and bomb bricks span several cells, not triangle"},
        {MapWith(R"("t": "circle", "w": 1, "h": 2)"), "not circle"},
        {MapWith(R"("y": 2, "w": 2, "h": 2)", "", R"("w": 11, "h": 20)"), ""},  // a sound control case
        {MapWith(R"("y": 12, "w": 2, "h": 2)", "", R"("w": 11, "h": 20)"),
         "a block 2 rows high must lie within the first 13 map rows"},
        {MapWith(R"("t": "bomb", "y": 10, "w": 1, "h": 4)", "", R"("w": 11, "h": 20)"),
         "within the first 13 map rows"},
        {MapWith("", "", R"("w": 1, "h": 8)"), "width w = 1 leaves no field rows"},
        {MapWith("", "", R"("h": 8)"), "width w = 0 leaves no field rows"},
        {MapWith("", "", R"("w": 11, "h": -3)"), "negative height h = -3"},
        {MapWith("", "", R"("w": 11, "h": 100000000)"), "is too large"},
        {MapWith("", "", R"("w": 88, "h": 48000)"), "the grid 88 x 48000 is too large"},
        {MapWith(R"("x": 2147483647, "w": 2, "h": 1)"), "key \"x\" must lie within -99999 to 99999"},
        {MapWith(R"("hp": 2147483647)"), "key \"hp\" must lie within 0 to 100000000"},
        // The field of a wide map is w x 1.27 w cells whatever h says, and past 88 columns its
        // bricks are too small to collide.
        {MapWith("", "", R"("w": 100000, "h": 8)"), "width w = 100000 is wider than the 88 columns"},
        {MapWith("", "", R"("w": 2000, "h": 8)"), "width w = 2000 is wider"},
        {MapWith("", "", R"("w": 2147483647, "h": 8)"), "is wider"},
        {MapWith(R"("hp": "many")"), "br[0]: key \"hp\" must be a whole number"},
        {R"({"w": 11, "h": 8, "br": {"x": 1}})", "key \"br\" is not an array"},
        {R"({"w": 11, "h": 8, "bu": [3]})", "bu[0] is not an object"},
        {R"([{"w": 11}])", "the file is not a JSON object"},
        {R"({"w": 11, "h": 8, "br": [)", "parse error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Capture capture;
        // The second argument becomes the prefix of the log line, which the check below relies on.
        auto map = Table::Map::ParseTableMap(c.text, "Level 5 map");
        // The control case is a 2 x 2 block at y 2 in a map 20 rows high. It shows that the row
        // limit turns away blocks by their position and not because the map is tall.
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(map.has_value());
            EXPECT_TRUE(capture.Lines().empty());
            continue;
        }
        EXPECT_FALSE(map.has_value());
        // A rejected map yields a single line, so the log names one problem per map.
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].rfind("Level 5 map: ", 0), 0u) << capture.Lines()[0];
        EXPECT_NE(capture.Lines()[0].find(c.problem), std::string::npos) << capture.Lines()[0];
    }
}

// A 3 x 2 brick at (8, 6) covers columns 8 to 10 and rows 6 to 7, the last ones of an 11 x 8 grid.
// Shape 5 at (10, 7) with size 3 x 3 would stick out if its size counted, but it takes up one
// cell. The 2 x 1 bomb ends at column 5, so the brick at column 6 only touches it.
TEST(TableMapCheck, SoundMapsPass) {
    // Big bricks fill their block exactly up to the grid's edges; other kinds stand in their
    // origin cell whatever size they carry; an empty grid is allowed; values in fields a record
    // never reads do not matter.
    const std::string texts[] = {
        MapWith(R"("x": 8, "y": 6, "w": 3, "h": 2)"), MapWith(R"("t": 5, "x": 10, "y": 7, "w": 3, "h": 3)"),
        MapWith(R"("t": "bomb", "w": 2, "h": 1)",
                R"(, {"x": 6, "y": 5, "hp": 1, "w": 1, "h": 1, "t": 7, "c": 8, "r": 3, "e": 16})"),
        R"({"w": 11, "h": 0})",
        R"({"l": "level 5", "w": 11, "h": 0})",  // the level number is never read
        R"({"l": 1e20, "w": 11, "h": 0})",
        // A one-cell brick whose size is left out (read as 0), and fields the record never takes:
        // rotation and event of a big brick, colour, rotation and event of the kinds without them.
        R"({"w": 11, "h": 8, "br": [{"x": 4, "y": 5, "hp": 3, "t": 0, "c": 0, "r": 0, "e": -1}]})",
        MapWith(R"("w": 2, "h": 2, "r": 9, "e": 40)"),
        MapWith(R"("t": "unbreakable", "c": 12, "r": -1, "e": 99)",
                R"(, {"x": 6, "y": 5, "hp": 1, "t": "bomb", "w": 1, "h": 1, "c": 10, "r": 5, "e": 17})"),
        R"({"w": 9, "h": 4, "br": [], "bu": [{"x": 8, "y": 3, "buff": "SPLASH_BALL"}]})",
        MapWith("", "", R"("w": 88, "h": 8)"),  // the widest field
    };
    for (const auto& text : texts) {
        Capture capture;
        EXPECT_TRUE(Table::Map::ParseTableMap(text, "map").has_value()) << text;
        // A sound map must also be silent: ignored values such as a big brick's rotation 9 produce
        // no warning.
        EXPECT_TRUE(capture.Lines().empty()) << text;
    }
}

}  // namespace

TEST(TableMapCheck, AMapTooWideToShowBuildsNoField) {
    // Without the width rule this map would pass the w x h bound and the round would try to
    // allocate a 100000 x 127271 field.
    TableMap map;
    // Filled in directly, so none of the checks in ParseTableMap have run on this map. 100000 x 8
    // is 800000 cells, fewer than the 88 x 48000 refused above, so size alone would not catch it.
    map.w = 100000;
    map.h = 8;
    IngameBlockData data;
    Capture capture;
    EXPECT_FALSE(Controller::Ingame::SetBlockData(map, data));
    // The refusal comes before anything is built: the block data is as empty as when it was
    // created.
    EXPECT_TRUE(data.m_arrayTiles.empty());
    EXPECT_TRUE(data.m_arrayLineTiles.empty());
    EXPECT_TRUE(capture.Contains("is wider than the 88 columns a field can show"));
}
