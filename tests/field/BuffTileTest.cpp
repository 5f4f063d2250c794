// Buff tiles on the field: the look of every type, the pointers following the shared angles,
// recycled objects, the cells each laser hits, the laser tiles leaving at the turn's end, and
// where the laser brick event puts its tiles.
#include <set>
#include <utility>

#include "FieldFixture.h"
#include "effects/EffectLaser.h"
#include "effects/GameEffectManager.h"
#include "field/BuffLaserPlacement.h"
#include "field/GameBuffItem.h"
#include "platform/SpriteRenderer.h"

namespace fieldtest {
namespace {

using Cell = std::pair<int, int>;
using Cells = std::set<Cell>;

// An absent renderer and an absent sprite both give an empty path, so a comparison fails with
// readable text instead of a crash.
std::string SpritePath(const platform::SpriteRenderer* renderer) {
    return renderer && renderer->sprite() ? renderer->sprite()->path() : "";
}

// "buffbrick/buff_NN", NN the type's number + 1.
std::string TilePicture(BUFF_TYPE type) {
    // The number is padded to two digits: type 0 gives buff_01, type 8 gives buff_09 and type 9
    // gives buff_10.
    const int n = static_cast<int>(type) + 1;
    return std::string("buffbrick/buff_") + (n < 10 ? "0" : "") + std::to_string(n);
}

// Looks at the whole chain of parents, so a part that is switched on inside a hidden group counts
// as hidden.
bool Shown(const platform::Node* part) {
    return part && part->activeInHierarchy();
}

// Null for an empty cell, for a brick and for a buff record that has no object yet.
GameBuffItem* ItemAt(int x, int y) {
    const auto& tile = Data::Ingame().m_arrayTiles[static_cast<size_t>(x)][static_cast<size_t>(y)];
    auto* buff = tile ? tile->As<GameBuffData>() : nullptr;
    return buff ? buff->buffItem.get() : nullptr;
}

// Which parts of a tile object are shown, by name.
std::set<std::string> ShownParts(const GameBuffItem& item) {
    // The result is a set that tests compare as a whole, so a part left on by mistake fails just
    // like one that is not shown.
    std::set<std::string> shown;
    auto add = [&](const char* name, const platform::Node* part) {
        if (Shown(part)) shown.insert(name);
    };
    add("tile", item.m_spriteRenerBuff->node());
    add("ring", item.m_objAddBallRotation);
    add("splash", item.m_objSplash);
    add("cannon", item.m_transCannon);
    add("aim90", item.m_transAim90);
    add("bar", item.m_objBar);
    add("tornado", item.m_transTornadoEffect);
    add("laser", item.m_objLaser);
    add("gate", item.m_objGate);
    add("skill", item.m_objSkillBall);
    return shown;
}

// Places one tile of every listed type on a single field and compares shown parts, tag and
// picture. For line lasers it also checks the beam and the two bars of the tile.
TEST_F(FieldTest, EveryTileTypeShowsItsOwnPartsAndTag) {
    using S = std::set<std::string>;
    struct Case {
        BUFF_TYPE type;
        S parts;
        const char* tag;
    };
    const Case cases[] = {
        {BUFF_TYPE::ADD_BALL_1, S{"tile", "ring"}, "Untagged"},
        {BUFF_TYPE::ADD_BALL_2, S{"tile", "ring"}, "Untagged"},
        {BUFF_TYPE::ADD_BALL_3, S{"tile", "ring"}, "Untagged"},
        {BUFF_TYPE::ADD_BALL_4, S{"tile", "ring"}, "Untagged"},
        {BUFF_TYPE::ADD_BALL_5, S{"tile", "ring"}, "Untagged"},
        {BUFF_TYPE::LASER_UPDOWN, S{"laser"}, "Untagged"},
        {BUFF_TYPE::LASER_LEFTRIGHT, S{"laser"}, "Untagged"},
        {BUFF_TYPE::LASER_CROSS, S{"laser"}, "Untagged"},
        {BUFF_TYPE::LASER_X, S{"laser"}, "Untagged"},
        {BUFF_TYPE::RANDOM_90, S{"tile", "aim90"}, "RANDOM_90"},
        {BUFF_TYPE::RANDOM_360, S{"cannon"}, "RANDOM_360"},
        {BUFF_TYPE::LASER_CIRCLE, S{"tornado"}, "Untagged"},
        {BUFF_TYPE::MOVING_BAR, S{"tile"}, "Untagged"},
        {BUFF_TYPE::SPLASH_ENERGY, S{"splash"}, "Untagged"},
        {BUFF_TYPE::GATE_01_ENTER, S{"tile", "gate"}, "Untagged"},
        {BUFF_TYPE::GATE_01_EXIT, S{"tile", "gate"}, "Untagged"},
        {BUFF_TYPE::GATE_02_ENTER, S{"tile", "gate"}, "Untagged"},
        {BUFF_TYPE::GATE_02_EXIT, S{"tile", "gate"}, "Untagged"},
        {BUFF_TYPE::GATE_03_ENTER, S{"tile", "gate"}, "Untagged"},
        {BUFF_TYPE::GATE_03_EXIT, S{"tile", "gate"}, "Untagged"},
        {BUFF_TYPE::MOVE_LEFT_UP, S{"tile"}, "MOVE_LEFT_UP"},
        {BUFF_TYPE::MOVE_RIGHT_UP, S{"tile"}, "MOVE_RIGHT_UP"},
        {BUFF_TYPE::MOVE_RIGHT_DOWN, S{"tile"}, "MOVE_RIGHT_DOWN"},
        {BUFF_TYPE::MOVE_LEFT_DOWN, S{"tile"}, "MOVE_LEFT_DOWN"},
        {BUFF_TYPE::SPLASH_BALL, S{"tile", "skill"}, "Untagged"},
    };
    std::vector<TableGameBuff> buffs;
    // Fills rows of 11 from row 2 upwards; the lookup below uses the same formula. Case 13 lands
    // in column 13 % 11 = 2 and row 2 + 13 / 11 = 3.
    for (size_t i = 0; i < std::size(cases); ++i)
        buffs.push_back(Buff(static_cast<int>(i % 11), 2 + static_cast<int>(i / 11), cases[i].type));
    StartRound(11, 15, {}, buffs);

    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(EnumText::Name(c.type)));
        GameBuffItem* item = ItemAt(static_cast<int>(i % 11), 2 + static_cast<int>(i / 11));
        ASSERT_TRUE(item);
        EXPECT_EQ(ShownParts(*item), c.parts);
        EXPECT_EQ(item->node()->tag(), c.tag);
        // The picture is checked for all types, also for those whose tile sprite is hidden, such
        // as the lasers.
        EXPECT_EQ(SpritePath(item->m_spriteRenerBuff), TilePicture(c.type));
        const bool lineLaser = GameBuffItem::IsLineLaser(c.type);
        // Has to stop the test on failure, because the lines below dereference the beam.
        ASSERT_EQ(item->effectLaser() != nullptr, lineLaser) << "only line lasers carry a beam";
        if (lineLaser) {
            EXPECT_EQ(item->effectLaser()->m_type, c.type);
            EXPECT_FALSE(item->effectLaser()->IsShowing()) << "the beam shows only when a ball passes";
            // The X is drawn with the same two bars as the cross, turned by a further 45 degrees:
            // 0 and 90 become 45 and 135.
            const bool x = c.type == BUFF_TYPE::LASER_X;
            EXPECT_EQ(Shown(item->m_objLaserVertical), c.type != BUFF_TYPE::LASER_LEFTRIGHT);
            EXPECT_EQ(Shown(item->m_objLaserHorizontal), c.type != BUFF_TYPE::LASER_UPDOWN);
            // Both rotations are checked even when one bar is hidden: LASER_UPDOWN still expects
            // its unseen horizontal bar at 90.
            EXPECT_FLOAT_EQ(item->m_objLaserVertical->localRotationZ(), x ? 45.f : 0.f);
            EXPECT_FLOAT_EQ(item->m_objLaserHorizontal->localRotationZ(), x ? 135.f : 90.f);
        }
        if (Shown(item->m_objGate))
            EXPECT_EQ(SpritePath(item->m_spriteRendererGate), SpritePath(item->m_spriteRenerBuff));
    }
}

TEST_F(FieldTest, RandomTilePointersFollowTheSharedAnglesEveryFrame) {
    StartRound(11, 15, {}, {Buff(2, 6, BUFF_TYPE::RANDOM_90), Buff(8, 6, BUFF_TYPE::RANDOM_360)});
    GameBuffItem* aim90 = ItemAt(2, 6);
    GameBuffItem* cannon = ItemAt(8, 6);
    // Two rounds of values show that the pointers keep following and are not set just once. The
    // -725 lies beyond two full turns and has to come back as it is, not wrapped into one turn.
    for (auto [a90, a360] : {std::pair{30.f, -100.f}, {-44.f, -725.f}}) {
        Data::Ingame().random90 = a90;
        Data::Ingame().random360 = a360;
        Frame();
        EXPECT_FLOAT_EQ(aim90->m_transAim90->localRotationZ(), a90);
        EXPECT_FLOAT_EQ(cannon->m_transCannon->localRotationZ(), a360);
    }
}

// Takes one object through two lives, first as a cross laser and then as a RANDOM_360 tile, and
// checks that no beam, part, tag or colour of the first remains.
TEST_F(FieldTest, ARecycledTileObjectShowsOnlyItsNewType) {
    StartRound(11, 15, {}, {Buff(3, 6, BUFF_TYPE::LASER_CROSS), Buff(5, 6, BUFF_TYPE::RANDOM_90)});
    auto laser = std::dynamic_pointer_cast<GameBuffData>(Tile(3, 6));
    GameBuffItem* item = laser->buffItem.get();
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    platform::Ref<EffectLaser> beam(item->effectLaser());
    ASSERT_TRUE(beam);

    // Collected at once: the object goes back to the field's queue, its beam with it.
    field->AddRemoveBuff(laser);
    Frame();
    EXPECT_FALSE(beam) << "the beam is destroyed with the deactivation";
    EXPECT_FALSE(item->node()->activeInHierarchy());

    // The next tile placed takes the same object and shows only its own parts.
    auto random = std::make_shared<GameBuffData>(7, 8, BUFF_TYPE::RANDOM_360);
    // The record is put into the grid by hand and SetBuff then gives it an object, taken from the
    // field's queue.
    Data::Ingame().m_arrayTiles[7][8] = random;
    field->SetBuff(random, 7, 8);
    ASSERT_EQ(random->buffItem.get(), item);
    EXPECT_EQ(ShownParts(*item), (std::set<std::string>{"cannon"}));
    EXPECT_FALSE(item->effectLaser());
    EXPECT_EQ(item->node()->tag(), "RANDOM_360");
    // The reused object must also follow the shared angle of its new type, not merely show the
    // right part.
    Data::Ingame().random360 = -45;
    Frame();
    EXPECT_FLOAT_EQ(item->m_transCannon->localRotationZ(), -45.f);
    // Goes over all sprites, including those of hidden parts, because a tint left there would
    // appear the next time the object is reused.
    for (const platform::SpriteRenderer* sprite : item->m_arrayAllSpriteRenderer)
        EXPECT_EQ(sprite->color(), platform::Color::White());
}

// Covers the field with bricks, fires each type once through ApplyBuff without a ball, and
// compares the damaged cells with a set worked out by plain geometry.
TEST_F(FieldTest, EachLaserHitsItsLinesOnceAndNothingElse) {
    const int tx = 4, ty = 6;
    // The tile's own cell is left out of each shape, since the tile stands there and not a brick.
    auto column = [&] {
        Cells c;
        for (int y = 0; y < 13; ++y)
            if (y != ty) c.insert({tx, y});
        return c;
    };
    auto row = [&] {
        Cells c;
        for (int x = 0; x < 11; ++x)
            if (x != tx) c.insert({x, ty});
        return c;
    };
    auto diagonals = [&] {
        Cells c;
        // Eleven steps are more than the field is wide, so every diagonal runs to the edge and the
        // bounds check cuts off the rest: down-left from (4, 6), step 4 gives (0, 2) and step 5
        // would give (-1, 1).
        for (int k = 1; k <= 11; ++k)
            for (auto [dx, dy] : {std::pair{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
                const int x = tx + dx * k, y = ty + dy * k;
                if (x >= 0 && x < 11 && y >= 0 && y < 13) c.insert({x, y});
            }
        return c;
    };
    auto cross = [&] {
        Cells c = column();
        for (const Cell& cell : row()) c.insert(cell);
        return c;
    };
    struct Case {
        BUFF_TYPE type;
        Cells hit;
    };
    // Pure shapes, without regard to the second tile standing in each line; its cells are taken
    // out further down. The last two types are no lasers and must not damage any brick.
    const Case cases[] = {
        {BUFF_TYPE::LASER_UPDOWN, column()},
        {BUFF_TYPE::LASER_LEFTRIGHT, row()},
        {BUFF_TYPE::LASER_CROSS, cross()},
        {BUFF_TYPE::LASER_X, diagonals()},
        {BUFF_TYPE::LASER_CIRCLE, Cells{{3, 5}, {3, 6}, {3, 7}, {4, 5}, {4, 7}, {5, 5}, {5, 6}, {5, 7}}},
        {BUFF_TYPE::RANDOM_90, {}},
        {BUFF_TYPE::ADD_BALL_1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumText::Name(c.type)));
        // Every other cell holds a brick of 9; a second tile stands in one cell of each line and
        // is left alone.
        std::vector<TableGameBrick> bricks;
        // Three cells stay free of bricks: the tile under test, (4, 10) in its column and (8, 6)
        // in its row.
        for (int x = 0; x < 11; ++x)
            for (int y = 0; y < 13; ++y)
                if (Cell{x, y} != Cell{tx, ty} && Cell{x, y} != Cell{tx, 10} && Cell{x, y} != Cell{8, ty})
                    bricks.push_back(Brick(x, y, 9));
        broken.clear();
        StartRound(
            11, 13, bricks,
            {Buff(tx, ty, c.type), Buff(tx, 10, BUFF_TYPE::ADD_BALL_1), Buff(8, ty, BUFF_TYPE::ADD_BALL_2)});
        field->ApplyBuff(c.type, tx, ty);
        Cells hit;
        for (int x = 0; x < 11; ++x)
            for (int y = 0; y < 13; ++y) {
                const int hp = HpAt(x, y);
                // Cells without a brick are skipped. An hp other than 9 marks the cell as hit, and
                // exactly 8 is demanded, so a cell struck twice, reading 7, would fail.
                if (hp >= 0 && hp != 9) {
                    EXPECT_EQ(hp, 8) << "one hit per cell at (" << x << ", " << y << ")";
                    hit.insert({x, y});
                }
            }
        Cells expected;
        // The cells of the two other tiles hold no brick, so they cannot appear in `hit`. For the
        // cross both are removed, for LASER_UPDOWN just (4, 10).
        for (const Cell& cell : c.hit)
            if (cell != Cell{tx, 10} && cell != Cell{8, ty}) expected.insert(cell);
        EXPECT_EQ(hit, expected);
        EXPECT_TRUE(touched.empty()) << "tiles on the way are not triggered";
        // The next case fills a new field, so this one is destroyed and given a frame to go.
        field->node()->Destroy();
        Frame();
    }
}

TEST_F(FieldTest, ACrossLaserHitsABigBrickOnceForEveryCellOfItsLines) {
    // A 2 x 2 brick covering columns 7 and 8 of the tile's row, and a brick in its column.
    StartRound(11, 15, {Brick(7, 6, 50, BRICK_EVENT_TYPE::NONE, BRICK_SHAPE::square, 2, 2), Brick(3, 11, 50)},
               {Buff(3, 6, BUFF_TYPE::LASER_CROSS)});
    // Row 6 crosses two cells of the big brick, (7, 6) and (8, 6), so it loses 2 of its 50. The
    // brick at (3, 11) meets the beam in one cell and drops to 49.
    field->ApplyBuff(BUFF_TYPE::LASER_CROSS, 3, 6);
    EXPECT_EQ(HpAt(7, 6), 48);
    EXPECT_EQ(HpAt(3, 11), 49);
}

TEST_F(FieldTest, ALaserTileFiresForEveryBallAndLeavesAtTheTurnsEnd) {
    StartRound(11, 15, {Brick(0, 7, 10), Brick(10, 7, 10), Brick(4, 9, 10)},
               {Buff(4, 7, BUFF_TYPE::LASER_LEFTRIGHT)});
    auto laser = std::dynamic_pointer_cast<GameBuffData>(Tile(4, 7));
    GameBuffItem* item = laser->buffItem.get();
    // Three balls pass: the round fires it three times and marks it touched.
    for (int i = 0; i < 3; ++i) field->ApplyBuff(BUFF_TYPE::LASER_LEFTRIGHT, 4, 7);
    // Stands in for the round, which marks a touched tile; SetNextRound then takes this tile off
    // the field instead of moving it down.
    laser->isCollision = true;
    EXPECT_EQ(HpAt(0, 7), 7);
    EXPECT_EQ(HpAt(10, 7), 7);
    EXPECT_EQ(HpAt(4, 9), 10);
    ASSERT_EQ(Tile(4, 7), laser) << "still there during the volley";

    field->SetNextRound();
    // A few frames only: the fade must have begun but not ended when IsHiding is read. The wait
    // below then lets the advance finish.
    Frames(3);
    EXPECT_TRUE(item->IsHiding()) << "fading out";
    RunUntil([&] { return !field->IsAdvancing(); });
    EXPECT_FALSE(RecordAt<GameBuffData>(4, 6)) << "gone, not moved down";
    EXPECT_FALSE(item->node()->activeInHierarchy()) << "back in the field's queue";
}

TEST_F(FieldTest, ALineLasersBeamFollowsItsTileDown) {
    StartRound(11, 15, {}, {Buff(3, 6, BUFF_TYPE::LASER_UPDOWN)});
    EffectLaser* beam = ItemAt(3, 6)->effectLaser();
    ASSERT_TRUE(beam);
    // The downward length at row 6, taken as the reference: one row further down, the beam has one
    // cell, 0.65, less to go to the bottom.
    const float before = EffectLaser::GetLengths(BUFF_TYPE::LASER_UPDOWN, 3, 6, 11, 13).down;
    AdvanceTurn();
    // The same beam object has to come along with the tile; a newly created one would not be
    // equal.
    ASSERT_EQ(ItemAt(3, 5)->effectLaser(), beam);
    EXPECT_EQ(beam->m_y, 5);
    EXPECT_FLOAT_EQ(beam->m_spriteLineBottom->size().y, before - 0.65f);
}

// --- the laser brick event's tiles -----------------------------------------------------------

TEST_F(FieldTest, TheLaserEventPlacesEachTileWhereItHitsSomeBrick) {
    // One brick at (2, 8): the laser tiles can only hit it from its column, its row or its
    // diagonals; a cross laser would need both and falls back to any free cell of rows 3 and up.
    StartRound(11, 15, {Brick(2, 8, 30)});
    struct Case {
        BUFF_TYPE type;
        // Tells whether a tile of this type at (x, y) may be chosen. For LASER_X, (4, 10) is
        // allowed, because it lies two columns and two rows from the brick at (2, 8).
        std::function<bool(int x, int y)> allowed;
    };
    const Case cases[] = {
        {BUFF_TYPE::LASER_UPDOWN, [](int x, int) { return x == 2; }},
        {BUFF_TYPE::LASER_LEFTRIGHT, [](int, int y) { return y == 8; }},
        {BUFF_TYPE::LASER_X, [](int x, int y) { return std::abs(x - 2) == std::abs(y - 8); }},
        {BUFF_TYPE::LASER_CROSS, [](int, int) { return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumText::Name(c.type)));
        std::set<Cell> seen;
        // The cell is drawn at random, so 30 fixed seeds give a spread of choices that is the same
        // on every run.
        for (uint64_t seed = 1; seed <= 30; ++seed) {
            platform::Random::Seed(seed);
            // Emptied for each seed, so that the list holds exactly the one tile of this call.
            Data::Ingame().m_listAddtiveLaserBuff.clear();
            field->CheckAndCreateLaserBuff(c.type, 2, 8);
            ASSERT_EQ(Data::Ingame().m_listAddtiveLaserBuff.size(), 1u);
            auto tile = Data::Ingame().m_listAddtiveLaserBuff.front();
            EXPECT_EQ(tile->type, c.type);
            EXPECT_EQ(Tile(tile->posiX, tile->posiY), tile) << "in its cell at once";
            EXPECT_GE(tile->posiY, 3);
            EXPECT_TRUE(c.allowed(tile->posiX, tile->posiY)) << tile->posiX << ", " << tile->posiY;
            ASSERT_TRUE(tile->buffItem) << "no flight without an effect manager: shown at once";
            seen.insert({tile->posiX, tile->posiY});
            // Frees the cell again, so that every seed chooses from the same field with its single
            // brick.
            field->AddRemoveBuff(tile);
        }
        EXPECT_GT(seen.size(), 3u) << "a uniform choice among the allowed cells";
    }
}

TEST_F(FieldTest, TheLaserEventSkipsItsTileWhenRowsThreeAndUpAreFull) {
    std::vector<TableGameBrick> bricks;
    // Fills rows 3 to 12 of a field 13 rows high. Rows 0 to 2 stay free, yet the event must not
    // fall back to them: no tile is listed and none appears there.
    for (int x = 0; x < 11; ++x)
        for (int y = 3; y < 13; ++y) bricks.push_back(Brick(x, y, 5));
    StartRound(11, 13, bricks);
    field->CheckAndCreateLaserBuff(BUFF_TYPE::LASER_CROSS, 4, 5);
    EXPECT_TRUE(Data::Ingame().m_listAddtiveLaserBuff.empty());
    for (int x = 0; x < 11; ++x)
        for (int y = 0; y < 3; ++y) EXPECT_FALSE(Tile(x, y)) << x << ", " << y;
}

TEST_F(FieldTest, LaserTilesFlyInAndAnUndoDuringTheirFlightTakesThemAway) {
    // With an effect manager handed to the round, new laser tiles fly to their cells and get their
    // objects on landing, unlike in the tests above.
    auto* effects = GameEffectManager::Create();
    StartRound(11, 15,
               {Brick(4, 7, 1, BRICK_EVENT_TYPE::laser), Brick(6, 9, 1, BRICK_EVENT_TYPE::laser),
                Brick(9, 10, 40), Brick(1, 4, 40)},
               {}, true, effects);
    effects->SetMapSize();
    auto& lasers = Data::Ingame().m_listAddtiveLaserBuff;
    field->ShotBall();
    // The brick has one hit point, so this hit breaks it and sets off the laser event, which adds
    // between two and four tiles.
    Hit(4, 7);
    ASSERT_GE(lasers.size(), 2u);
    ASSERT_LE(lasers.size(), 4u);
    // A copy, because `lasers` refers to the live list, which the undo empties; the records are
    // still needed for the checks afterwards.
    const auto placed = lasers;
    for (const auto& tile : placed) {
        // The cell is taken as soon as the target is chosen, although there is nothing to see in
        // it yet, so no other tile can be put there during the flight.
        EXPECT_EQ(Tile(tile->posiX, tile->posiY), tile);
        EXPECT_FALSE(tile->buffItem) << "shown when its flight lands";
    }
    EXPECT_EQ(effects->CountAddLaser(), placed.size());

    // Undone mid-flight: the flights are cancelled and the cells emptied.
    field->RestoreStage();
    // Both sides have to be undone: the field empties the cells and the list, and the effect
    // manager drops the flights, which could otherwise still deliver an object to a removed tile.
    effects->RestoreStage();
    for (const auto& tile : placed) EXPECT_FALSE(Tile(tile->posiX, tile->posiY));
    EXPECT_TRUE(lasers.empty());
    // Leaves enough time for a flight that was not cancelled to land and give itself away through
    // its buffItem.
    Frames(60);
    for (const auto& tile : placed) EXPECT_FALSE(tile->buffItem) << "no flight lands after the undo";

    // Left to land: every tile gets its object where it flew to.
    field->ShotBall();
    Hit(6, 9);
    const auto second = lasers;
    // Without this an empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE(second.empty());
    // Waits for all effects to end, since the tiles need not land in the same frame.
    RunUntil([&] { return !effects->IsAnyEffect(); });
    for (const auto& tile : second) {
        ASSERT_TRUE(tile->buffItem);
        EXPECT_TRUE(tile->buffItem->node()->activeInHierarchy());
        ASSERT_TRUE(tile->buffItem->effectLaser());
        // The beam must be the one for the tile's own type, as the event may place different laser
        // types.
        EXPECT_EQ(tile->buffItem->effectLaser()->m_type, tile->type);
    }
}

}  // namespace
}  // namespace fieldtest
