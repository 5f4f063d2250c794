// The grid: field size and scale, the opening drop, the turn advance with its refills and blocked
// columns, big blocks, the per-turn toggles, clear/die/alert, removed objects and guard bricks.
#include "FieldFixture.h"
#include "field/GameBuffItem.h"
#include "field/GameGuardBrick.h"

namespace fieldtest {
namespace {

using platform::Vec3;

Vec3 Anchor(int x, int y) {
    return {0.65f * static_cast<float>(x), 0.65f * static_cast<float>(y), 0};
}

void ExpectAt(const platform::Node* node, Vec3 expected) {
    Vec3 p = node->localPosition();
    EXPECT_NEAR(p.x, expected.x, 1e-4f);
    EXPECT_NEAR(p.y, expected.y, 1e-4f);
}

TEST_F(FieldTest, FieldRowsAndScaleFollowTheColumnCount) {
    struct Case {
        int columns, rows;
        float scale;
    };
    for (Case c : {Case{11, 13, 1.f}, Case{9, 10, 11.f / 9.f}}) {
        StartRound(c.columns, c.rows, {Brick(0, 0, 1)}, {}, false);
        EXPECT_EQ(Data::Ingame().mapY, c.rows);
        EXPECT_FLOAT_EQ(field->transRootMap()->localScale().x, c.scale);
        EXPECT_FLOAT_EQ(field->transRootMap()->localScale().y, c.scale);
        EXPECT_FLOAT_EQ(field->transRootMap()->localScale().z, 1.f);
        field->node()->Destroy();
        Frame();
    }
}

TEST_F(FieldTest, OpeningDropFillsTheFirstRowsAndLandsEveryTileOnItsCell) {
    // Column 0 holds a brick on each of 15 map rows; the field shows 13 of them.
    std::vector<TableGameBrick> bricks;
    for (int y = 0; y < 15; ++y) bricks.push_back(Brick(0, y, 10 + y));
    StartRound(11, 15, bricks, {Buff(2, 3, BUFF_TYPE::ADD_BALL_1)}, false);

    // Init fills the grid from the queues but makes no scene objects yet.
    for (int y = 0; y < 13; ++y) {
        ASSERT_TRUE(BrickAt(0, y)) << y;
        EXPECT_EQ(HpAt(0, y), 10 + y);
        EXPECT_FALSE(BrickAt(0, y)->brickItem);
    }
    EXPECT_EQ(Data::Ingame().m_arrayLineTiles[0].current, 13);
    EXPECT_EQ(Data::Ingame().m_arrayLineTiles[5].current, 13);  // empty entries are consumed too

    platform::RoutineHandle opening = field->StartRoutine(field->SetFirstBrick());
    Frames(5);
    // Mid-drop the tiles are still above their cells.
    ASSERT_TRUE(BrickAt(0, 0)->brickItem);
    EXPECT_GT(BrickAt(0, 0)->brickItem->node()->localPosition().y, 0.5f);
    RunUntil([&] { return !opening.IsRunning(); });

    for (int y = 0; y < 13; ++y) {
        GameBrickItem* item = BrickAt(0, y)->brickItem.get();
        ASSERT_TRUE(item) << y;
        EXPECT_TRUE(item->node()->activeInHierarchy());
        EXPECT_EQ(item->node()->parent(), field->transRootBlock());
        EXPECT_EQ(item->node()->layer(), GameLayers::block);
        ExpectAt(item->node(), Anchor(0, y));
    }
    auto* buff = RecordAt<GameBuffData>(2, 3);
    ASSERT_TRUE(buff && buff->buffItem);
    ExpectAt(buff->buffItem->node(), Anchor(2, 3));
    // 14 landings: the sound plays on the 7th and the 14th.
    EXPECT_EQ(sounds.Count(SOUND_EFFECT_TYPE::brickDown), 2);
}

TEST_F(FieldTest, TurnAdvanceMovesEveryLineDownAndRefillsTheTopFromTheQueues) {
    std::vector<TableGameBrick> bricks;
    for (int y = 1; y < 15; ++y) bricks.push_back(Brick(4, y, 100 + y));
    // Column 3: an empty entry at map row 13, a brick at map row 14.
    bricks.push_back(Brick(3, 12, 50));
    bricks.push_back(Brick(3, 14, 60));
    StartRound(11, 15, bricks, {Buff(6, 1, BUFF_TYPE::ADD_BALL_2), Buff(7, 5, BUFF_TYPE::LASER_UPDOWN)});
    const auto buffInRow1 = std::dynamic_pointer_cast<GameBuffData>(Tile(6, 1));

    EXPECT_TRUE(AdvanceTurn()) << "the field reports the end of its advance";
    for (int y = 0; y < 12; ++y) EXPECT_EQ(HpAt(4, y), 101 + y) << y;
    // The top cell of column 4 took map row 13; its object slid in from one row above.
    EXPECT_EQ(HpAt(4, 12), 113);
    EXPECT_EQ(BrickAt(4, 12)->brickItem->node()->name(), "brick_4/13");
    for (int y = 0; y < 13; ++y) {
        ASSERT_TRUE(BrickAt(4, y) && BrickAt(4, y)->brickItem) << y;
        ExpectAt(BrickAt(4, y)->brickItem->node(), Anchor(4, y));
    }
    EXPECT_EQ(BrickAt(4, 0)->posiY, 0);
    // The buff tile that reached row 0 fades out in the same advance; the other moved down.
    EXPECT_FALSE(Tile(6, 0));
    EXPECT_TRUE(buffInRow1->buffItem->IsHiding() || !buffInRow1->buffItem->node()->activeInHierarchy());
    EXPECT_TRUE(RecordAt<GameBuffData>(7, 4));

    // Column 3: the empty entry enters first and leaves the top cell empty...
    EXPECT_TRUE(BrickAt(3, 11));
    EXPECT_FALSE(Tile(3, 12));
    // ...so the next advance brings the brick of map row 14.
    AdvanceTurn();
    ASSERT_TRUE(BrickAt(3, 12));
    EXPECT_EQ(HpAt(3, 12), 60);
    EXPECT_EQ(HpAt(3, 10), 50);
}

TEST_F(FieldTest, FixAndUnbreakableBricksHoldTheirColumnsForever) {
    std::vector<TableGameBrick> bricks = {Brick(2, 5, 9, BRICK_EVENT_TYPE::fix), Brick(2, 6, 9),
                                          Shape(5, 3, 1, BRICK_SHAPE::unbreakable), Brick(5, 4, 9)};
    for (int y = 7; y < 20; ++y) bricks.push_back(Brick(2, y, 1));
    StartRound(11, 20, bricks);
    const int queueBefore = Data::Ingame().m_arrayLineTiles[2].current;
    for (int turn = 0; turn < 3; ++turn) AdvanceTurn();
    EXPECT_EQ(BrickAt(2, 5)->eventType, BRICK_EVENT_TYPE::fix);
    EXPECT_EQ(HpAt(2, 6), 9);
    EXPECT_EQ(BrickAt(5, 3)->type, BRICK_SHAPE::unbreakable);
    EXPECT_EQ(HpAt(5, 4), 9);
    // The column is full up to its top cell, so its queue does not advance.
    EXPECT_EQ(Data::Ingame().m_arrayLineTiles[2].current, queueBefore);
}

TEST_F(FieldTest, BigBrickMovesOnlyWhenEveryCellBelowItIsFree) {
    StartRound(11, 15,
               {Brick(4, 6, 20, BRICK_EVENT_TYPE::NONE, BRICK_SHAPE::square, 2, 2), Brick(5, 5, 1),
                Shape(5, 4, 1, BRICK_SHAPE::unbreakable)});
    auto big = BrickAt(4, 6);
    AdvanceTurn();
    EXPECT_EQ(BrickAt(4, 6), big) << "blocked by the brick at (5, 5)";
    Hit(5, 5);
    AdvanceTurn();
    ASSERT_EQ(BrickAt(4, 5), big);
    EXPECT_EQ(big->posiY, 5);
    for (auto [x, y] : {std::pair{5, 5}, {4, 6}, {5, 6}}) {
        auto* extra = RecordAt<GameBigExtraData>(x, y);
        ASSERT_TRUE(extra) << x << "," << y;
        EXPECT_EQ(extra->originBrickData, big);
        EXPECT_EQ(extra->posiY, y);
    }
    EXPECT_FALSE(Tile(4, 7));
    EXPECT_FALSE(Tile(5, 7));
}

TEST_F(FieldTest, TransparentAndOpenCloseBricksToggleEveryTurnEvenWhenBlocked) {
    StartRound(11, 15,
               {Shape(1, 3, 5, BRICK_SHAPE::transparency), Shape(1, 2, 5, BRICK_SHAPE::unbreakable),
                Shape(3, 3, 5, BRICK_SHAPE::open_and_close)});
    auto* glass = RecordAt<GameTransparentBrickData>(1, 3);
    auto* shutter = RecordAt<GameOpenCloseBrickData>(3, 3);
    ASSERT_TRUE(glass && shutter);
    EXPECT_FALSE(glass->isTransparent);
    EXPECT_TRUE(shutter->isOpen);
    AdvanceTurn();
    EXPECT_TRUE(glass->isTransparent);
    EXPECT_FALSE(shutter->isOpen);
    EXPECT_EQ(glass->posiY, 3);  // blocked by the unbreakable brick
    AdvanceTurn();
    EXPECT_FALSE(glass->isTransparent);
    EXPECT_TRUE(shutter->isOpen);
}

TEST_F(FieldTest, ClearDieAndAlertFollowTheBottomRowsAndTheMissionList) {
    StartRound(11, 15, {Shape(0, 0, 1, BRICK_SHAPE::unbreakable), Brick(3, 1, 1)},
               {Buff(5, 0, BUFF_TYPE::ADD_BALL_1)});
    EXPECT_TRUE(field->IsDie()) << "an unbreakable brick in row 0 loses the round";
    EXPECT_TRUE(field->IsAlertDie());
    EXPECT_FALSE(field->IsClear());
    Hit(3, 1);
    EXPECT_FALSE(field->IsAlertDie());
    EXPECT_TRUE(field->IsClear()) << "unbreakable bricks do not count for the clear";

    // Buff tiles and the extra cells of a big brick in row 0 do not lose the round.
    Data::ResetIngame();
    field->node()->Destroy();
    Frame();
    StartRound(11, 15, {Brick(2, 0, 3, BRICK_EVENT_TYPE::NONE, BRICK_SHAPE::square, 2, 1)},
               {Buff(5, 0, BUFF_TYPE::ADD_BALL_1)});
    auto big = BrickAt(2, 0);
    Data::Ingame().m_arrayTiles[2][0] = nullptr;  // leave only the extra cell and the buff in row 0
    EXPECT_TRUE(RecordAt<GameBigExtraData>(3, 0));
    EXPECT_FALSE(field->IsDie());
    Data::Ingame().m_arrayTiles[2][0] = big;
    EXPECT_TRUE(field->IsDie());
}

TEST_F(FieldTest, BrokenBrickObjectsWaitHiddenAndAreDestroyedAtTheNextAdvance) {
    StartRound(11, 15, {Brick(1, 4, 1), Brick(2, 4, 1)});
    platform::Ref<platform::Node> first(BrickAt(1, 4)->brickItem->node());
    Hit(1, 4);
    Hit(2, 4);
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_FALSE(broken[0].isForce);
    EXPECT_EQ(broken[0].brick->hp, 0);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->activeInHierarchy());
    EXPECT_EQ(field->PendingDestroyCount(), 2u);
    Frames(3);
    EXPECT_TRUE(first) << "kept until the turn advance";
    AdvanceTurn();
    EXPECT_FALSE(first);
    EXPECT_EQ(field->PendingDestroyCount(), 0u);
}

TEST_F(FieldTest, GuardBricksCoverTheOuterColumnsOfOneHalfOfRowZero) {
    struct Case {
        int columns;
        size_t count;
    };
    for (Case c : {Case{11, 5}, Case{10, 4}, Case{9, 4}}) {
        StartRound(c.columns, 15, {Brick(0, 8, 1)}, {}, false);
        EXPECT_EQ(field->guardBricks().size(), c.count) << c.columns;
        for (auto& g : field->guardBricks()) EXPECT_FALSE(g->node()->activeSelf());
        field->node()->Destroy();
        Data::ResetIngame();
        Frame();
    }

    StartRound(11, 15, {Brick(0, 8, 1)});
    field->SetGuardBrick(false, true, true);
    EXPECT_TRUE(Data::Ingame().enableGuardBrick);
    EXPECT_EQ(sounds.Count(SOUND_EFFECT_TYPE::guardianBrick), 1);
    for (int i = 0; i < 5; ++i) {
        const auto* guard = field->guardBricks()[static_cast<size_t>(i)].get();
        EXPECT_TRUE(guard->node()->activeSelf());
        ExpectAt(guard->node(), Anchor(i, 0));
    }
    field->SetGuardBrick(false, true, true);
    EXPECT_EQ(sounds.Count(SOUND_EFFECT_TYPE::guardianBrick), 1) << "already shown: nothing happens";

    // The turn advance hides them with their animation, which ends with the objects hidden.
    AdvanceTurn();
    Frames(30);
    EXPECT_FALSE(Data::Ingame().enableGuardBrick);
    for (auto& g : field->guardBricks()) EXPECT_FALSE(g->node()->activeSelf());

    field->SetGuardBrick(true, true, false);
    for (int i = 0; i < 5; ++i)
        ExpectAt(field->guardBricks()[static_cast<size_t>(i)]->node(), Anchor(10 - i, 0));
}

}  // namespace
}  // namespace fieldtest
