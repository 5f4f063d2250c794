// The classic mode's rows: what one row holds for a seed and a turn, which columns it may use,
// and which kinds from the level maps it may bring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/ClassicRows.h"

namespace {

constexpr int32_t kColumns = 11;
const std::vector<bool> kAllFree(kColumns, true);

// Two of each kind, so rows built with this can hold special cells; an empty ClassicKinds gives
// plain rows.
ClassicKinds SomeKinds() {
    ClassicKinds kinds;
    kinds.shapes = {BRICK_SHAPE::triangle, BRICK_SHAPE::circle};
    kinds.events = {BRICK_EVENT_TYPE::bomb, BRICK_EVENT_TYPE::laser};
    kinds.buffs = {BUFF_TYPE::LASER_CROSS, BUFF_TYPE::ADD_BALL_2};
    return kinds;
}

// The counts overlap: a special brick adds to both bricks and specials, and a doubled one to
// bricks and doubled.
struct RowCount {
    int bricks = 0, doubled = 0, balls = 0, specials = 0, hpOutOfRule = 0;
};

// Tallies one row and, on the way, checks that each tile's x equals its index in the row. A
// mismatch is recorded as a failure of the calling test, and counting goes on.
RowCount Count(const std::vector<std::shared_ptr<GameTileData>>& row, int32_t turn) {
    RowCount c;
    for (size_t x = 0; x < row.size(); ++x) {
        const auto& tile = row[x];
        if (!tile) continue;
        EXPECT_EQ(tile->x, static_cast<int32_t>(x));
        if (ClassicRows::IsSpecial(*tile)) ++c.specials;
        if (const auto* buff = tile->As<GameBuffData>()) {
            // Only the +1 ball counts here. ADD_BALL_2 from SomeKinds does not, so a row can hold
            // it and still have exactly one ball.
            if (buff->type == BUFF_TYPE::ADD_BALL_1) ++c.balls;
        } else if (const auto* brick = tile->As<BaseBrickData>()) {
            ++c.bricks;
            // On turn 25 a brick of 50 hit points is doubled, one of 25 is plain, and any other
            // value breaks the rule. Without the check for turn 0, a brick of 0 hit points would
            // pass as doubled, as 2 * 0 is 0.
            if (brick->hp == 2 * turn && turn > 0)
                ++c.doubled;
            else if (brick->hp != turn)
                ++c.hpOutOfRule;
        }
    }
    return c;
}

// One character per column: '.' empty, 'o' the +1 ball, 'B' a brick of twice the turn's hit
// points, 'b' a plain brick, '*' anything special.
std::string Picture(const std::vector<std::shared_ptr<GameTileData>>& row, int32_t turn) {
    // Special is tested first, so a special brick shows as '*' whatever its hit points. The last
    // branch expects a brick, since it reads hp without a null check. The row's y and the exact
    // special kind do not show.
    std::string out;
    for (const auto& tile : row) {
        if (!tile)
            out += '.';
        else if (ClassicRows::IsSpecial(*tile))
            out += '*';
        else if (tile->As<GameBuffData>())
            out += 'o';
        else
            out += tile->As<BaseBrickData>()->hp == 2 * turn ? 'B' : 'b';
    }
    return out;
}

TEST(ClassicRows, EveryRowFollowsTheRulesOfItsTurn) {
    const ClassicKinds kinds = SomeKinds();
    for (uint64_t seed : {1ull, 99ull, 123456789ull}) {
        int doubled = 0, bricksFromTwenty = 0;
        for (int32_t turn = 1; turn <= 300; ++turn) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " turn " + std::to_string(turn));
            // The y passed here differs from the 0 used for the repeat below. Picture leaves y
            // out, so equal pictures also show that y has no influence on the layout.
            const auto row = ClassicRows::MakeRow(seed, turn, kAllFree, kinds, 100 + turn);
            const RowCount c = Count(row, turn);
            EXPECT_GE(c.bricks, ClassicRows::kMinBricks);
            EXPECT_LE(c.bricks, ClassicRows::kMaxBricks);
            EXPECT_EQ(c.balls, 1);
            EXPECT_EQ(c.hpOutOfRule, 0);
            EXPECT_LE(c.specials, ClassicRows::kMaxSpecialCells);
            if (turn < ClassicRows::kDoubleFromTurn) EXPECT_EQ(c.doubled, 0);
            if (turn < ClassicRows::kSpecialFromTurn) EXPECT_EQ(c.specials, 0);
            if (turn >= ClassicRows::kDoubleFromTurn) {
                // Turns before doubling starts are left out, as their plain bricks would pull the
                // share below one in five.
                doubled += c.doubled;
                bricksFromTwenty += c.bricks;
            }
            // The same seed and turn give the same row.
            EXPECT_EQ(Picture(ClassicRows::MakeRow(seed, turn, kAllFree, kinds, 0), turn),
                      Picture(row, turn));
        }
        // One brick in five is doubled (about 1100 bricks: a wide margin still catches 1 in 2 or 1 in 10).
        const double share = static_cast<double>(doubled) / bricksFromTwenty;
        // With 1100 independent bricks at a rate of 0.2, the standard deviation is about 0.012, so
        // both bounds lie some five deviations from the expected share.
        EXPECT_GT(share, 0.14);
        EXPECT_LT(share, 0.26);
    }
}

TEST(ClassicRows, AFixedSeedGivesTheSameRowsAsBefore) {
    // Replays and bot figures rest on these: a change here changes every classic round.
    const ClassicKinds kinds = SomeKinds();
    // On turn 64 the expected picture has plain bricks of 64 hit points in columns 0, 4 and 10,
    // the ball in column 2, specials in 5 and 6, and bricks of 128 in 7 and 8.
    const struct {
        int32_t turn;
        const char* row;
    } cases[] = {
        {1, "...o..bb.bb"},
        {25, "..o.b.b.b.."},
        {64, "b.o.b**BB.b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Picture(ClassicRows::MakeRow(42, c.turn, kAllFree, kinds, 0), c.turn), c.row)
            << "turn " << c.turn;
    // The pictures cannot show y, so it is checked here on the tiles themselves.
    const auto first = ClassicRows::MakeRow(42, 1, kAllFree, kinds, 12);
    for (const auto& tile : first)
        if (tile) EXPECT_EQ(tile->y, 12);
}

TEST(ClassicRows, OnlyFreeColumnsTakeTilesAndAFullRowTakesNone) {
    // Three free columns are fewer than a row might want to fill, which forces bricks and the ball
    // to compete for space.
    std::vector<bool> free(kColumns, false);
    free[2] = free[5] = free[9] = true;
    for (int32_t turn = 1; turn <= 60; ++turn) {
        const auto row = ClassicRows::MakeRow(7, turn, free, SomeKinds(), 0);
        const RowCount c = Count(row, turn);
        EXPECT_EQ(c.balls, 1);
        EXPECT_LE(c.bricks, 2);  // one free cell is kept for the ball
        for (int32_t x = 0; x < kColumns; ++x)
            if (!free[static_cast<size_t>(x)]) EXPECT_EQ(row[static_cast<size_t>(x)], nullptr) << x;
    }
    // The one-ball rule gives way when no column is free: the row then holds only null entries.
    const auto none = ClassicRows::MakeRow(7, 5, std::vector<bool>(kColumns, false), SomeKinds(), 0);
    for (const auto& tile : none) EXPECT_EQ(tile, nullptr);
}

TEST(ClassicRows, WithoutMetKindsRowsStayPlainAndWithThemSpecialsComeFromTurnThirty) {
    int specials = 0;
    for (int32_t turn = 1; turn <= 200; ++turn) {
        // The kinds alone make the difference: with empty lists the count must stay 0 even on late
        // turns, where the same seed with kinds may bring specials.
        EXPECT_EQ(Count(ClassicRows::MakeRow(3, turn, kAllFree, ClassicKinds{}, 0), turn).specials, 0);
        specials += Count(ClassicRows::MakeRow(3, turn, kAllFree, SomeKinds(), 0), turn).specials;
    }
    // 0.7 times 171 is about 120, so the bound of 50 leaves room for chance but fails if specials
    // become rare.
    EXPECT_GT(specials, 50);  // about 0.7 a row over 171 rows
}

TEST(ClassicRows, AMapAddsOnlyTheKindsAClassicFieldCanHold) {
    TableMap map;
    map.w = 11;
    // Size defaults to one cell, so only the entries that give 2, 2 are blocks.
    auto brick = [](BRICK_SHAPE t, BRICK_EVENT_TYPE e, int32_t w = 1, int32_t h = 1) {
        TableGameBrick b;
        b.t = t;
        b.e = e;
        b.w = w;
        b.h = h;
        b.hp = 5;
        return b;
    };
    // Each entry tests one rule. The circle with a bomb event is split: its shape is taken, its
    // event is not. The missile square gives only its event, since square is missing from the
    // expected shapes.
    map.br = {brick(BRICK_SHAPE::triangle, BRICK_EVENT_TYPE::NONE),
              brick(BRICK_SHAPE::square, BRICK_EVENT_TYPE::missile),
              brick(BRICK_SHAPE::square, BRICK_EVENT_TYPE::locks),        // locks never come
              brick(BRICK_SHAPE::circle, BRICK_EVENT_TYPE::bomb),         // events of squares only
              brick(BRICK_SHAPE::diamond, BRICK_EVENT_TYPE::NONE, 2, 2),  // no blocks
              brick(BRICK_SHAPE::unbreakable, BRICK_EVENT_TYPE::NONE),
              brick(BRICK_SHAPE::bomb, BRICK_EVENT_TYPE::NONE, 2, 2)};
    // RANDOM_90 appears twice but is expected once, so duplicates must be merged. The +1 ball and
    // both gate halves must stay out of the list.
    map.bu = {{0, 0, BUFF_TYPE::ADD_BALL_1},
              {1, 0, BUFF_TYPE::RANDOM_90},
              {2, 0, BUFF_TYPE::GATE_01_ENTER},
              {3, 0, BUFF_TYPE::GATE_01_EXIT},
              {4, 0, BUFF_TYPE::RANDOM_90}};
    ClassicKinds kinds;
    ClassicRows::AddKindsOfMap(map, kinds);
    // Vector equality also checks order, so triangle must come before circle, as it does in the
    // map.
    EXPECT_EQ(kinds.shapes, (std::vector<BRICK_SHAPE>{BRICK_SHAPE::triangle, BRICK_SHAPE::circle}));
    EXPECT_EQ(kinds.events, (std::vector<BRICK_EVENT_TYPE>{BRICK_EVENT_TYPE::missile}));
    EXPECT_EQ(kinds.buffs, (std::vector<BUFF_TYPE>{BUFF_TYPE::RANDOM_90}));
}

}  // namespace
