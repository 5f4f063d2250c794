// Items and start items on small fields: what each in-round item does to the bricks, the answers
// to "can it be used", and the tiles, missile marks and icon flights of the start items.
#include <set>
#include <string>

#include "FieldFixture.h"
#include "effects/EffectLaser.h"
#include "effects/GameEffectManager.h"
#include "field/BrickAnimation.h"
#include "field/GameBuffItem.h"
#include "field/GameGuardBrick.h"
#include "field/GameSquareBrick.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextRenderer.h"

namespace fieldtest {
namespace {

using platform::Node;
using platform::Vec3;

// Shared set-up for the item tests: Start builds a round with its own effect manager, and the
// helpers read back what an item left on the field or under the effect root.
class ItemFieldTest : public FieldTest {
protected:
    // The effect manager has to exist before StartRound, which takes it as an argument, and
    // SetMapSize follows once the round is built. A second call replaces the effects pointer, so
    // tests that restart destroy the old field first.
    void Start(std::vector<TableGameBrick> bricks, std::vector<TableGameBuff> buffs = {}) {
        effects = GameEffectManager::Create();
        StartRound(11, 15, std::move(bricks), std::move(buffs), true, effects);
        effects->SetMapSize();
    }
    // The effects made under the effect root from one template, in the order they were made.
    std::vector<Node*> Effects(const std::string& name) const {
        std::vector<Node*> found;
        Node* root = effects->root();
        // A destroyed node can still be listed as a child, so it is filtered out; without that,
        // waiting for the list to become empty could see icons that are already gone.
        for (int i = 0; i < root->childCount(); ++i)
            if (Node* n = root->GetChild(i); n->name() == name && !n->IsDestroyed()) found.push_back(n);
        return found;
    }
    // Collected in a multiset because two bricks can lose the same amount, and the order in which
    // the item visits them is left open.
    std::multiset<std::string> ReduceHpTexts() const {
        std::multiset<std::string> texts;
        for (Node* n : Effects("EffectReduceHp"))
            if (auto* text = n->GetBehaviourInChildren<platform::TextRenderer>(true))
                texts.insert(text->text());
        return texts;
    }
    std::vector<std::shared_ptr<GameBuffData>> TilesOf(BUFF_TYPE type) const {
        std::vector<std::shared_ptr<GameBuffData>> tiles;
        // Goes column by column, bottom row first, over rows 0 to 12. A cell that is empty or
        // holds a brick record fails the cast and is skipped.
        for (int x = 0; x < 11; ++x)
            for (int y = 0; y < 13; ++y)
                if (auto buff = std::dynamic_pointer_cast<GameBuffData>(Tile(x, y));
                    buff && buff->type == type)
                    tiles.push_back(buff);
        return tiles;
    }

    // Belongs to the latest Start; effects from an earlier round are not reachable through it.
    GameEffectManager* effects = nullptr;
};

TEST_F(ItemFieldTest, ReduceHpHalvesStrongBricksBreaksWeakOnesAndSparesProtectedOnes) {
    // Hit points sit around the limit of five and cover odd and even values. The loss is half
    // rounded down: 7 loses 3 and keeps 4, 9 loses 4 and keeps 5.
    Start({Brick(0, 2, 5), Brick(1, 2, 6), Brick(2, 2, 7), Brick(3, 2, 100),
           Brick(4, 2, 40, BRICK_EVENT_TYPE::locks), Shape(5, 2, 40, BRICK_SHAPE::transparency),
           Shape(6, 2, 40, BRICK_SHAPE::unbreakable),
           Brick(7, 4, 9, BRICK_EVENT_TYPE::NONE, BRICK_SHAPE::square, 2, 2)});
    // The see-through state is set by hand, so the brick is certain to be in it when the item is
    // applied.
    RecordAt<GameTransparentBrickData>(5, 2)->isTransparent = true;
    field->ApplyItem(ITEM_TYPE::REDUCE_HP, {});

    EXPECT_EQ(sounds.Count(SOUND_EFFECT_TYPE::removeHp), 1);
    EXPECT_FALSE(BrickAt(0, 2)) << "five or fewer: broken";
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_FALSE(broken[0].isForce) << "an ordinary break, with its score and effects";
    EXPECT_EQ(sounds.Count(SOUND_EFFECT_TYPE::brickExplosion), 0) << "without the break sound";
    EXPECT_EQ(HpAt(1, 2), 3);
    EXPECT_EQ(HpAt(2, 2), 4);
    EXPECT_EQ(HpAt(3, 2), 50);
    EXPECT_EQ(HpAt(7, 4), 5) << "a big brick once, in its origin cell";
    EXPECT_EQ(BrickAt(3, 2)->brickItem->m_textHP->text(), "50");
    EXPECT_TRUE(BrickAt(3, 2)->brickItem->m_animReduceHpEffect->node()->activeSelf()) << "the strike plays";
    for (int x : {4, 5, 6}) EXPECT_EQ(HpAt(x, 2), 40) << "locked, see-through and unbreakable are spared";
    // Four numbers for the four halved bricks (6, 7, 100 and 9). The broken brick shows none, and
    // the 2 by 2 brick adds a single "-4" although it covers four cells.
    EXPECT_EQ(ReduceHpTexts(), (std::multiset<std::string>{"-3", "-3", "-50", "-4"}));
}

TEST_F(ItemFieldTest, AnUndoAfterReduceHpKeepsWhatTheItemTook) {
    // The item is used while aiming; the volley fired after it is undone.
    Start({Brick(1, 2, 100), Brick(2, 2, 4), Brick(3, 2, 9)});
    field->ApplyItem(ITEM_TYPE::REDUCE_HP, {});
    // ShotBall comes after the item, so the state that RestoreStage returns to already holds the
    // halved values: 50 rather than 100, and 5 rather than 9.
    field->ShotBall();
    Hit(1, 2, 3);
    Hit(3, 2);
    ASSERT_EQ(HpAt(1, 2), 47);
    field->RestoreStage();
    EXPECT_EQ(HpAt(1, 2), 50) << "back to the moment the volley was fired";
    EXPECT_EQ(HpAt(3, 2), 5);
    EXPECT_EQ(BrickAt(1, 2)->brickItem->m_textHP->text(), "50");
    EXPECT_FALSE(BrickAt(2, 2)) << "the brick the item broke stays broken";
}

TEST_F(ItemFieldTest, RemoveLastLineBreaksTheLowestBreakableRowWithASweep) {
    // Row 1 holds nothing but an unbreakable brick, so it is passed over and row 2 is the one
    // cleared. The brick in row 5 shows that a single row goes.
    Start({Shape(3, 1, 9, BRICK_SHAPE::unbreakable), Brick(0, 2, 90, BRICK_EVENT_TYPE::locks),
           Brick(9, 2, 90), Brick(4, 5, 3)},
          {Buff(2, 2, BUFF_TYPE::ADD_BALL_1)});
    field->ApplyItem(ITEM_TYPE::REMOVE_LASTLINE, {});
    EXPECT_EQ(sounds.Count(SOUND_EFFECT_TYPE::buffTouch), 1);
    EXPECT_FALSE(BrickAt(0, 2)) << "locked bricks go too";
    EXPECT_FALSE(BrickAt(9, 2));
    EXPECT_TRUE(BrickAt(3, 1)) << "unbreakable bricks stay";
    EXPECT_TRUE(RecordAt<GameBuffData>(2, 2)) << "tiles stay";
    EXPECT_TRUE(BrickAt(4, 5));
    // Forced breaks, unlike the ordinary one that REDUCE_HP causes.
    for (const Broken& b : broken) EXPECT_TRUE(b.isForce);
    const auto sweeps = Effects("EffectLaser");
    ASSERT_EQ(sweeps.size(), 1u);
    // Cells are 0.65 apart, so the sweep sits at x 3.25, the middle column, and y 1.3, the height
    // of the cleared row.
    EXPECT_NEAR(sweeps[0]->localPosition().x, 0.65f * 5, 1e-4f) << "column 5 of 11";
    EXPECT_NEAR(sweeps[0]->localPosition().y, 0.65f * 2, 1e-4f);
    EXPECT_EQ(sweeps[0]->GetBehaviour<EffectLaser>()->m_type, BUFF_TYPE::LASER_LEFTRIGHT);
}

TEST_F(ItemFieldTest, GuardsStandOnTheHalfAwayFromTheLaunchPointAndAddBallLeavesTheField) {
    Start({Brick(4, 6, 9)});
    field->ApplyItem(ITEM_TYPE::ADD_BALL, {});
    EXPECT_EQ(HpAt(4, 6), 9);
    EXPECT_TRUE(sounds.effects.empty());

    // The sign of the launch point's x picks the side: -1.2 gives columns 6 to 10, and 1.5 further
    // down gives 0 to 4. Column 5 stays open in both cases.
    field->ApplyItem(ITEM_TYPE::GUADIAN_BRICK, {-1.2f, -4.47f, 0});
    EXPECT_TRUE(Data::Ingame().enableGuardBrick);
    std::set<int> columns;
    for (const auto& guard : field->guardBricks())
        columns.insert(static_cast<int>(std::lround(guard->node()->localPosition().x / 0.65f)));
    EXPECT_EQ(columns, (std::set<int>{6, 7, 8, 9, 10})) << "launch point left of the centre: the right end";
    AdvanceTurn();
    EXPECT_FALSE(Data::Ingame().enableGuardBrick) << "until the next turn advance";
    field->ApplyItem(ITEM_TYPE::GUADIAN_BRICK, {1.5f, -4.47f, 0});
    // Emptied first, or the columns of the earlier guards would stay in the set.
    columns.clear();
    for (const auto& guard : field->guardBricks())
        columns.insert(static_cast<int>(std::lround(guard->node()->localPosition().x / 0.65f)));
    EXPECT_EQ(columns, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(ItemFieldTest, ItemsAskTheFieldWhetherTheyHaveATarget) {
    struct Case {
        std::vector<TableGameBrick> bricks;
        bool anyBrick;
        bool lastLine;
    };
    // A locked brick separates the two answers: REDUCE_HP spares it, so it is no target there,
    // while REMOVE_LASTLINE breaks it. An unbreakable brick counts for neither.
    const Case cases[] = {
        {{Brick(2, 4, 3)}, true, true},
        {{Brick(2, 4, 3, BRICK_EVENT_TYPE::locks)}, false, true},
        {{Shape(2, 4, 3, BRICK_SHAPE::unbreakable)}, false, false},
        {{}, false, false},
    };
    for (const Case& c : cases) {
        Start(c.bricks);
        EXPECT_EQ(field->IsAnyBrickInMap(), c.anyBrick);
        EXPECT_EQ(field->IsEnableRemoveLastLine(), c.lastLine);
        field->node()->Destroy();
        // Runs a frame after the destroy, so the old field is gone before the next case starts a
        // round.
        Frame();
    }
}

TEST_F(ItemFieldTest, TheLaserAndSplashStartItemsPutTwoTilesOnFreeCellsOfRowFiveAndUp) {
    struct Case {
        BUFF_TYPE type;
        START_ITEM_TYPE item;
        float fromY;  // world y the icon flies from
    };
    // Both items share one flow and differ in tile type and in the height their icons start from.
    for (const Case& c : {Case{BUFF_TYPE::LASER_CROSS, START_ITEM_TYPE::LASER, 2.32f},
                          Case{BUFF_TYPE::SPLASH_BALL, START_ITEM_TYPE::SPLASH, -0.68f}}) {
        SCOPED_TRACE(std::string(EnumText::Name(c.type)));
        Start({Brick(3, 6, 9)});
        if (c.item == START_ITEM_TYPE::LASER)
            field->AddStartItemLaser();
        else
            field->AddStartItemSplashBall();
        // The tiles are in the records as soon as the item is added, before the icons fly. Holding
        // the shared pointers lets the same two be checked again after the landing.
        const auto tiles = TilesOf(c.type);
        ASSERT_EQ(tiles.size(), 2u);
        for (const auto& tile : tiles) {
            EXPECT_GE(tile->posiY, 5);
            ASSERT_TRUE(tile->buffItem);
            EXPECT_FALSE(tile->buffItem->node()->activeSelf()) << "hidden until its icon lands";
        }
        const auto flights = Effects("EffectStartItem");
        ASSERT_EQ(flights.size(), 2u);
        for (Node* flight : flights) {
            EXPECT_NEAR(flight->position().x, 0, 1e-4f);
            EXPECT_NEAR(flight->position().y, c.fromY, 1e-4f);
        }
        // An icon's node disappears when its flight ends, so an empty list means that both have
        // landed and the tiles must be showing.
        RunUntil([&] { return Effects("EffectStartItem").empty(); });
        for (const auto& tile : tiles) EXPECT_TRUE(tile->buffItem->node()->activeInHierarchy());
        if (c.type == BUFF_TYPE::LASER_CROSS)
            for (const auto& tile : tiles) EXPECT_TRUE(tile->buffItem->effectLaser()) << "with its beam";
        field->node()->Destroy();
        effects->node()->Destroy();
        Frame();
    }

    // One free cell in rows 5 and up: one tile; none: nothing.
    std::vector<TableGameBrick> full;
    // Fills 87 of the 88 cells in rows 5 to 12 and leaves (8, 9) open. Rows 0 to 4 stay empty,
    // which proves that the items do not fall back to lower rows.
    for (int x = 0; x < 11; ++x)
        for (int y = 5; y < 13; ++y)
            if (x != 8 || y != 9) full.push_back(Brick(x, y, 4));
    Start(full);
    field->AddStartItemLaser();
    ASSERT_EQ(TilesOf(BUFF_TYPE::LASER_CROSS).size(), 1u);
    EXPECT_EQ(TilesOf(BUFF_TYPE::LASER_CROSS)[0]->posiX, 8);
    // The laser tile has just taken the last free cell, so the splash item finds no place.
    field->AddStartItemSplashBall();
    EXPECT_TRUE(TilesOf(BUFF_TYPE::SPLASH_BALL).empty());
}

TEST_F(ItemFieldTest, TheRocketStartItemArmsUpToFiveEventlessSquaresOfRowFiveAndUp) {
    // Three bricks qualify, fewer than the limit of five, so all three must be armed whatever the
    // random choice. The other three each break one condition: shape, existing event or row.
    Start({Brick(1, 5, 9), Brick(4, 8, 9), Brick(9, 12, 9), Shape(2, 6, 9, BRICK_SHAPE::circle),
           Brick(6, 6, 9, BRICK_EVENT_TYPE::bomb), Brick(7, 3, 9)});
    field->AddStartItemRocket();
    // The event type changes at once; the visible mark waits for the icon, which is checked after
    // the flights.
    for (auto [x, y] : {std::pair{1, 5}, {4, 8}, {9, 12}})
        EXPECT_EQ(BrickAt(x, y)->eventType, BRICK_EVENT_TYPE::missile) << x << ", " << y;
    EXPECT_EQ(BrickAt(2, 6)->eventType, BRICK_EVENT_TYPE::NONE) << "circle bricks are never chosen";
    EXPECT_EQ(BrickAt(6, 6)->eventType, BRICK_EVENT_TYPE::bomb);
    EXPECT_EQ(BrickAt(7, 3)->eventType, BRICK_EVENT_TYPE::NONE) << "below row 5";
    const auto flights = Effects("EffectStartItem");
    ASSERT_EQ(flights.size(), 3u);
    for (Node* flight : flights) EXPECT_NEAR(flight->position().y, 0.82f, 1e-4f);
    RunUntil([&] { return Effects("EffectStartItem").empty(); });
    // The event sprite is a member of the square brick class, hence the cast from the general
    // brick item.
    auto* square = dynamic_cast<GameSquareBrick*>(BrickAt(4, 8)->brickItem.get());
    ASSERT_TRUE(square);
    EXPECT_TRUE(square->m_spriteEvent->node()->activeSelf()) << "the missile mark once the icon has landed";

    // Eight candidates: exactly five are armed.
    std::vector<TableGameBrick> many;
    for (int x = 0; x < 8; ++x) many.push_back(Brick(x, 7, 9));
    field->node()->Destroy();
    Frame();
    Start(many);
    field->AddStartItemRocket();
    int armed = 0;
    // Each comparison adds 0 or 1. Which five get armed is not fixed, so they are counted rather
    // than named.
    for (int x = 0; x < 8; ++x) armed += BrickAt(x, 7)->eventType == BRICK_EVENT_TYPE::missile;
    EXPECT_EQ(armed, 5);
}

}  // namespace
}  // namespace fieldtest
