// Hits, splash, breaks and the brick events: which bricks break, what the break listener hears,
// missiles and lightning with a fixed seed, the key, the big bomb, line removals and the undo.
#include <set>

#include "FieldFixture.h"
#include "effects/GameEffectManager.h"
#include "field/GameSquareBrick.h"
#include "platform/ColliderShapes.h"
#include "platform/PhysicsBody.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextRenderer.h"

namespace fieldtest {
namespace {

using Cells = std::set<std::pair<int, int>>;

// A set drops order and repeats, so it does not show a brick reported twice. The cells are read
// from the records at the time of the call, not when the bricks broke.
Cells BrokenCells(const std::vector<Broken>& broken) {
    Cells cells;
    for (const auto& b : broken) cells.insert({b.brick->posiX, b.brick->posiY});
    return cells;
}

// Every cell of an 11 x 13 field filled with 9-point bricks.
std::vector<TableGameBrick> FullField() {
    std::vector<TableGameBrick> bricks;
    for (int x = 0; x < 11; ++x)
        for (int y = 0; y < 13; ++y) bricks.push_back(Brick(x, y, 9));
    return bricks;
}

// Removes whatever brick was listed for the cell first, so the cell is described only once.
void Replace(std::vector<TableGameBrick>& bricks, TableGameBrick brick) {
    std::erase_if(bricks, [&](const TableGameBrick& b) { return b.x == brick.x && b.y == brick.y; });
    bricks.push_back(brick);
}

// A break must reach several places together: the listener, the grid, the mission list, the list
// the undo reads and the sound. The second brick shows the other outcome, a lower number and a
// flash with no break.
TEST_F(FieldTest, AHitTakesOnePointAndBreaksAtZero) {
    StartRound(11, 15, {Brick(1, 4, 1), Brick(2, 4, 2)});
    auto one = BrickAt(1, 4), two = BrickAt(2, 4);
    Hit(1, 4);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0].brick, one);
    EXPECT_FALSE(broken[0].isForce);
    EXPECT_FALSE(Tile(1, 4));
    EXPECT_TRUE(Data::Ingame().m_listMissionBrick.size() == 1 && Data::Ingame().m_listMissionBrick[0] == two);
    EXPECT_EQ(Data::Ingame().m_listPrevRemoveTiles.back(), one);
    EXPECT_EQ(sounds.Count(SOUND_EFFECT_TYPE::brickExplosion), 1);

    Hit(2, 4);
    EXPECT_EQ(two->hp, 1);
    EXPECT_EQ(two->brickItem->m_textHP->text(), "1");
    EXPECT_TRUE(two->brickItem->IsCollisionEffectRunning()) << "the hit flash";
    Hit(1, 4);  // an empty cell: nothing
    EXPECT_EQ(broken.size(), 1u);
}

TEST_F(FieldTest, ABallContactOnThePhysicsHitsTheBrick) {
    StartRound(11, 15, {Brick(5, 6, 3)});
    auto brick = BrickAt(5, 6);
    // A ball on layer "ball" flying up into the brick's cell.
    platform::Vec3 target = brick->brickItem->node()->TransformPoint({0, 0.32f, 0});
    platform::Node* ball = platform::Node::Create("ball");
    ball->SetLayer(GameLayers::ball);
    // Starts 1.5 units below the target at speed 8, so it arrives after roughly a fifth of a
    // second.
    ball->SetPosition({target.x, target.y - 1.5f, 0});
    auto* body = ball->AddBehaviour<platform::PhysicsBody>();
    auto* collider = ball->AddBehaviour<platform::CircleCollider>(0.11f);
    // Full restitution without friction sends the ball back down, which the velocity check at the
    // end relies on.
    collider->SetRestitution(1);
    collider->SetFriction(0);
    body->SetVelocity({0, 8});
    RunUntil([&] { return brick->hp < 3; }, 60);
    EXPECT_EQ(brick->hp, 2);
    EXPECT_GE(sounds.Count(SOUND_EFFECT_TYPE::brickImpact), 1);
    EXPECT_LT(body->velocity().y, 0) << "the ball bounced off";
}

TEST_F(FieldTest, SplashHitsTheDamageableNeighboursOnce) {
    // All of these are in the ring of eight cells around (4, 6). The big brick covers two of them,
    // (4, 7) and (5, 7), and must still lose only one point.
    StartRound(11, 15,
               {Brick(4, 6, 5), Brick(3, 5, 5), Brick(4, 5, 5), Brick(5, 5, 1), Brick(3, 6, 5),
                Shape(5, 6, 5, BRICK_SHAPE::unbreakable), Shape(3, 7, 5, BRICK_SHAPE::open_and_close),
                Brick(4, 7, 5, BRICK_EVENT_TYPE::NONE, BRICK_SHAPE::square, 2, 2)});
    // Closed before the hit, since a closed brick takes no splash damage.
    RecordAt<GameOpenCloseBrickData>(3, 7)->isOpen = false;
    auto big = BrickAt(4, 7);  // its extra cell (5, 7) is a neighbour too
    Data::Ingame().enableSplash = true;
    Hit(4, 6);
    EXPECT_EQ(HpAt(4, 6), 4);
    EXPECT_EQ(HpAt(3, 5), 4);
    EXPECT_EQ(HpAt(4, 5), 4);
    EXPECT_TRUE(WasBroken(5, 5));
    EXPECT_EQ(HpAt(3, 6), 4);
    EXPECT_EQ(HpAt(5, 6), 5) << "unbreakable";
    EXPECT_EQ(HpAt(3, 7), 5) << "closed";
    EXPECT_EQ(big->hp, 4) << "one hit through its origin cell, none through its extra cell";
}

TEST_F(FieldTest, ASplashBallThatBreaksItsBrickStillSplashes) {
    StartRound(11, 15, {Brick(4, 6, 1), Brick(5, 6, 3), Brick(4, 7, 3)});
    // The ball's layer asks for the splash here, although enableSplash was not set. The splash
    // must still find its centre after the brick at (4, 6) has left the grid.
    field->OnCollisionBrick(BrickAt(4, 6), GameLayers::ballSplash);
    EXPECT_TRUE(WasBroken(4, 6));
    EXPECT_EQ(HpAt(5, 6), 2);
    EXPECT_EQ(HpAt(4, 7), 2);
    // Lightning and lasers pass layer 0: a plain hit outside splash mode.
    field->OnCollisionBrick(BrickAt(5, 6), 0);
    EXPECT_EQ(HpAt(5, 6), 1);
    EXPECT_EQ(HpAt(4, 7), 2);
}

TEST_F(FieldTest, EachBombEventBreaksItsPattern) {
    struct Case {
        const char* name;
        BRICK_EVENT_TYPE event;
        int x, y;
        Cells expected;  // besides the bomb's own cell
    };
    // A bomb in the corner has three neighbours inside the field. From the same corner only one
    // arm of the X stays inside, the cells (1, 1) to (10, 10).
    Cells row5, column3, diagonal, corner{{0, 1}, {1, 0}, {1, 1}};
    for (int c = 0; c < 11; ++c)
        if (c != 3) row5.insert({c, 5});
    for (int r = 0; r < 13; ++r)
        if (r != 5) column3.insert({3, r});
    for (int k = 1; k <= 10; ++k) diagonal.insert({k, k});
    // The row has 10 cells and the column 12 besides the bomb, so the cross expects 22.
    Cells cross = row5;
    cross.insert(column3.begin(), column3.end());
    const Case cases[] = {
        {"bomb in the corner", BRICK_EVENT_TYPE::bomb, 0, 0, corner},
        {"bomb_left_right", BRICK_EVENT_TYPE::bomb_left_right, 3, 5, row5},
        {"bomb_up_down", BRICK_EVENT_TYPE::bomb_up_down, 3, 5, column3},
        {"bomb_4direction", BRICK_EVENT_TYPE::bomb_4direction, 3, 5, cross},
        {"bomb_x from the corner", BRICK_EVENT_TYPE::bomb_x, 0, 0, diagonal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With each cell filled, a pattern that is too wide shows up as surely as one that is too
        // narrow. The other bricks have 9 points, so a blast must break them outright and not just
        // take one.
        auto bricks = FullField();
        Replace(bricks, Brick(c.x, c.y, 1, c.event));
        StartRound(11, 15, bricks, {}, false);
        // Only bricks with their scene objects can take damage.
        for (int x = 0; x < 11; ++x)
            for (int y = 0; y < 13; ++y) field->SetBrick(BrickAt(x, y), x, y, false);
        // The listener's list and the recorded sounds outlive a case, so both are emptied between
        // cases. The boom is expected once for the bomb, not once for each brick it breaks.
        broken.clear();
        Hit(c.x, c.y);
        Cells expected = c.expected;
        expected.insert({c.x, c.y});
        EXPECT_EQ(BrokenCells(broken), expected);
        EXPECT_EQ(sounds.Count(SOUND_EFFECT_TYPE::boom), 1);
        field->node()->Destroy();
        sounds.effects.clear();
        Frame();
    }
}

TEST_F(FieldTest, BlastsSpareLockedBricksTriggerBuffTilesAndChain) {
    // bomb_4direction at (3, 5): a locked brick in its row survives, an add-ball tile in its
    // column is triggered; a bomb_left_right in its row chains across row 8 through a bomb.
    StartRound(11, 15,
               {Brick(3, 5, 1, BRICK_EVENT_TYPE::bomb_4direction), Brick(7, 5, 1, BRICK_EVENT_TYPE::locks),
                Brick(3, 8, 1, BRICK_EVENT_TYPE::bomb), Brick(4, 9, 1, BRICK_EVENT_TYPE::bomb_left_right),
                Brick(10, 9, 4), Brick(0, 9, 4)},
               {Buff(3, 2, BUFF_TYPE::ADD_BALL_1)});
    // The cross sets off the tile at (3, 2) and the bomb at (3, 8). That bomb reaches its
    // neighbour (4, 9), whose own blast sweeps row 9 and breaks the bricks at both ends, although
    // they have 4 points each.
    Hit(3, 5);
    EXPECT_TRUE(BrickAt(7, 5)) << "locked bricks survive blasts";
    ASSERT_EQ(touched.size(), 1u);
    EXPECT_EQ(touched[0]->type, BUFF_TYPE::ADD_BALL_1);
    EXPECT_EQ(BrokenCells(broken), (Cells{{3, 5}, {3, 8}, {4, 9}, {0, 9}, {10, 9}}));
}

TEST_F(FieldTest, MissilesFlyToUpToThreeRandomNormalBricks) {
    // Two candidates: two missiles. Lightning bricks and big bricks are never targets.
    StartRound(11, 15,
               {Brick(0, 3, 1, BRICK_EVENT_TYPE::missile), Brick(5, 5, 50), Brick(6, 6, 50),
                Brick(8, 8, 50, BRICK_EVENT_TYPE::lightning),
                Brick(1, 9, 50, BRICK_EVENT_TYPE::NONE, BRICK_SHAPE::square, 2, 2)});
    // No effect manager was passed to StartRound, so there is no flight to wait for and the
    // targets are already broken when Hit returns. They fall at 50 points, so a missile does not
    // count points.
    Hit(0, 3);
    EXPECT_EQ(BrokenCells(broken), (Cells{{0, 3}, {5, 5}, {6, 6}}));
    EXPECT_EQ(sounds.Count(SOUND_EFFECT_TYPE::dynamite), 2);
    field->node()->Destroy();
    Frame();

    // Ten candidates: three distinct bricks, the same three for the same seed.
    auto run = [&](uint64_t seed) {
        std::vector<TableGameBrick> bricks = {Brick(0, 0, 1, BRICK_EVENT_TYPE::missile)};
        // Spreads the ten targets over rows 4 to 6: i = 0, 1, 2 give rows 4, 5, 6, and i = 3
        // starts again at row 4.
        for (int i = 0; i < 10; ++i) bricks.push_back(Brick(i, 4 + (i % 3), 50));
        broken.clear();
        StartRound(11, 15, bricks);
        // Seeded after the round is built, so random draws made while building it cannot shift the
        // choice of targets.
        platform::Random::Seed(seed);
        Hit(0, 0);
        Cells cells = BrokenCells(broken);
        field->node()->Destroy();
        Frame();
        return cells;
    };
    Cells first = run(11);
    // The missile brick itself and its three targets. A target chosen twice would leave fewer
    // cells in the set.
    EXPECT_EQ(first.size(), 4u);
    EXPECT_EQ(run(11), first);
}

TEST_F(FieldTest, MissilesBreakTheirTargetsWhenTheirFlightLands) {
    auto* effects = GameEffectManager::Create();
    // Passing the effect manager makes the missile fly, so the break comes with the landing and
    // not inside Hit.
    StartRound(11, 15, {Brick(0, 3, 1, BRICK_EVENT_TYPE::missile), Brick(9, 10, 50)}, {}, true, effects);
    effects->SetMapSize();
    Hit(0, 3);
    EXPECT_TRUE(BrickAt(9, 10)) << "still flying";
    EXPECT_TRUE(effects->IsAnyEffect());
    // The target must be broken by the time the last effect has ended; a break that came after it
    // would be noticed here.
    RunUntil([&] { return !effects->IsAnyEffect(); });
    EXPECT_FALSE(BrickAt(9, 10));
    EXPECT_TRUE(WasBroken(9, 10));
}

TEST_F(FieldTest, LightningStrikesTheSameTargetsOnEveryHitUntilItBreaks) {
    // Three points allow two hits that strike and a third that breaks the brick.
    std::vector<TableGameBrick> bricks = {Brick(5, 6, 3, BRICK_EVENT_TYPE::lightning)};
    for (int i = 0; i < 8; ++i) bricks.push_back(Brick(i, 1, 10));
    StartRound(11, 15, bricks);
    auto hpOfRow1 = [] {
        std::vector<int> hp;
        for (int i = 0; i < 8; ++i) hp.push_back(RecordAt<BaseBrickData>(i, 1)->hp);
        return hp;
    };
    Hit(5, 6);
    auto afterFirst = hpOfRow1();
    EXPECT_EQ(std::count(afterFirst.begin(), afterFirst.end(), 9), 5) << "five struck";
    Hit(5, 6);
    auto afterSecond = hpOfRow1();
    // Each brick's loss must have doubled: a struck one went from 10 to 9 and then 8, so 2 equals
    // 2 * 1, and an untouched one gives 0 on both sides. Five other targets on the second hit
    // would break this.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(10 - afterSecond[i], 2 * (10 - afterFirst[i])) << i;
    Hit(5, 6);  // breaks it: no strike
    EXPECT_TRUE(WasBroken(5, 6));
    // The breaking hit must leave the row exactly as the second one did.
    EXPECT_EQ(hpOfRow1(), afterSecond);
}

TEST_F(FieldTest, AKeyUnlocksEveryLockWhenItsKeyLands) {
    StartRound(11, 15,
               {Brick(2, 2, 1, BRICK_EVENT_TYPE::key), Brick(6, 8, 3, BRICK_EVENT_TYPE::locks),
                Brick(9, 4, 3, BRICK_EVENT_TYPE::locks)});
    auto* lockA = RecordAt<GameNormalBrickData>(6, 8);
    auto* lockB = RecordAt<GameNormalBrickData>(9, 4);
    ASSERT_TRUE(lockA->isLock && lockB->isLock);
    auto* square = dynamic_cast<GameSquareBrick*>(lockA->brickItem.get());
    ASSERT_TRUE(square);
    EXPECT_TRUE(square->m_spriteEvent->node()->activeSelf()) << "lock mark";
    Hit(6, 8);
    EXPECT_EQ(lockA->hp, 3) << "locked";

    // Breaking the key only starts its flight. The lock keeps refusing damage until the flight
    // ends, and then both locks open together, not just the one being watched.
    Hit(2, 2);
    EXPECT_TRUE(square->IsUnlocking());
    Frames(10);
    Hit(6, 8);
    EXPECT_EQ(lockA->hp, 3) << "still locked while the key flies";
    RunUntil([&] { return !square->IsUnlocking(); }, 60);
    EXPECT_FALSE(lockA->isLock);
    EXPECT_FALSE(lockB->isLock);
    EXPECT_FALSE(square->m_spriteEvent->node()->activeSelf()) << "the lock mark goes";
    Hit(6, 8);
    EXPECT_EQ(lockA->hp, 2);
}

// An undo of the volley that broke the key keeps the locks shut, whether the key was still in the
// air or had landed; a key an item broke while aiming stays used.
TEST_F(FieldTest, AnUndoneVolleyKeepsTheLocksItsKeyWouldHaveOpened) {
    // The cases differ in when the key breaks, before or after the volley starts, and in how long
    // the undo waits. Only a key broken inside the volley is taken back with it.
    struct Case {
        const char* name;
        bool keyWhileAiming;
        int framesBeforeUndo;
        bool lockedAfterUndo;
    };
    for (const Case& c : {Case{"undo while the key flies", false, 10, true},
                          Case{"undo after the key landed", false, 60, true},
                          Case{"key broken by an item while aiming", true, 60, false}}) {
        SCOPED_TRACE(c.name);
        // The framework calls SetUp and TearDown once per test, so the loop calls them itself to
        // give each case a fresh world. The calls stay paired with the framework's own first SetUp
        // and last TearDown.
        TearDown();
        SetUp();
        broken.clear();
        StartRound(11, 15, {Brick(2, 3, 1, BRICK_EVENT_TYPE::key), Brick(6, 8, 3, BRICK_EVENT_TYPE::locks)});
        AdvanceTurn();  // the snapshot the undo returns to; rows are now 2 and 7
        auto* lock = RecordAt<GameNormalBrickData>(6, 7);
        ASSERT_TRUE(lock && lock->isLock);
        auto* square = dynamic_cast<GameSquareBrick*>(lock->brickItem.get());
        ASSERT_TRUE(square);
        // The key is hit either in READY before ShotBall or in SHOT after it. This order decides
        // whether the undo treats the key as part of the volley.
        Data::Ingame().m_state = c.keyWhileAiming ? GAME_STATE::READY : GAME_STATE::SHOT;
        if (c.keyWhileAiming) Hit(2, 2);
        Data::Ingame().m_state = GAME_STATE::SHOT;
        field->ShotBall();
        if (!c.keyWhileAiming) Hit(2, 2);
        ASSERT_TRUE(WasBroken(2, 2));
        Frames(c.framesBeforeUndo);

        field->RestoreStage();
        EXPECT_FALSE(square->IsUnlocking());
        // Gives a flight that the undo failed to stop enough time to land and open the lock.
        Frames(60);  // longer than a key's flight
        EXPECT_EQ(lock->isLock, c.lockedAfterUndo);
        EXPECT_EQ(square->m_spriteEvent->node()->activeSelf(), c.lockedAfterUndo) << "lock mark";
        Hit(6, 7);
        // A hit is the final proof: a lock that is shut keeps its 3 points, an open one drops to
        // 2.
        EXPECT_EQ(lock->hp, c.lockedAfterUndo ? 3 : 2);
    }
}

TEST_F(FieldTest, ALaserBrickHandsTwoToFourLaserTilesToThePlacer) {
    struct Placed {
        BUFF_TYPE type;
        int x, y;
    };
    std::vector<Placed> placed;
    StartRound(11, 15, {Brick(4, 7, 1, BRICK_EVENT_TYPE::laser)});
    // The placer only writes down what it is asked for, so no tiles are created and the requests
    // can be checked by themselves. They must all name the broken brick's own cell.
    field->SetLaserBuffPlacer([&](GameBrickManager&, BUFF_TYPE type, int32_t x, int32_t y) {
        placed.push_back({type, x, y});
    });
    Hit(4, 7);
    ASSERT_GE(placed.size(), 2u);
    ASSERT_LE(placed.size(), 4u);
    for (const Placed& p : placed) {
        // A range test on the enum values, so it depends on the laser types lying between
        // LASER_UPDOWN and LASER_X in BUFF_TYPE.
        EXPECT_GE(static_cast<int>(p.type), static_cast<int>(BUFF_TYPE::LASER_UPDOWN));
        EXPECT_LE(static_cast<int>(p.type), static_cast<int>(BUFF_TYPE::LASER_X));
        EXPECT_EQ(p.x, 4);
        EXPECT_EQ(p.y, 7);
    }
}

TEST_F(FieldTest, BigBombLeavesOnlyUnbreakableBricks) {
    StartRound(11, 15,
               {Brick(1, 1, 90), Brick(4, 4, 90, BRICK_EVENT_TYPE::locks),
                Shape(6, 2, 5, BRICK_SHAPE::unbreakable), Shape(8, 3, 90, BRICK_SHAPE::transparency)});
    // Set by hand to show that a brick in its transparent state is not spared.
    RecordAt<GameTransparentBrickData>(8, 3)->isTransparent = true;
    field->ExplosionBigBomb();
    EXPECT_EQ(BrokenCells(broken), (Cells{{1, 1}, {4, 4}, {8, 3}}));
    // The bomb reports its breaks as forced, unlike an ordinary hit, so a listener can tell them
    // apart.
    for (const auto& b : broken) EXPECT_TRUE(b.isForce);
    EXPECT_TRUE(BrickAt(6, 2));
    // An unbreakable brick is still on the field, but it is no mission, so the field counts as
    // clear.
    EXPECT_TRUE(field->IsClear());
}

TEST_F(FieldTest, LineRemovalBreaksTheLowestBreakableRowOnly) {
    StartRound(11, 15,
               {Shape(0, 1, 5, BRICK_SHAPE::unbreakable), Brick(2, 2, 90, BRICK_EVENT_TYPE::locks),
                Brick(7, 2, 90), Brick(3, 4, 9)},
               {Buff(5, 2, BUFF_TYPE::ADD_BALL_1)});
    EXPECT_TRUE(field->IsEnableRemoveLastLine());
    // Row 1 holds only an unbreakable brick and is passed over, so row 2 goes first. Its locked
    // brick breaks like the other, whatever their 90 points. The second call finds row 4, and the
    // third has nothing left to take.
    EXPECT_TRUE(field->RemoveLastLineContinue());
    EXPECT_EQ(BrokenCells(broken), (Cells{{2, 2}, {7, 2}}));
    EXPECT_TRUE(RecordAt<GameBuffData>(5, 2)) << "buff tiles stay";
    EXPECT_TRUE(field->RemoveLastLineContinue());
    EXPECT_FALSE(BrickAt(3, 4));
    EXPECT_FALSE(field->RemoveLastLineContinue()) << "only unbreakable bricks are left";
    EXPECT_FALSE(field->IsEnableRemoveLastLine());
    EXPECT_EQ(broken.size(), 3u);
    // Unlike a break by a ball, a removed line makes no explosion sound for its bricks.
    EXPECT_EQ(sounds.Count(SOUND_EFFECT_TYPE::brickExplosion), 0);
}

TEST_F(FieldTest, UndoPutsBackTheBricksAndTilesOfTheVolley) {
    StartRound(11, 15, {Brick(1, 3, 2), Brick(2, 3, 1), Brick(3, 3, 1), Brick(4, 3, 5)},
               {Buff(6, 3, BUFF_TYPE::ADD_BALL_3)});
    AdvanceTurn();  // prevHp is taken at the turn advance; rows are now 2
    field->ShotBall();
    // Together with AddRemoveBuff below, this does by hand what collecting the tile does: the
    // balls are counted and the tile moves to the list the undo reads.
    Controller::Ingame::AddBuffBall(3);
    auto addBall = std::dynamic_pointer_cast<GameBuffData>(Tile(6, 2));
    ASSERT_TRUE(addBall);
    field->AddRemoveBuff(addBall);  // collected by a ball
    // The brick has two points and this call takes both, so three bricks break in all. The one in
    // column 4 only drops from 5 to 4, which leaves it as the single mission.
    Hit(1, 2, 2);
    Hit(2, 2);
    Hit(3, 2);
    Hit(4, 2);
    ASSERT_EQ(broken.size(), 3u);
    EXPECT_EQ(Data::Ingame().m_listMissionBrick.size(), 1u);

    // A laser tile the volley added goes again.
    auto laser = std::make_shared<GameBuffData>(8, 6, BUFF_TYPE::LASER_CROSS);
    // The tile is put in the grid, given its object and listed as added by the volley. That list
    // is how the undo knows which laser tiles to remove and not keep.
    Data::Ingame().m_arrayTiles[8][6] = laser;
    field->SetBuff(laser, 8, 6);
    Data::Ingame().m_listAddtiveLaserBuff.push_back(laser);

    field->RestoreStage();
    EXPECT_FALSE(Tile(8, 6));
    EXPECT_TRUE(Data::Ingame().m_listAddtiveLaserBuff.empty());
    EXPECT_EQ(Data::Ingame().m_listMissionBrick.size(), 4u);
    // Pairs of column and expected points, the values from before the volley. Column 4 never left
    // the grid, so it shows that damage is undone as well as breaks.
    for (auto [x, hp] : {std::pair{1, 2}, {2, 1}, {3, 1}, {4, 5}}) {
        auto brick = BrickAt(x, 2);
        ASSERT_TRUE(brick) << x;
        EXPECT_EQ(brick->hp, hp);
        ASSERT_TRUE(brick->brickItem);
        EXPECT_TRUE(brick->brickItem->node()->activeInHierarchy());
        EXPECT_EQ(brick->brickItem->m_textHP->text(), std::to_string(hp));
    }
    EXPECT_EQ(Tile(6, 2), addBall);
    EXPECT_TRUE(addBall->buffItem);
    EXPECT_EQ(Data::Ingame().addBallWithBuff, 0) << "the collected balls are taken back";
    EXPECT_TRUE(Data::Ingame().m_listPrevRemoveTiles.empty());
    // The old objects of the broken bricks still go at the next advance.
    EXPECT_EQ(field->PendingDestroyCount(), 3u);
}

}  // namespace
}  // namespace fieldtest
