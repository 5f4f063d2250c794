// Tile records from map bricks, damage thresholds, effect colours, and the map-to-tiles
// conversion with the extra cells of big bricks.
#include "TablesTestSupport.h"
#include "platform/Log.h"
#include "tables/BlockData.h"

namespace {

// Follows a map brick from its table row to the tile record that GetBrickData makes, and then
// whole maps through SetBlockData into column queues, an empty grid and a mission list. The
// single-record tests share the values set here, so their expected numbers (cell 2, 6 and 15 hit
// points) come from this function. The whole-map tests reuse one IngameBlockData for several
// calls, because a successful call must replace the previous round's tiles and a refused one must
// leave them alone.
TableGameBrick Brick(BRICK_SHAPE t, int32_t w = 1, int32_t h = 1,
                     BRICK_EVENT_TYPE e = BRICK_EVENT_TYPE::NONE) {
    return TableGameBrick{.x = 2,
                          .y = 6,
                          .hp = 15,
                          .w = w,
                          .h = h,
                          .t = t,
                          .c = BRICK_COLOR_TYPE::orange,
                          .r = BRICK_ROTATION_TYPE::ROTATION_180,
                          .e = e};
}

TEST(TileData, DamageThresholdsAreTenthsRoundedHalfToEven) {
    // Entry i is H x (9 - i) / 10, with exact halves going to the even neighbour. For H = 15 that
    // gives 13.5 to 14, 12, 10.5 to 10, 9 and 7.5 to 8. Plain rounding up would give 11 for the
    // third entry. The last entry is 0 for every H.
    const std::pair<int32_t, HpRateValue> cases[] = {
        {15, {14, 12, 10, 9, 8, 6, 4, 3, 2, 0}}, {1, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
        {10, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},    {25, {22, 20, 18, 15, 12, 10, 8, 5, 2, 0}},
        {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},     {999, {899, 799, 699, 599, 500, 400, 300, 200, 100, 0}},
    };
    for (const auto& [hp, expected] : cases)
        EXPECT_EQ(BaseBrickData::GetHpRateValue(hp), expected) << "H = " << hp;
}

TEST(TileData, EachShapeAndSizeMakesItsKindOfRecord) {
    // Every record starts at its map cell's numbers with full hit points, not yet placed.
    for (int t = 0; t <= 8; ++t) {
        auto brick = BaseBrickData::GetBrickData(Brick(static_cast<BRICK_SHAPE>(t)));
        ASSERT_NE(brick, nullptr) << t;
        // prevHp starts equal to hp, and posiX and posiY stay 0 although the brick has a map cell:
        // x and y are where the map put it, posiX and posiY its place in the field.
        EXPECT_EQ(
            (std::vector<int>{brick->x, brick->y, brick->hp, brick->prevHp, brick->posiX, brick->posiY}),
            (std::vector<int>{2, 6, 15, 15, 0, 0}));
        EXPECT_EQ(brick->type, static_cast<BRICK_SHAPE>(t));
        EXPECT_FALSE(brick->brickItem);
    }
    // 9 is one past bomb, the last shape. The result is null and not some default record, so a
    // caller with unchecked data has to test for it.
    EXPECT_EQ(BaseBrickData::GetBrickData(Brick(static_cast<BRICK_SHAPE>(9))), nullptr);

    auto normal = BaseBrickData::GetBrickData(Brick(BRICK_SHAPE::diamond, 1, 1, BRICK_EVENT_TYPE::lightning));
    // As returns null when the record is of another kind. The pointer it gives does not own the
    // record, so the variable above has to outlive it.
    auto* n = normal->As<GameNormalBrickData>();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->rotation, BRICK_ROTATION_TYPE::ROTATION_180);
    EXPECT_EQ(n->color, BRICK_COLOR_TYPE::orange);
    EXPECT_EQ(n->eventType, BRICK_EVENT_TYPE::lightning);
    EXPECT_FALSE(n->isLock);
    EXPECT_EQ(n->hpRateValue[0], 14);
    EXPECT_EQ(n->centerX, 0.0f);
    // The temporary record lives until the end of the full expression, so it may be used through
    // As here without being stored.
    EXPECT_TRUE(BaseBrickData::GetBrickData(Brick(BRICK_SHAPE::square, 1, 1, BRICK_EVENT_TYPE::locks))
                    ->As<GameNormalBrickData>()
                    ->isLock);

    // A 2 x 1 brick is already big; a big brick carries no event.
    auto wide = BaseBrickData::GetBrickData(Brick(BRICK_SHAPE::square, 2, 1, BRICK_EVENT_TYPE::missile));
    auto* b = wide->As<GameBigBrickData>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(wide->As<GameNormalBrickData>(), nullptr);
    EXPECT_EQ(b->width, 2);
    EXPECT_EQ(b->height, 1);
    // The centre moves by 0.325 for each cell beyond the first: width 2 gives 0.325, height 1
    // gives 0.
    EXPECT_FLOAT_EQ(b->centerX, 0.325f);
    EXPECT_FLOAT_EQ(b->centerY, 0.0f);
    // The map asked for missile, but the event is dropped once the brick spans more than one cell.
    EXPECT_EQ(b->eventType, BRICK_EVENT_TYPE::NONE);
    EXPECT_EQ(b->hpRateValue[9], 0);

    // Each record is held while it is looked at.
    const auto openCloseData = BaseBrickData::GetBrickData(Brick(BRICK_SHAPE::open_and_close));
    auto* openClose = openCloseData->As<GameOpenCloseBrickData>();
    ASSERT_NE(openClose, nullptr);
    EXPECT_TRUE(openClose->isOpen);
    // Half of 15 is 7.5, which rounds to the even 8.
    EXPECT_EQ(openClose->hpRateValue[4], 8);
    const auto ghostData = BaseBrickData::GetBrickData(Brick(BRICK_SHAPE::transparency));
    auto* ghost = ghostData->As<GameTransparentBrickData>();
    ASSERT_NE(ghost, nullptr);
    EXPECT_FALSE(ghost->isTransparent);
    EXPECT_NE(BaseBrickData::GetBrickData(Brick(BRICK_SHAPE::unbreakable))->As<GameUnbreakBrickData>(),
              nullptr);

    const auto bombData = BaseBrickData::GetBrickData(Brick(BRICK_SHAPE::bomb, 3, 2));
    auto* bomb = bombData->As<GameBombBrickData>();
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->width, 3);
    // A bomb's centre moves half as far as a big square's: 0.1625 per extra cell, so 0.325 for
    // width 3 and 0.1625 for height 2.
    EXPECT_FLOAT_EQ(bomb->centerX, 0.325f);
    EXPECT_FLOAT_EQ(bomb->centerY, 0.1625f);
}

TEST(TileData, BreakEffectColour) {
    // Every table row here is orange, so red and blue can only come from the shape: transparency,
    // unbreakable and bomb have fixed effect colours and ignore the one in the map.
    const std::pair<TableGameBrick, BRICK_COLOR_TYPE> cases[] = {
        {Brick(BRICK_SHAPE::circle), BRICK_COLOR_TYPE::orange},
        {Brick(BRICK_SHAPE::square, 2, 2), BRICK_COLOR_TYPE::orange},
        {Brick(BRICK_SHAPE::open_and_close), BRICK_COLOR_TYPE::orange},
        {Brick(BRICK_SHAPE::transparency), BRICK_COLOR_TYPE::red},
        {Brick(BRICK_SHAPE::unbreakable), BRICK_COLOR_TYPE::blue},
        {Brick(BRICK_SHAPE::bomb), BRICK_COLOR_TYPE::blue},
    };
    for (const auto& [table, colour] : cases)
        EXPECT_EQ(BaseBrickData::GetBrickShapeColor(*BaseBrickData::GetBrickData(table)), colour)
            << EnumText::Name(table.t);
}

TEST(TileData, BuffTilesFromTheMapAndFromPlay) {
    // A buff read from the map is not yet placed, so its field position is 0, 0. The constructor
    // used during play takes that position directly.
    GameBuffData fromMap(TableGameBuff{.x = 3, .y = 9, .buff = BUFF_TYPE::LASER_X});
    EXPECT_EQ((std::vector<int>{fromMap.x, fromMap.y, fromMap.posiX, fromMap.posiY}),
              (std::vector<int>{3, 9, 0, 0}));
    EXPECT_EQ(fromMap.type, BUFF_TYPE::LASER_X);
    GameBuffData laser(5, 2, BUFF_TYPE::LASER_CROSS);
    EXPECT_EQ((std::vector<int>{laser.posiX, laser.posiY}), (std::vector<int>{5, 2}));
    EXPECT_FALSE(laser.isCollision);
}

class BlockDataTest : public GameDataTest {};

TEST_F(BlockDataTest, Level42BecomesColumnQueuesAnEmptyGridAndTheMissionList) {
    UseFixtureRoot("tables/maps");
    auto map = Table::Map::GetTableMap(42);
    ASSERT_TRUE(map.has_value());
    IngameBlockData data;
    data.round = 9;  // left over from an earlier round
    ASSERT_TRUE(Controller::Ingame::SetBlockData(*map, data));

    ASSERT_EQ(data.m_arrayLineTiles.size(), 11u);
    // Each column queue is as long as the map, 14 rows, while a grid column has the 13 rows that
    // GetMapY gives for 11 columns. The two sizes are independent of each other.
    for (const auto& line : data.m_arrayLineTiles) {
        EXPECT_EQ(line.current, 0);
        EXPECT_EQ(line.arrayTiles.size(), 14u);
    }
    ASSERT_EQ(data.m_arrayTiles.size(), 11u);
    for (const auto& column : data.m_arrayTiles) {
        ASSERT_EQ(column.size(), 13u);
        // Converting a map places nothing in the field: the tiles wait in the queues, and current
        // is still 0.
        for (const auto& cell : column) EXPECT_EQ(cell, nullptr);
    }
    EXPECT_EQ(data.round, 0);
    EXPECT_TRUE(data.isBombMap);

    // Indexed by column first, then row. It returns a copy of the smart pointer, so raw pointers
    // taken from it below stay valid because data still holds the records.
    auto tile = [&](int x, int y) { return data.m_arrayLineTiles[x].arrayTiles[y]; };
    // The 3 x 2 square at (4, 10) and its five extra cells.
    auto* big = tile(4, 10)->As<GameBigBrickData>();
    ASSERT_NE(big, nullptr);
    EXPECT_FLOAT_EQ(big->centerX, 0.65f);
    EXPECT_FLOAT_EQ(big->centerY, 0.325f);
    // A 3 x 2 block covers columns 4 to 6 and rows 10 to 11. Without the origin that leaves these
    // five cells.
    for (auto [x, y] : {std::pair{5, 10}, {6, 10}, {4, 11}, {5, 11}, {6, 11}}) {
        auto* extra = tile(x, y) ? tile(x, y)->As<GameBigExtraData>() : nullptr;
        ASSERT_NE(extra, nullptr) << x << ", " << y;
        // Compared by address: each extra cell refers to the one origin record, not to a copy of
        // it.
        EXPECT_EQ(extra->originBrickData.get(), big);
        // Unlike a fresh brick, an extra cell has its field position set to its map cell from the
        // start.
        EXPECT_EQ((std::vector<int>{extra->x, extra->y, extra->posiX, extra->posiY}),
                  (std::vector<int>{x, y, x, y}));
    }
    // The first cells past the block to the right and above its last row index stay empty, so the
    // block is not one cell too large.
    EXPECT_EQ(tile(7, 10), nullptr);
    EXPECT_EQ(tile(4, 12), nullptr);

    EXPECT_NE(tile(2, 3)->As<GameNormalBrickData>()->isLock, false);
    EXPECT_NE(tile(3, 3)->As<GameUnbreakBrickData>(), nullptr);
    EXPECT_NE(tile(8, 4)->As<GameBombBrickData>(), nullptr);
    EXPECT_EQ(tile(5, 5)->As<GameBuffData>()->type, BUFF_TYPE::GATE_01_ENTER);
    EXPECT_EQ(tile(6, 5)->As<GameBuffData>()->type, BUFF_TYPE::GATE_01_EXIT);
    EXPECT_EQ(tile(0, 0), nullptr);

    // Every brick but the unbreakable one, in file order, the bomb included; the same records
    // as in the queues.
    std::vector<GameTileData*> mission;
    for (const auto& brick : data.m_listMissionBrick) mission.push_back(brick.get());
    // Comparing raw pointers checks order and identity at once. The map has six bricks and five
    // are listed; the extra cells of the big brick are not listed either.
    EXPECT_EQ(mission, (std::vector<GameTileData*>{tile(4, 10).get(), tile(0, 3).get(), tile(1, 3).get(),
                                                   tile(2, 3).get(), tile(8, 4).get()}));
}

TEST_F(BlockDataTest, MissionListAndBombFlagFollowTheBrickKinds) {
    auto mapOf = [](std::vector<TableGameBrick> bricks) {
        return TableMap{.h = 6, .w = 9, .br = std::move(bricks)};
    };
    auto at = [](int x, BRICK_SHAPE t, int w = 1, int h = 1) {
        // The event is set explicitly because a zero value would mean bomb, not NONE.
        return TableGameBrick{.x = x, .y = 3, .hp = 2, .w = w, .h = h, .t = t, .e = BRICK_EVENT_TYPE::NONE};
    };
    IngameBlockData data;
    ASSERT_TRUE(Controller::Ingame::SetBlockData(
        mapOf({at(0, BRICK_SHAPE::unbreakable), at(3, BRICK_SHAPE::unbreakable)}), data));
    EXPECT_TRUE(data.m_listMissionBrick.empty());
    EXPECT_FALSE(data.isBombMap);
    EXPECT_EQ(data.m_arrayTiles.size(), 9u);
    // Nine columns give 10 field rows, although the map itself has only 6.
    EXPECT_EQ(data.m_arrayTiles[0].size(), 10u);

    ASSERT_TRUE(Controller::Ingame::SetBlockData(mapOf({at(1, BRICK_SHAPE::bomb, 2, 2)}), data));
    ASSERT_EQ(data.m_listMissionBrick.size(), 1u);
    EXPECT_TRUE(data.isBombMap);
    EXPECT_EQ(data.m_listMissionBrick[0]->type, BRICK_SHAPE::bomb);
    // The 2 x 2 bomb starts at (1, 3), so (2, 4) is its far corner.
    auto* extra = data.m_arrayLineTiles[2].arrayTiles[4]->As<GameBigExtraData>();
    ASSERT_NE(extra, nullptr) << "a bomb's block has extra cells too";
    EXPECT_EQ(extra->originBrickData, data.m_listMissionBrick[0]);
    EXPECT_EQ(data.m_arrayLineTiles[0].arrayTiles[3], nullptr) << "the previous round's tiles are gone";

    // A brick whose size was left out of the map (0 x 0) is a normal brick in its origin cell.
    ASSERT_TRUE(Controller::Ingame::SetBlockData(mapOf({at(4, BRICK_SHAPE::square, 0, 0)}), data));
    ASSERT_EQ(data.m_listMissionBrick.size(), 1u);
    EXPECT_NE(data.m_listMissionBrick[0]->As<GameNormalBrickData>(), nullptr);
    int tiles = 0;
    for (const auto& line : data.m_arrayLineTiles)
        for (const auto& cell : line.arrayTiles) tiles += cell != nullptr;
    // Counted over all queues: size 0 x 0 must neither lose the brick nor add extra cells.
    EXPECT_EQ(tiles, 1);
    EXPECT_EQ(data.m_arrayLineTiles[4].arrayTiles[3], data.m_listMissionBrick[0]);
}

TEST_F(BlockDataTest, AnInvalidMapBuildsNothing) {
    IngameBlockData data;
    // A valid round has to be in place first; with empty data the checks below could not tell
    // "left alone" from "cleared".
    ASSERT_TRUE(Controller::Ingame::SetBlockData(
        TableMap{
            .h = 6, .w = 11, .br = {{.x = 1, .y = 3, .hp = 2, .w = 1, .h = 1, .e = BRICK_EVENT_TYPE::NONE}}},
        data));
    // A copy of the list, so the comparison after the refused call is against the same record
    // pointers.
    const auto before = data.m_listMissionBrick;

    platform::Log::Capture capture;
    // The first brick covers columns 1 and 2, and the second stands on column 2. This map never
    // went through the parser, so SetBlockData has to find the overlap itself and names the map by
    // its l value, 12.
    TableMap overlapping{
        .l = 12,
        .h = 6,
        .w = 11,
        .br = {{.x = 1, .y = 3, .hp = 2, .w = 2, .h = 1}, {.x = 2, .y = 3, .hp = 2, .w = 1, .h = 1}}};
    EXPECT_FALSE(Controller::Ingame::SetBlockData(overlapping, data));
    EXPECT_TRUE(capture.Contains("Level map 12: brick 1 at (2, 3): cell (2, 3) is covered twice"));
    // The refused map left the earlier round's records and column queues in place.
    EXPECT_EQ(data.m_listMissionBrick, before);
    EXPECT_EQ(data.m_arrayLineTiles.size(), 11u);
}

}  // namespace
