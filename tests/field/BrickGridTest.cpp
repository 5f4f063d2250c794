// The brick grid's rules on small grids drawn as text, top row first:
//   .  empty        1-9  a normal brick with those hit points     F  a normal brick with the fix event
//   U  unbreakable  B    a buff tile                              W  a 2 x 2 big brick's origin, w its other
//   cells
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field/BrickGrid.h"

namespace {

using Rows = std::vector<std::string>;

// A brick grid over its own data, built from text. The data member must stay declared before the
// grid, because members are constructed in that order and the grid is initialised from the data.
struct Grid {
    Data::IngameData data;
    BrickGrid grid{data};

    // Row 0 is the bottom of the field while the text starts at the top, so cell row y is read
    // from text row mapY - 1 - y: with three rows, y = 0 reads rows[2]. The width comes from the
    // first row, so the others must be at least as long. Tiles are indexed by column first.
    explicit Grid(const Rows& rows) {
        data.mapY = static_cast<int32_t>(rows.size());
        data.mapX = static_cast<int32_t>(rows.front().size());
        data.m_arrayTiles.assign(static_cast<size_t>(data.mapX),
                                 std::vector<std::shared_ptr<GameTileData>>(static_cast<size_t>(data.mapY)));
        for (int32_t y = 0; y < data.mapY; ++y)
            for (int32_t x = 0; x < data.mapX; ++x)
                Place(rows[static_cast<size_t>(data.mapY - 1 - y)][x], x, y);
        // Big bricks get a pass of their own, so they follow the small ones in the mission list
        // whatever their place in the drawing.
        for (int32_t y = 0; y < data.mapY; ++y)
            for (int32_t x = 0; x < data.mapX; ++x)
                if (rows[static_cast<size_t>(data.mapY - 1 - y)][x] == 'W') PlaceBig(x, y);
    }

    // Stores the tile with its position and lists it as a mission if it is a brick that can be
    // broken. Buff tiles fail the cast and unbreakable bricks fail the type test, so neither
    // counts towards clearing the field.
    void Put(std::shared_ptr<GameTileData> tile, int32_t x, int32_t y) {
        tile->posiX = x;
        tile->posiY = y;
        if (auto brick = std::dynamic_pointer_cast<BaseBrickData>(tile);
            brick && brick->type != BRICK_SHAPE::unbreakable)
            data.m_listMissionBrick.push_back(brick);
        grid.Cell(x, y) = std::move(tile);
    }
    // Handles the single-cell tiles. The characters '.', 'W' and 'w' match no branch and leave the
    // cell null; PlaceBig fills the big brick's cells later.
    void Place(char c, int32_t x, int32_t y) {
        if (c >= '1' && c <= '9') {
            auto brick = std::make_shared<GameNormalBrickData>();
            brick->hp = brick->prevHp = c - '0';
            Put(brick, x, y);
        } else if (c == 'F') {
            auto brick = std::make_shared<GameNormalBrickData>();
            brick->hp = 1;
            brick->eventType = BRICK_EVENT_TYPE::fix;
            Put(brick, x, y);
        } else if (c == 'U') {
            auto brick = std::make_shared<GameUnbreakBrickData>();
            brick->type = BRICK_SHAPE::unbreakable;
            Put(brick, x, y);
        } else if (c == 'B') {
            Put(std::make_shared<GameBuffData>(x, y, BUFF_TYPE::ADD_BALL_2), x, y);
        }
    }
    // The origin is the lower left cell; the other three cells hold extra records that point back
    // to it. They bypass Put, so the whole brick is one entry in the mission list and not four.
    void PlaceBig(int32_t x, int32_t y) {
        auto big = std::make_shared<GameBigBrickData>();
        big->width = big->height = 2;
        big->hp = 5;
        Put(big, x, y);
        for (auto [dx, dy] : {std::pair{1, 0}, {0, 1}, {1, 1}}) {
            auto extra = std::make_shared<GameBigExtraData>();
            extra->originBrickData = big;
            extra->posiX = x + dx;
            extra->posiY = y + dy;
            grid.Cell(x + dx, y + dy) = extra;
        }
    }

    // The inverse of the constructor, top row first, so a result can be compared directly with a
    // drawing.
    Rows Draw() const {
        Rows rows;
        for (int32_t y = data.mapY - 1; y >= 0; --y) {
            std::string row;
            for (int32_t x = 0; x < data.mapX; ++x) row += Char(x, y);
            rows.push_back(row);
        }
        return rows;
    }
    // Also checks that a tile's stored position agrees with the cell it is found in, so a move
    // that forgets to update the record shows up as '?' in the drawing. For extra cells only the
    // column is compared. Hit points are drawn as one digit, which holds for 0 to 9.
    char Char(int32_t x, int32_t y) const {
        const auto& tile = grid.GetTile(x, y);
        if (!tile) return '.';
        if (tile->posiX != x || (!tile->As<GameBigExtraData>() && tile->posiY != y))
            return '?';  // stale cell
        if (tile->As<GameBigExtraData>()) return 'w';
        if (tile->As<GameBigBrickData>()) return 'W';
        if (tile->As<GameUnbreakBrickData>()) return 'U';
        if (tile->As<GameBuffData>()) return 'B';
        auto* normal = tile->As<GameNormalBrickData>();
        if (normal && normal->eventType == BRICK_EVENT_TYPE::fix) return 'F';
        return normal ? static_cast<char>('0' + normal->hp) : '?';
    }
};

TEST(BrickGrid, TheTurnAdvanceMovesWhatMayMoveOneRowDown) {
    struct Case {
        const char* what;
        Rows before, after;
    };
    // Working from the bottom up matters in the first case: 2 drops into row 0, which frees row 1
    // for 3 in the same move. In the buff case the 1 drops first and the tile above it follows,
    // while the left tile is held by the unbreakable brick under it.
    const Case cases[] = {
        {"a column closes up, bottom first", {"3", "2", "."}, {".", "3", "2"}},
        {"a brick reaches the bottom row", {"..", "1.", ".."}, {"..", "..", "1."}},
        {"an unbreakable brick stays and holds the one above", {"1", "U", "."}, {"1", "U", "."}},
        {"a fixed brick stays and holds the one above", {"2", "F", "."}, {"2", "F", "."}},
        {"a buff tile moves into an empty cell only", {"BB", "U1", ".."}, {"B.", "UB", ".1"}},
        {"a big brick moves as one", {"ww", "Ww", ".."}, {"..", "ww", "Ww"}},
        {"a big brick with one column blocked stays", {"ww", "Ww", ".U"}, {"ww", "Ww", ".U"}},
        {"nothing leaves the grid at the bottom", {".", "1"}, {".", "1"}},
    };
    for (const Case& c : cases) {
        Grid g(c.before);
        g.grid.MoveDown();
        EXPECT_EQ(g.Draw(), c.after) << c.what;
    }
}

TEST(BrickGrid, TheEndOfTheRoundIsReadFromTheBottomRowsAndTheMissionList) {
    struct Case {
        Rows rows;
        bool die, alert, clear;
    };
    // A brick in row 0 ends the round and one in row 1 raises the alert; a brick in row 2 does
    // neither. Buff tiles in those two rows count for nothing, and with no brick in the mission
    // list the field is clear.
    const Case cases[] = {
        {{"1.", "..", ".."}, false, false, false}, {{"..", "1.", ".."}, false, true, false},
        {{"..", "..", ".U"}, true, false, true},  // an unbreakable brick is no mission, but it kills
        {{"..", "B.", "B."}, false, false, true},  {{"ww", "Ww", ".."}, false, true, false},
    };
    for (const Case& c : cases) {
        Grid g(c.rows);
        EXPECT_EQ(g.grid.IsDie(), c.die) << testing::PrintToString(c.rows);
        EXPECT_EQ(g.grid.IsAlertDie(), c.alert) << testing::PrintToString(c.rows);
        EXPECT_EQ(g.grid.IsClear(), c.clear) << testing::PrintToString(c.rows);
    }
    // The mission list is empty here, which would mean a clear in the cases above; only the mode
    // differs.
    Grid classic({"..", ".."});
    classic.data.mode = ROUND_MODE::CLASSIC;
    EXPECT_FALSE(classic.grid.IsClear()) << "a classic field is never cleared";
}

TEST(BrickGrid, LookupsFindTheBrickOfEveryCellOfABigBrickAndNothingOutside) {
    Grid g({"ww.", "Ww1"});
    const auto big = g.grid.GetBrickAt(0, 0);
    ASSERT_TRUE(big && big->As<GameBigBrickData>());
    // Compares the shared pointers, so the three extra cells must give the origin's own record and
    // not the extra ones.
    for (auto [x, y] : {std::pair{1, 0}, {0, 1}, {1, 1}})
        EXPECT_EQ(g.grid.GetBrickAt(x, y), big) << x << "," << y;
    EXPECT_EQ(g.grid.GetBrickAt(2, 0)->hp, 1);
    EXPECT_EQ(g.grid.GetBrickAt(2, 1), nullptr);
    // One step beyond each edge of the 3 x 2 grid: left, right, top and bottom.
    for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, 2}, {0, -1}}) {
        EXPECT_FALSE(g.grid.IsInside(x, y));
        EXPECT_EQ(g.grid.GetTile(x, y), nullptr);
    }
}

TEST(BrickGrid, ARowFillsItsEmptyCellsFromTheColumnQueuesConsumingEmptyEntriesToo) {
    Grid g({"1..", "..."});
    auto queued = [](int hp) {
        auto brick = std::make_shared<GameNormalBrickData>();
        brick->hp = hp;
        return std::static_pointer_cast<GameTileData>(brick);
    };
    // One queue per column, each with its own read position in current. Row 1 is the top row of
    // this grid, and only its column 0 is occupied.
    g.data.m_arrayLineTiles.resize(3);
    g.data.m_arrayLineTiles[0].arrayTiles = {queued(5)};  // its cell is taken: stays queued
    g.data.m_arrayLineTiles[1].arrayTiles = {nullptr, queued(6)};
    g.data.m_arrayLineTiles[2].arrayTiles = {queued(7)};
    g.grid.FillRow(1);
    EXPECT_EQ(g.data.m_arrayLineTiles[0].current, 0);
    EXPECT_EQ(g.data.m_arrayLineTiles[1].current, 1) << "the empty entry enters as an empty cell";
    EXPECT_EQ(g.data.m_arrayLineTiles[2].current, 1);
    EXPECT_EQ(g.grid.GetTile(1, 1), nullptr);
    ASSERT_NE(g.grid.GetBrickAt(2, 1), nullptr);
    EXPECT_EQ(g.grid.GetBrickAt(2, 1)->hp, 7);
    // Column 1 is still empty after its null entry, so the second fill brings in the 6. Column 2
    // already holds the 7 and has no entry left, so its position stays at 1 through the later
    // fills.
    g.grid.FillRow(1);
    EXPECT_EQ(g.grid.GetBrickAt(1, 1)->hp, 6);
    g.grid.FillRow(1);  // every queue spent or blocked
    EXPECT_EQ(g.data.m_arrayLineTiles[2].current, 1);
}

TEST(BrickGrid, TakingBricksOutAndPuttingThemBackUndoesAVolley) {
    Grid g({"ww.", "Ww3", "U.B"});
    const Rows start = g.Draw();
    const auto big = g.grid.GetBrickAt(0, 1);
    const auto three = g.grid.GetBrickAt(2, 1);
    const auto unbreakable = g.grid.GetBrickAt(0, 0);
    const auto buff = std::dynamic_pointer_cast<GameBuffData>(g.grid.GetTile(2, 0));
    // The big brick and the 3; the unbreakable brick and the buff tile are not missions.
    ASSERT_EQ(g.data.m_listMissionBrick.size(), 2u);

    // Only hp is changed. The drawing can return to '3' later because Place also stored the 3 in
    // prevHp, from which RestoreHp takes it back.
    three->hp = 1;
    buff->isCollision = true;
    EXPECT_TRUE(g.grid.TakeOut(big));
    EXPECT_TRUE(g.grid.TakeOut(unbreakable));
    EXPECT_FALSE(g.grid.TakeOut(big)) << "no longer the record of its cell";
    // Emptying the cell and listing the tile by hand imitates a ball collecting it, since TakeOut
    // is used here for bricks only.
    g.grid.Cell(2, 0) = nullptr;  // the buff tile was consumed
    g.data.m_listPrevRemoveTiles.push_back(buff);
    EXPECT_EQ(g.Draw(), (Rows{"...", "..1", "..."}));
    EXPECT_EQ(g.data.m_listMissionBrick, std::vector<std::shared_ptr<BaseBrickData>>{three});
    EXPECT_EQ(g.data.m_listPrevRemoveTiles.size(), 6u) << "the big brick, its three extra cells, U, B";

    // PutBack returns the buff tiles it restored, so that a caller can rebuild their objects, and
    // clears their touched mark. RestoreHp is a separate step, needed for bricks that were damaged
    // but never left the grid.
    const auto buffs = g.grid.PutBack();
    g.grid.RestoreHp();
    EXPECT_EQ(g.Draw(), start);
    EXPECT_EQ(buffs, std::vector<std::shared_ptr<GameBuffData>>{buff});
    EXPECT_FALSE(buff->isCollision);
    EXPECT_EQ(g.data.m_listMissionBrick.size(), 2u) << "the big brick is a mission again, U is not";
    EXPECT_TRUE(g.data.m_listPrevRemoveTiles.empty());
}

}  // namespace
