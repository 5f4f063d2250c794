// The editor's model: every edit on small maps drawn as text, undo and redo of each, and the map
// check's problems on the cells they concern.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "editor/EditorMap.h"

namespace {

using editor::CellRect;
using editor::EditorMap;

// Only position, size, hit points and event are set here. Shape, colour and rotation keep the
// struct's defaults, so a test that cares about them sets them itself.
TableGameBrick Square(int32_t x, int32_t y, int32_t hp = 1) {
    TableGameBrick b;
    b.x = x, b.y = y, b.hp = hp, b.w = 1, b.h = 1;
    b.e = BRICK_EVENT_TYPE::NONE;
    return b;
}

// Built on Square, so the event is NONE here too, but with 9 hit points. The origin is the lowest
// column and row: Block(2, 1, 2, 2) covers columns 2 to 3 and rows 1 to 2.
TableGameBrick Block(int32_t x, int32_t y, int32_t w, int32_t h) {
    TableGameBrick b = Square(x, y, 9);
    b.w = w, b.h = h;
    return b;
}

// The type is passed on unchecked, which lets the map check tests hand in values the enum does not
// name.
TableGameBuff Buff(int32_t x, int32_t y, BUFF_TYPE type = BUFF_TYPE::ADD_BALL_1) {
    return {x, y, type};
}

// Map row 0 first, one character per cell: S a one-cell brick, B a block's cell, + an add-ball
// tile, < and > the arrows up to the left and right, * two tiles on one cell.
std::vector<std::string> Draw(const TableMap& map) {
    // The '.' is also the mark of a free cell that put tests for, so no tile may be drawn with it.
    std::vector<std::string> rows(static_cast<size_t>(map.h), std::string(static_cast<size_t>(map.w), '.'));
    auto put = [&](int32_t x, int32_t y, char c) {
        // Tiles outside the grid are dropped, so a faulty map can be drawn without writing past a
        // row.
        if (x < 0 || y < 0 || x >= map.w || y >= map.h) return;
        char& cell = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
        // Whatever comes second turns the cell into '*', and it stays '*' if more follow.
        cell = cell == '.' ? c : '*';
    };
    for (const TableGameBrick& b : map.br) {
        // The letter follows the footprint's block flag, not the size; the footprint also decides
        // how many cells are drawn from the origin.
        const auto cells = Table::Map::FootprintOf(b);
        for (int32_t dx = 0; dx < cells.w; ++dx)
            for (int32_t dy = 0; dy < cells.h; ++dy) put(b.x + dx, b.y + dy, cells.block ? 'B' : 'S');
    }
    // Tiles are put after the bricks, so one lying on a brick shows as '*'. Every type but the two
    // upward arrows falls through to '+', gates included.
    for (const TableGameBuff& u : map.bu)
        put(u.x, u.y,
            u.buff == BUFF_TYPE::MOVE_LEFT_UP    ? '<'
            : u.buff == BUFF_TYPE::MOVE_RIGHT_UP ? '>'
                                                 : '+');
    return rows;
}

// A 5 x 4 map with a one-cell brick at (0, 0), a 2 x 2 block at (2, 1) and a tile at (4, 3).
TableMap Small() {
    TableMap map;
    map.w = 5, map.h = 4;
    // Order matters to the tests: br[0] is the one-cell brick and br[1] the block, so the first
    // brick appended to this map is "brick 2" in the check's words.
    map.br = {Square(0, 0), Block(2, 1, 2, 2)};
    map.bu = {Buff(4, 3)};
    return map;
}

// The edit returns whether it changed the map, which must equal changes. A case that changes
// nothing lists the start drawing as its after.
struct EditCase {
    const char* name;
    std::function<bool(EditorMap&)> edit;
    bool changes;
    std::vector<std::string> after;
};

TEST(EditorMap, EachEditChangesTheMapAsDrawnAndUndoesToTheStart) {
    const std::vector<std::string> start = {"S....", "..BB.", "..BB.", "....+"};
    // Every drawing below is worked out from this start, so nothing else is worth running if it
    // differs.
    ASSERT_EQ(Draw(Small()), start);
    // A tile that is hit goes whole. Block(3, 2, 2, 2) covers columns 3 to 4 and rows 2 to 3, so
    // it takes out the old block through (3, 2) and the tile at (4, 3), and (2, 1) is left empty.
    // Filling ignores the brush's own position; blocks two wide go to columns 0 and 2 of the five,
    // and column 4 stays free because a third would need column 5. Cutting to two rows removes the
    // block on rows 1 to 2 instead of trimming it.
    const EditCase cases[] = {
        {"place on a free cell",
         [](EditorMap& m) { return m.PlaceBrick(Square(1, 3)); },
         true,
         {"S....", "..BB.", "..BB.", ".S..+"}},
        {"place over a block's corner takes the block out",
         [](EditorMap& m) { return m.PlaceBrick(Square(3, 2)); },
         true,
         {"S....", ".....", "...S.", "....+"}},
        {"a block over a brick and a tile",
         [](EditorMap& m) { return m.PlaceBrick(Block(3, 2, 2, 2)); },
         true,
         {"S....", ".....", "...BB", "...BB"}},
        {"a block past the edge", [](EditorMap& m) { return m.PlaceBrick(Block(4, 0, 2, 1)); }, false, start},
        {"a tile outside", [](EditorMap& m) { return m.PlaceBuff(Buff(0, 4)); }, false, start},
        {"a tile over a brick",
         [](EditorMap& m) { return m.PlaceBuff(Buff(0, 0)); },
         true,
         {"+....", "..BB.", "..BB.", "....+"}},
        {"erase any cell of a block",
         [](EditorMap& m) { return m.Erase(3, 2); },
         true,
         {"S....", ".....", ".....", "....+"}},
        {"erase an empty cell", [](EditorMap& m) { return m.Erase(1, 1); }, false, start},
        {"fill a row",
         [](EditorMap& m) { return m.FillRow(3, Square(0, 0)); },
         true,
         {"S....", "..BB.", "..BB.", "SSSSS"}},
        {"fill a row with blocks",
         [](EditorMap& m) { return m.FillRow(0, Block(0, 0, 2, 1)); },
         true,
         {"BBBB.", "..BB.", "..BB.", "....+"}},
        {"fill past the last row", [](EditorMap& m) { return m.FillRow(4, Square(0, 0)); }, false, start},
        {"mirror", [](EditorMap& m) { return m.Mirror(); }, true, {"....S", ".BB..", ".BB..", "+...."}},
        {"move a selection over a brick",
         [](EditorMap& m) {
             // The block's origin goes from (2, 1) to (0, 0) and replaces the brick there; the
             // tile goes from (4, 3) to (2, 2).
             return m.MoveSelection({2, 1, 4, 3}, -2, -1);
         },
         true,
         {"BB...", "BB...", "..+..", "....."}},
        {"move out of the grid",
         [](EditorMap& m) {
             // The tile in column 4 would land in column 5, outside the grid. That refuses the
             // whole move, so the block stays put as well.
             return m.MoveSelection({2, 1, 4, 3}, 1, 0);
         },
         false, start},
        {"fewer rows", [](EditorMap& m) { return m.SetRows(2); }, true, {"S....", "....."}},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh editor for each case: CanUndo can then only be true because of this one edit.
        EditorMap editor(Small());
        EXPECT_EQ(c.edit(editor), c.changes);
        EXPECT_EQ(Draw(editor.Map()), c.after);
        // An edit that changes nothing must not leave an undo step behind.
        EXPECT_EQ(editor.CanUndo(), c.changes);
        if (!c.changes) continue;
        EXPECT_TRUE(editor.Undo());
        // Compares the maps themselves, since a drawing shows neither hit points nor the order of
        // the lists.
        EXPECT_EQ(editor.Map(), Small());
        EXPECT_TRUE(editor.Redo());
        EXPECT_EQ(Draw(editor.Map()), c.after);
    }
}

TEST(EditorMap, UndoAndRedoWalkEveryStepAndANewEditDropsTheRedoSteps) {
    EditorMap editor(EditorMap::Blank(3));
    // Holds copies, so later edits leave them alone: seen[i] is the map after i edits.
    std::vector<TableMap> seen = {editor.Map()};
    ASSERT_TRUE(editor.PlaceBrick(Square(0, 0)));
    seen.push_back(editor.Map());
    // Filled with 4 hit points, so that setting the row to 30 next is a real change; setting a
    // value the row already has returns false and would stop the test.
    ASSERT_TRUE(editor.FillRow(1, Square(0, 0, 4)));
    seen.push_back(editor.Map());
    ASSERT_TRUE(editor.SetRowHitPoints(1, 30));
    seen.push_back(editor.Map());
    ASSERT_TRUE(editor.Mirror());
    seen.push_back(editor.Map());
    // Starts at the last index, 4, and makes four undos that end at seen[0]. The loop stops at i >
    // 0 because the index is unsigned and seen[i - 1] needs i to be at least 1.
    for (size_t i = seen.size() - 1; i > 0; --i) {
        ASSERT_TRUE(editor.Undo());
        EXPECT_EQ(editor.Map(), seen[i - 1]) << "undo to step " << i - 1;
    }
    // At the first map there is no step left, and Undo says so by returning false.
    EXPECT_FALSE(editor.Undo());
    for (size_t i = 1; i < seen.size(); ++i) {
        ASSERT_TRUE(editor.Redo());
        EXPECT_EQ(editor.Map(), seen[i]) << "redo to step " << i;
    }
    EXPECT_FALSE(editor.Redo());
    // These two take back the mirror and the hit points, which leaves the map at seen[2] with two
    // steps that could be redone.
    editor.Undo();
    editor.Undo();
    ASSERT_TRUE(editor.Erase(0, 1));
    EXPECT_FALSE(editor.CanRedo());
    EXPECT_EQ(editor.Map().br.size(), 11u);  // the row of 11, less one, and the first brick mirrored
    EXPECT_TRUE(editor.Undo());
    // Undoing the erase returns to the map it was made on, not to the dropped later steps.
    EXPECT_EQ(editor.Map(), seen[2]);
}

// The block covers rows 1 and 2 but counts for row 1, where its origin lies.
TEST(EditorMap, RowStrengthSetsTheHitPointsOfOneRowOnly) {
    EditorMap editor(Small());
    ASSERT_TRUE(editor.SetRowHitPoints(1, 250));
    EXPECT_EQ(editor.Map().br[0].hp, 1);    // row 0
    EXPECT_EQ(editor.Map().br[1].hp, 250);  // the block's origin row
    // The row already has 250 hit points, so nothing changes and the edit reports false.
    EXPECT_FALSE(editor.SetRowHitPoints(1, 250));
}

TEST(EditorMap, MirrorTurnsCornersSawsAndArrowsAndTwiceGivesTheMapBack) {
    TableMap map;
    // With five columns a brick w wide moves from column x to 5 - w - x: the one-cell bricks at 0,
    // 1 and 2 go to 4, 3 and 2.
    map.w = 5, map.h = 2;
    TableGameBrick triangle = Square(0, 0);
    triangle.t = BRICK_SHAPE::triangle;
    triangle.r = BRICK_ROTATION_TYPE::ROTATION_0;
    TableGameBrick regular = Square(1, 0);
    // A second triangle shape is needed because rotations mirror differently by shape: the
    // right-angled one turns from 0 to 90, this one from 90 to 270.
    regular.t = BRICK_SHAPE::regular_triangle;
    regular.r = BRICK_ROTATION_TYPE::ROTATION_90;
    TableGameBrick saw = Square(2, 0);
    saw.e = BRICK_EVENT_TYPE::saw_left;
    map.br = {triangle, regular, saw};
    map.bu = {Buff(0, 1, BUFF_TYPE::MOVE_LEFT_UP), Buff(1, 1, BUFF_TYPE::MOVE_RIGHT_DOWN)};
    EditorMap editor(map);
    ASSERT_TRUE(editor.Mirror());
    const TableMap& m = editor.Map();
    EXPECT_EQ(m.br[0].x, 4);
    EXPECT_EQ(m.br[0].r, BRICK_ROTATION_TYPE::ROTATION_90);   // right angle bottom-left -> bottom-right
    EXPECT_EQ(m.br[1].r, BRICK_ROTATION_TYPE::ROTATION_270);  // pointing left -> right
    // The middle column maps onto itself, yet the saw's side must still turn.
    EXPECT_EQ(m.br[2].x, 2);
    EXPECT_EQ(m.br[2].e, BRICK_EVENT_TYPE::saw_right);
    EXPECT_EQ(Draw(m)[1], "...+>");  // the arrow up to the left now points up to the right
    // Downward arrows are drawn as '+', so the drawing cannot tell left from right here and the
    // type is compared directly.
    EXPECT_EQ(m.bu[1].buff, BUFF_TYPE::MOVE_LEFT_DOWN);
    ASSERT_TRUE(editor.Mirror());
    // Equality also needs the bricks and tiles to keep their places in the lists.
    EXPECT_EQ(editor.Map(), map);
}

TEST(EditorMap, PickTakesTheLookOfTheBrickOnAnyOfItsCells) {
    EditorMap editor(Small());
    // (3, 2) is the corner of the block farthest from its origin at (2, 1).
    auto look = editor.Pick(3, 2);
    ASSERT_TRUE(look.has_value());
    // The picked brick comes back with its position set to (0, 0), while size and hit points are
    // kept.
    TableGameBrick expected = Block(0, 0, 2, 2);
    EXPECT_EQ(*look, expected);
    EXPECT_FALSE(editor.Pick(4, 3).has_value());  // a tile, not a brick
    EXPECT_FALSE(editor.Pick(1, 0).has_value());
    ASSERT_TRUE(editor.PlaceBrick({*look}));  // placed as picked: at (0, 0), over the brick there
    EXPECT_EQ(Draw(editor.Map())[0], "BB...");
}

// A null words marks a sound map. The cell (-1, -1) stands for a problem of the map as a whole,
// which belongs to no cell.
struct ProblemCase {
    const char* name;
    TableMap map;
    std::vector<std::pair<int32_t, int32_t>> cells;  // cells that carry a problem
    const char* words;                               // the map check's words for the first
};

TEST(EditorMap, TheMapCheckGivesItsProblemsOnTheirCells) {
    // The added brick is reported, not the block it lies on, because the cell was already taken
    // when its turn came.
    TableMap overlap = Small();
    overlap.br.push_back(Square(3, 2));
    TableMap tall = Small();  // a block three rows high reaching below the 5 field rows of 5 columns
    // With 8 rows, the block on rows 4 to 6 lies inside the grid, so only the limit of the first 5
    // rows can refuse it.
    tall.h = 8;
    tall.br.push_back(Block(0, 4, 1, 3));
    TableMap unknown = Small();
    unknown.bu.push_back(Buff(1, 3, static_cast<BUFF_TYPE>(77)));
    TableMap wide = Small();
    wide.w = 200;
    const ProblemCase cases[] = {
        {"a sound map", Small(), {}, nullptr},
        {"two bricks on a cell", overlap, {{3, 2}}, "brick 2 at (3, 2): cell (3, 2) is covered twice"},
        {"a block too tall for the field",
         tall,
         {{0, 4}, {0, 5}, {0, 6}},
         "brick 2 at (0, 4): a block 3 rows high must lie within the first 5 map rows"},
        {"an unknown tile", unknown, {{1, 3}}, "buff 1 at (1, 3): unknown buff type 77"},
        {"a grid too wide", wide, {{-1, -1}}, "width w = 200 is wider than the 88 columns a field can show"},
    };
    for (const ProblemCase& c : cases) {
        SCOPED_TRACE(c.name);
        EditorMap editor(c.map);
        EXPECT_EQ(editor.IsPlayable(), c.words == nullptr);
        if (c.words) {
            ASSERT_FALSE(editor.Problems().empty());
            EXPECT_EQ(editor.Problems().front().text, c.words);
            // The editor's first problem and the map check must agree word for word, so the author
            // reads the same reason in both places.
            EXPECT_EQ(Table::Map::CheckTableMap(c.map).value_or(""), c.words);
        }
        for (auto [x, y] : c.cells) {
            auto here = editor.ProblemsAt(x, y);
            // Must hold before front() is read below. A problem of a tall block is found from each
            // of its three cells, once per cell.
            ASSERT_EQ(here.size(), 1u) << x << ", " << y;
            EXPECT_EQ(here.front().text, c.words);
        }
        EXPECT_TRUE(editor.ProblemsAt(0, 0).empty());  // the sound brick of every map
    }
}

TEST(EditorMap, EveryBrokenTileIsListedNotOnlyTheFirst) {
    TableMap map = Small();
    map.br.push_back(Square(0, 0));                            // on the first brick
    map.br.push_back(Square(9, 0));                            // outside
    map.bu.push_back(Buff(2, 1));                              // on the block
    map.bu.push_back(Buff(1, 1, static_cast<BUFF_TYPE>(-3)));  // unknown
    EditorMap editor(map);
    // A copy, so the edits further down do not change the list being compared.
    const auto problems = editor.Problems();
    // Bricks are reported before tiles, each in list order and numbered from 0 within their own
    // list.
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_EQ(problems[0].text, "brick 2 at (0, 0): cell (0, 0) is covered twice");
    EXPECT_EQ(problems[1].text, "brick 3 at (9, 0): cell (9, 0) lies outside the 5 x 4 grid");
    EXPECT_EQ(problems[2].text, "buff 1 at (2, 1): cell (2, 1) is covered twice");
    EXPECT_EQ(problems[3].text, "buff 2 at (1, 1): unknown buff type -3");
    // The editor's own edits clear them: placing on a cell takes out every tile there.
    ASSERT_TRUE(editor.PlaceBrick(Square(0, 0)));
    ASSERT_TRUE(editor.Erase(2, 1));
    // Left over are the brick at (9, 0) and the unknown tile at (1, 1), whose cells neither edit
    // touched.
    EXPECT_EQ(editor.Problems().size(), 2u);
}

TEST(EditorMap, GatesArePlacedAsPairsThatKnowEachOther) {
    EditorMap editor(Small());
    // The arguments are the pair's number, the entrance cell and the exit cell.
    ASSERT_TRUE(editor.PlaceGatePair(2, 1, 0, 4, 3));  // the exit replaces the add-ball tile
    EXPECT_EQ(Draw(editor.Map()), (std::vector<std::string>{"S+...", "..BB.", "..BB.", "....+"}));
    // Gates and add-ball tiles are both drawn as '+', so only the count shows that the old tile at
    // (4, 3) went: two tiles, not three.
    EXPECT_EQ(editor.Map().bu.size(), 2u);
    EXPECT_EQ(editor.GatePartner(1, 0), (std::pair<int32_t, int32_t>{4, 3}));
    EXPECT_EQ(editor.GatePartner(4, 3), (std::pair<int32_t, int32_t>{1, 0}));
    // Placed again, the pair moves rather than doubling; one undo step brings the first back.
    ASSERT_TRUE(editor.PlaceGatePair(2, 0, 3, 2, 1));
    // Both old gate cells are empty again, and the exit at (2, 1) removed the whole block.
    EXPECT_EQ(Draw(editor.Map()),
              (std::vector<std::string>{"S....", "..+..", ".....", "+...."}));  // over the block
    EXPECT_EQ(editor.GatePartner(0, 3), (std::pair<int32_t, int32_t>{2, 1}));
    EXPECT_FALSE(editor.GatePartner(3, 1).has_value());
    // One undo must restore both gates and the block, since the pair was placed as a single edit.
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(editor.GatePartner(1, 0), (std::pair<int32_t, int32_t>{4, 3}));
    // The entrance is (1, 0) each time. Pair 4 has two good cells, so it is the number that is
    // refused; the second puts both gates on one cell; the third has its exit in column 5 of a
    // grid that ends at 4.
    for (auto [pair, ex, ey] : {std::tuple{4, 0, 3}, std::tuple{1, 1, 0}, std::tuple{1, 5, 0}})
        EXPECT_FALSE(editor.PlaceGatePair(pair, 1, 0, ex, ey)) << pair << " " << ex << "," << ey;
}

}  // namespace
