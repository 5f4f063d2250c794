// The brick kinds: colour stages, colliders per kind and event, transparency, open/close,
// unbreakable bricks, event marks and the bomb brick's entry flight.
#include "FieldFixture.h"
#include "field/GameBombBrick.h"
#include "field/GameBrickKinds.h"
#include "field/GameSquareBrick.h"
#include "platform/ColliderShapes.h"
#include "platform/PhysicsBody.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextRenderer.h"

namespace fieldtest {
namespace {

using platform::Vec2;

// The colour of the normal brick in a cell; MAX when there is none.
BRICK_COLOR_TYPE ColorAt(int x, int y) {
    // Tiles are indexed by column and then row with no range check, so the cell must lie inside
    // the map; a negative number would turn into a huge index. A record of another kind gives a
    // null cast and counts as no brick.
    const auto& tile = Data::Ingame().m_arrayTiles[static_cast<size_t>(x)][static_cast<size_t>(y)];
    auto* brick = tile ? tile->As<GameNormalBrickData>() : nullptr;
    return brick ? brick->color : BRICK_COLOR_TYPE::MAX;
}

// A null renderer or a missing sprite is accepted, so a wrong brick fails its comparison instead
// of crashing the test.
std::string SpritePath(const platform::SpriteRenderer* renderer) {
    return renderer && renderer->sprite() ? renderer->sprite()->path() : "";
}

TEST_F(FieldTest, ColourStepsOncePerTenthOfHitPointsLostAndOncePerTurn) {
    StartRound(11, 15, {Brick(3, 6, 15), Brick(5, 6, 15)});
    // The pointer is used on both sides of the turn: the brick moves down a row but keeps its
    // item.
    GameBrickItem* item = BrickAt(3, 6)->brickItem.get();
    EXPECT_EQ(SpritePath(item->m_spriteRenderBlock), "block/brick_1_1");
    // Reaching a threshold does not change the colour, only falling below it does: 14 stays blue
    // and 13 turns green.
    Hit(3, 6);  // 14 left, threshold 14
    EXPECT_EQ(ColorAt(3, 6), BRICK_COLOR_TYPE::blue);
    Hit(3, 6);  // 13 < 14
    EXPECT_EQ(ColorAt(3, 6), BRICK_COLOR_TYPE::green);
    EXPECT_EQ(SpritePath(item->m_spriteRenderBlock), "block/brick_2_1");
    EXPECT_EQ(SpritePath(item->m_spriteCollisionEffectFront), "block/brick_2_1");
    // The turn moves the brick from row 6 to row 5 and adds one colour step without any damage.
    AdvanceTurn();
    EXPECT_EQ(ColorAt(3, 5), BRICK_COLOR_TYPE::lightgreen);
    EXPECT_EQ(SpritePath(item->m_spriteRenderBlock), "block/brick_3_1");

    // Below several thresholds at once (15 -> 8: under 14, 12, 10 and 9): four steps after the
    // turn's one (blue -> green).
    auto other = BrickAt(5, 5);
    ASSERT_TRUE(other);
    // Writing hp alone changes nothing on screen. SetHp takes over the new value, and one call has
    // to make up for all the thresholds that were crossed.
    other->hp = 8;
    other->brickItem->SetHp();
    EXPECT_EQ(ColorAt(5, 5), BRICK_COLOR_TYPE::pink);
    EXPECT_EQ(other->brickItem->m_textHP->text(), "8");
}

TEST_F(FieldTest, SquareBrickColliderLeavesTheSawSideFree) {
    struct Case {
        BRICK_EVENT_TYPE event;
        Vec2 offset, size;
        float sawAngle;
        bool saw;
    };
    // The brick's origin is at the middle of its lower edge, and the full box is 0.64 by 0.64. A
    // saw takes 0.1 off its own side: for saw_up the box spans y 0 to 0.54, for saw_down 0.1 to
    // 0.64, and for saw_right x -0.32 to 0.22.
    const Case cases[] = {
        {BRICK_EVENT_TYPE::saw_up, {0, 0.27f}, {0.64f, 0.54f}, 180, true},
        {BRICK_EVENT_TYPE::saw_right, {-0.05f, 0.32f}, {0.54f, 0.64f}, 90, true},
        {BRICK_EVENT_TYPE::saw_down, {0, 0.37f}, {0.64f, 0.54f}, 0, true},
        {BRICK_EVENT_TYPE::saw_left, {0.05f, 0.32f}, {0.54f, 0.64f}, -90, true},
        {BRICK_EVENT_TYPE::bomb, {0, 0.32f}, {0.64f, 0.64f}, 0, false},
    };
    std::vector<TableGameBrick> bricks;
    // The column is the index of the case, so a single round holds all five and the loop below can
    // find each by its number.
    for (int i = 0; i < 5; ++i) bricks.push_back(Brick(i, 6, 5, cases[i].event));
    StartRound(11, 15, bricks);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto* square = dynamic_cast<GameSquareBrick*>(BrickAt(i, 6)->brickItem.get());
        ASSERT_TRUE(square);
        EXPECT_NEAR(square->m_colliderBlock->offset().x, cases[i].offset.x, 1e-5f);
        EXPECT_NEAR(square->m_colliderBlock->offset().y, cases[i].offset.y, 1e-5f);
        EXPECT_NEAR(square->m_colliderBlock->size().x, cases[i].size.x, 1e-5f);
        EXPECT_NEAR(square->m_colliderBlock->size().y, cases[i].size.y, 1e-5f);
        EXPECT_EQ(square->m_objSawtooth->activeSelf(), cases[i].saw);
        // The angle in the last row has no meaning, since a brick without a saw hides the whole
        // object.
        if (cases[i].saw) {
            EXPECT_FLOAT_EQ(square->m_objSawtooth->localRotationZ(), cases[i].sawAngle);
            // The tag sits on the child and not on the object that is turned.
            EXPECT_EQ(square->m_objSawtooth->GetChild(0)->tag(), "sawtooth");
        }
    }
}

TEST_F(FieldTest, EventMarksAndBombArrowsFollowTheEvent) {
    StartRound(11, 15,
               {Brick(0, 6, 5, BRICK_EVENT_TYPE::gift), Brick(1, 6, 5, BRICK_EVENT_TYPE::missile),
                Brick(2, 6, 5, BRICK_EVENT_TYPE::bomb_x), Brick(3, 6, 5, BRICK_EVENT_TYPE::bomb_up_down),
                Brick(4, 6, 5, BRICK_EVENT_TYPE::laser)});
    // The result is null for a brick that is not square, and the checks below use it without
    // testing. It is only good for the five columns filled above.
    auto square = [&](int x) { return dynamic_cast<GameSquareBrick*>(BrickAt(x, 6)->brickItem.get()); };
    EXPECT_FALSE(square(0)->m_spriteEvent->node()->activeSelf()) << "a gift shows no mark";
    EXPECT_TRUE(square(1)->m_spriteEvent->node()->activeSelf());
    EXPECT_EQ(SpritePath(square(1)->m_spriteEvent), "eventbrick/event_05");
    EXPECT_EQ(SpritePath(square(2)->m_spriteEvent), "eventbrick/event_01");
    // The X-shaped bomb uses both arrows and turns them by 45 degrees, where the vertical bomb
    // shows one arrow unturned. The angle has to be set in both cases.
    EXPECT_TRUE(square(2)->m_objArrowHorizontal->activeSelf());
    EXPECT_TRUE(square(2)->m_objArrowVertical->activeSelf());
    EXPECT_FLOAT_EQ(square(2)->m_objArrowVertical->localRotationZ(), 45);
    EXPECT_FALSE(square(3)->m_objArrowHorizontal->activeSelf());
    EXPECT_TRUE(square(3)->m_objArrowVertical->activeSelf());
    EXPECT_FLOAT_EQ(square(3)->m_objArrowVertical->localRotationZ(), 0);
    EXPECT_TRUE(square(4)->m_objEffectLaserEvent->activeSelf());
}

TEST_F(FieldTest, BigAndPolygonBricksTakeTheirShapeFromTheirRecord) {
    StartRound(11, 15,
               {Brick(1, 6, 30, BRICK_EVENT_TYPE::NONE, BRICK_SHAPE::square, 3, 2),
                Brick(6, 6, 9, BRICK_EVENT_TYPE::NONE, BRICK_SHAPE::diamond, 1, 1, BRICK_COLOR_TYPE::red,
                      BRICK_ROTATION_TYPE::ROTATION_90)});
    auto* big = dynamic_cast<GameBigBrick*>(BrickAt(1, 6)->brickItem.get());
    ASSERT_TRUE(big);
    // The sprite is 0.02 smaller than its cells and the collider 0.01 smaller. For 3 by 2 cells
    // that is 1.95 - 0.02 = 1.93 and 1.3 - 0.02 = 1.28, against 1.94 and 1.29.
    EXPECT_NEAR(big->m_spriteRenderBlock->size().x, 1.93f, 1e-5f);
    EXPECT_NEAR(big->m_spriteRenderBlock->size().y, 1.28f, 1e-5f);
    EXPECT_NEAR(big->m_boxCollider->size().x, 1.94f, 1e-5f);
    EXPECT_NEAR(big->m_boxCollider->size().y, 1.29f, 1e-5f);
    // The origin is the lower middle of the first cell, so the centre of three columns lies one
    // cell to the right, at 0.65. The height offset is half of the collider's 1.29.
    EXPECT_NEAR(big->m_boxCollider->offset().x, 0.65f, 1e-5f);
    EXPECT_NEAR(big->m_boxCollider->offset().y, 0.645f, 1e-5f);

    auto* diamond = dynamic_cast<GamePolygonBrick*>(BrickAt(6, 6)->brickItem.get());
    ASSERT_TRUE(diamond);
    // The sprite is turned by its node, whereas the collider takes points from the outline stored
    // for that rotation. Turning those points as well would apply the rotation twice.
    EXPECT_FLOAT_EQ(diamond->m_spriteRenderBlock->node()->localRotationZ(), 90);
    EXPECT_EQ(SpritePath(diamond->m_spriteRenderBlock), "block/brick_8_4");
    const auto* outline =
        Data::Brick().GetBrickShapeData(BRICK_SHAPE::diamond, BRICK_ROTATION_TYPE::ROTATION_90);
    ASSERT_TRUE(outline);
    const auto& points = diamond->m_polygonCollider->points();
    ASSERT_EQ(points.size(), outline->arrayPoints.size());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_FLOAT_EQ(points[i].x, outline->arrayPoints[i].x);
        // The outline is raised by 0.32, half the height of a 0.64 brick, because the brick's
        // origin lies on its lower edge. The label below gets the same shift.
        EXPECT_FLOAT_EQ(points[i].y, outline->arrayPoints[i].y + 0.32f);
    }
    const auto* label =
        Data::Brick().GetBrickHpPosiData(BRICK_SHAPE::diamond, BRICK_ROTATION_TYPE::ROTATION_90);
    EXPECT_FLOAT_EQ(diamond->m_textHP->node()->localPosition().y, label->posi.y + 0.32f);
}

TEST_F(FieldTest, TransparentBrickLetsBallsThroughWhileSeeThrough) {
    StartRound(11, 15, {Shape(5, 6, 3, BRICK_SHAPE::transparency)});
    auto* glass = RecordAt<GameTransparentBrickData>(5, 6);
    auto* item = dynamic_cast<GameTransparentBrick*>(glass->brickItem.get());
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->m_boxCollider->enabled());
    EXPECT_EQ(SpritePath(item->m_spriteRenderBlock), "block/Transparancy");
    // Each turn switches the brick between solid and see-through, and the collider must follow the
    // look. The record pointer stays good while the brick moves to the next row.
    AdvanceTurn();  // now transparent, at row 5
    ASSERT_TRUE(glass->isTransparent);
    EXPECT_FALSE(item->m_boxCollider->enabled());
    EXPECT_FLOAT_EQ(item->m_spriteRenderBlock->color().a, 0.25f);
    EXPECT_FLOAT_EQ(item->m_textHP->color().a, 0.25f);

    // A ball flies straight through it and it takes no damage.
    platform::Vec3 center = item->node()->TransformPoint({0, 0.32f, 0});
    platform::Node* ball = platform::Node::Create("ball");
    ball->SetLayer(GameLayers::ball);
    ball->SetPosition({center.x, center.y - 1.f, 0});
    auto* body = ball->AddBehaviour<platform::PhysicsBody>();
    ball->AddBehaviour<platform::CircleCollider>(0.11f);
    // The ball starts one unit below the centre and must end more than half a unit above it. At 8
    // units a second those 1.5 units take under 0.19 s if nothing stops it.
    body->SetVelocity({0, 8});
    Frames(20);
    EXPECT_GT(ball->position().y, center.y + 0.5f);
    EXPECT_EQ(glass->hp, 3);
    // The ball is taken away before the next turn makes the brick solid again.
    ball->Destroy();

    AdvanceTurn();
    EXPECT_TRUE(item->m_boxCollider->enabled());
    EXPECT_FLOAT_EQ(item->m_spriteRenderBlock->color().a, 1.f);
}

TEST_F(FieldTest, OpenCloseAndUnbreakableBricks) {
    StartRound(11, 15,
               {Shape(2, 6, 3, BRICK_SHAPE::open_and_close), Shape(6, 6, 3, BRICK_SHAPE::unbreakable)});
    auto* shutter = dynamic_cast<GameOpenCloseBrick*>(BrickAt(2, 6)->brickItem.get());
    ASSERT_TRUE(shutter);
    EXPECT_TRUE(shutter->m_objOpen->activeSelf());
    EXPECT_EQ(SpritePath(shutter->m_spriteRenderBlock), "block/brick_1_1");
    // The brick starts open, and this turn closes it while it moves to row 5. A hit then leaves
    // its hit points at 3.
    AdvanceTurn();
    EXPECT_FALSE(shutter->m_objOpen->activeSelf());
    EXPECT_TRUE(shutter->m_objClose->activeSelf());
    Hit(2, 5);
    EXPECT_EQ(HpAt(2, 5), 3) << "closed";
    // Two bricks are still standing, but neither can be damaged now, so the field reports none.
    // The answer changes back as soon as the shutter opens.
    EXPECT_FALSE(field->IsAnyBrickInMap()) << "a closed and an unbreakable brick: no item target";
    AdvanceTurn();
    EXPECT_TRUE(field->IsAnyBrickInMap());
    Hit(2, 4);
    EXPECT_EQ(HpAt(2, 4), 2) << "open again";

    // Two turns have brought the shutter from row 6 to row 4, while the unbreakable brick is still
    // in row 6: it does not move down with the others.
    auto steel = BrickAt(6, 6);
    EXPECT_EQ(SpritePath(steel->brickItem->m_spriteRenderBlock), "block/Unbreakable");
    // This kind has no hit-point label at all, so code that updates the text has to expect null.
    EXPECT_FALSE(steel->brickItem->m_textHP);
    // Neither ten hits nor a bomb may lower the hit points or remove the brick.
    Hit(6, 6, 10);
    field->BombBrick(6, 6, true);
    EXPECT_EQ(steel->hp, 3);
    EXPECT_TRUE(BrickAt(6, 6));
}

TEST_F(FieldTest, BombBrickStaysHiddenUntilItsEntryFlightEnds) {
    StartRound(11, 15, {Brick(4, 8, 20, BRICK_EVENT_TYPE::NONE, BRICK_SHAPE::bomb, 2, 2), Brick(0, 2, 3)});
    auto* bomb = dynamic_cast<GameBombBrick*>(BrickAt(4, 8)->brickItem.get());
    ASSERT_TRUE(bomb);
    // The record and its item exist from the start of the round, but the visible part stays off
    // until the flight shows it.
    EXPECT_FALSE(bomb->m_transRoot->activeSelf());
    EXPECT_EQ(SpritePath(bomb->m_spriteRenderBlock), "block/Dynamite");

    int completions = 0;
    // The routine runs up to its first wait inside StartRoutine, so the bomb is already visible
    // and enlarged before any frame has passed.
    platform::RoutineHandle flight = field->StartRoutine(field->ShowBombBrickEffect([&] { ++completions; }));
    EXPECT_TRUE(bomb->m_transRoot->activeSelf());
    EXPECT_GT(bomb->m_transRootFirstEffect->localScale().x, 2.f);
    RunUntil([&] { return !flight.IsRunning(); }, 120);
    EXPECT_EQ(completions, 1);
    // The flight has to end exactly at rest, with no offset and a scale of 1, because the bomb
    // stays in its cell from here on.
    platform::Vec3 p = bomb->m_transRootFirstEffect->localPosition();
    EXPECT_NEAR(p.x, 0, 1e-4f);
    EXPECT_NEAR(p.y, 0, 1e-4f);
    EXPECT_NEAR(bomb->m_transRootFirstEffect->localScale().x, 1, 1e-4f);
    EXPECT_EQ(bomb->m_textHP->text(), "20");

    // Without a bomb the routine ends at once and does not complete.
    field->node()->Destroy();
    Frame();
    StartRound(11, 15, {Brick(0, 2, 3)});
    // The counter still holds the 1 from the first flight.
    completions = 0;
    flight = field->StartRoutine(field->ShowBombBrickEffect([&] { ++completions; }));
    // With no bomb the routine is finished before StartRoutine returns. A caller that waits only
    // for the completion would wait forever, so it has to look at the handle too.
    EXPECT_FALSE(flight.IsRunning());
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace fieldtest
