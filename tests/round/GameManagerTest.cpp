// The state machine's rules beyond the plain turn: the speed-up and retrieve-hint timers, the
// exclamation for a large combo, in-round items, add-ball tiles, the opening sequence's timing,
// the guides of the first turns, the laser sound's pace and the random tiles' angles.
#include "platform/PhysicsBody.h"
#include "round/GameBallItem.h"
#include "round/RoundFixture.h"
#include "round/TouchManager.h"

namespace roundtest {
namespace {

namespace Ingame = Controller::Ingame;

TEST_F(RoundTest, TheVolleySpeedsUpAfterFiveSecondsAndHintsAtRetrievingTenSecondsLater) {
    StartLevel(13);  // a chamber the balls take long to leave (the soak's field)
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    ShootAt({0.4f, GameField::kFloorY + 1.0f, 0});  // an aim whose volley lasts over 15 s
    const double shot = platform::Time::time();
    platform::Node* speedUp = parts.gameManager->m_objSpeedUp;
    platform::Node* hint = parts.gameManager->m_objRetrieveBallGuide;
    ASSERT_TRUE(RunUntil([&] { return speedUp->activeSelf(); }, 6));
    EXPECT_NEAR(platform::Time::time() - shot, 5.0, 1.5 * kFrame);
    EXPECT_TRUE(parts.ballManager->isSpeedUp());
    for (const auto& ref : parts.ballManager->shotBalls()) {
        GameBallItem* ball = ref.get();
        if (!ball || !ball->IsPhysicsActive()) continue;
        EXPECT_NEAR(ball->m_rigidbody2D->velocity().Length(), 24.f, 1e-3f);
    }
    EXPECT_FALSE(hint->activeSelf());

    ASSERT_TRUE(RunUntil([&] { return hint->activeSelf(); }, 11));
    ASSERT_EQ(Data::Ingame().m_state, GAME_STATE::SHOT);
    EXPECT_NEAR(platform::Time::time() - shot, 15.0, 2.5 * kFrame);
    parts.gameManager->RetrieveBall();
    EXPECT_FALSE(speedUp->activeSelf());
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_FALSE(parts.gameManager->IsSpeedUpTimerRunning());
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 5));
    ShootUp();
    EXPECT_FALSE(parts.ballManager->isSpeedUp()) << "each volley starts at the normal speed";
}

TEST_F(RoundTest, MoreThanTwentyBreaksInATurnShowTheExclamation) {
    StartLevel(9);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    for (int combo : {20, 21}) {
        screens.log.clear();
        ShootUp();
        Data::Ingame().brickCombo = combo;  // as if that many bricks had broken
        parts.gameManager->RetrieveBall();
        ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 5));
        EXPECT_EQ(screens.Opened("UIPopupExclamation"), combo > 20) << combo;
        EXPECT_EQ(Data::Ingame().brickCombo, 0) << "the combo starts afresh with the aim";
    }
}

TEST_F(RoundTest, TheNextTurnWaitsForTheExclamationToClose) {
    StartLevel(9);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    screens.held = {"UIPopupExclamation"};
    ShootUp();
    Data::Ingame().brickCombo = 25;
    parts.gameManager->RetrieveBall();
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 5));
    ASSERT_TRUE(screens.IsOpen("UIPopupExclamation"));

    ShootUp();
    parts.gameManager->RetrieveBall();
    Frames(120);
    EXPECT_EQ(Data::Ingame().m_state, GAME_STATE::NEXT_ROUND) << "held by the open exclamation";
    screens.ClosePopup("UIPopupExclamation");
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 5));
}

TEST_F(RoundTest, ItemsAreRefusedLockedOrOnABombMapAndSentToTheShopWithoutStock) {
    StartLevel(8);  // strong bricks: the items never clear the level
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    ItemData& reduce = *Data::Item().GetItemData(ITEM_TYPE::REDUCE_HP);
    ItemData& guard = *Data::Item().GetItemData(ITEM_TYPE::GUADIAN_BRICK);
    ItemData& remove = *Data::Item().GetItemData(ITEM_TYPE::REMOVE_LASTLINE);
    auto use = [&](ItemData& item) {
        screens.log.clear();
        sound.effects.clear();
        parts.gameManager->UseItem(item);
    };

    reduce.saveData->state = LOCK_STATE::CLOSE;
    reduce.saveData->count = 3;
    use(reduce);
    EXPECT_EQ(reduce.saveData->count, 3) << "locked";
    EXPECT_TRUE(screens.log.empty());

    reduce.saveData->state = LOCK_STATE::COMPLETE;
    Data::Ingame().isBombMap = true;
    use(reduce);
    EXPECT_EQ(reduce.saveData->count, 3) << "bomb map";
    Data::Ingame().isBombMap = false;

    use(reduce);
    EXPECT_EQ(reduce.saveData->count, 2);
    EXPECT_TRUE(screens.Opened("UIPopupReduceHpEffect"));

    reduce.saveData->count = 0;
    use(reduce);
    EXPECT_TRUE(screens.Opened("UIPopupItemShop"));
    ASSERT_FALSE(sound.effects.empty());
    EXPECT_EQ(sound.effects.back(), SOUND_EFFECT_TYPE::button);

    guard.saveData->state = LOCK_STATE::COMPLETE;
    guard.saveData->count = 2;
    Data::Ingame().enableGuardBrick = true;  // already standing
    use(guard);
    EXPECT_EQ(guard.saveData->count, 2);
    Data::Ingame().enableGuardBrick = false;

    // The level's free item: used without stock, once, and reported as a tutorial use.
    remove.saveData->state = LOCK_STATE::OPEN;
    remove.saveData->count = 0;
    Data::Ingame().freeItemInfo = FreeItemInfo(ITEM_TYPE::REMOVE_LASTLINE, false);
    auto lowestBrickRow = [] {
        for (int y = 0; y < Data::Ingame().mapY; ++y)
            for (int x = 0; x < Data::Ingame().mapX; ++x)
                if (BrickAt(x, y)) return y;
        return -1;
    };
    const int lowest = lowestBrickRow();
    ASSERT_GE(lowest, 0);
    use(remove);
    EXPECT_EQ(Data::Ingame().freeItemInfo->state, FREE_ITEM_STATE::NOT_FREE);
    EXPECT_EQ(remove.saveData->count, 0);
    EXPECT_GT(lowestBrickRow(), lowest) << "the lowest line went";
    EXPECT_EQ(events.back(), "UseTutorialItem 8 " + std::to_string(remove.index));
    EXPECT_EQ(Data::Ingame().m_state, GAME_STATE::READY) << "items never change the state";
}

TEST_F(RoundTest, AKeyBrickBrokenByAnItemWhileAimingEndsNoTurn) {
    // The key's call-back of the volley is for balls in flight; while aiming there is none, and
    // the field must not move on by itself a second later.
    for (ITEM_TYPE type : {ITEM_TYPE::REDUCE_HP, ITEM_TYPE::REMOVE_LASTLINE}) {
        SCOPED_TRACE(static_cast<int>(type));
        StartLevel(8);  // strong bricks in column 0, rows 1 to 4
        ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
        auto key = BrickAt(0, 1);
        ASSERT_TRUE(key);
        key->hp = 3;
        key->eventType = BRICK_EVENT_TYPE::key;
        const auto above = BrickAt(0, 2);
        ItemData& item = *Data::Item().GetItemData(type);
        item.saveData->state = LOCK_STATE::COMPLETE;
        item.saveData->count = 1;
        states.clear();
        parts.gameManager->UseItem(item);
        ASSERT_FALSE(BrickAt(0, 1)) << "the key brick broke";
        Frames(150);
        EXPECT_EQ(Data::Ingame().m_state, GAME_STATE::READY);
        EXPECT_EQ(CountState(states, GAME_STATE::NEXT_ROUND), 0);
        EXPECT_EQ(BrickAt(0, 2), above) << "the field stayed where it was";

        ShootUp();
        ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 60)) << "the next volley ends as usual";
        EXPECT_EQ(CountState(states, GAME_STATE::NEXT_ROUND), 1);
        platform::World::Get().UnloadScene();
    }
}

TEST_F(RoundTest, GemsOfABrickAnItemBrokeStayWhenTheFollowingVolleyIsReplayed) {
    // The replay puts back what the volley broke; a brick the item broke while aiming stays
    // broken, so its gems stay with the player.
    StartLevel(8);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    auto gems = BrickAt(0, 1);
    ASSERT_TRUE(gems);
    gems->hp = 3;
    gems->eventType = BRICK_EVENT_TYPE::gems;
    ItemData& reduce = *Data::Item().GetItemData(ITEM_TYPE::REDUCE_HP);
    reduce.saveData->state = LOCK_STATE::COMPLETE;
    reduce.saveData->count = 1;
    const int32_t before = User().gem;
    parts.gameManager->UseItem(reduce);
    ASSERT_TRUE(RunUntil([&] { return User().gem > before; }, 5)) << "the gems reached the counter";
    const int32_t won = User().gem - before;

    ShootUp();
    Frames(10);
    parts.gameManager->RestoreStage();
    EXPECT_EQ(User().gem, before + won);
    EXPECT_FALSE(BrickAt(0, 1)) << "the item's break is not undone";
}

TEST_F(RoundTest, SplashEnergyFromABlastOfAnItemStaysWhenTheFollowingVolleyIsReplayed) {
    // A bomb brick the item breaks while aiming blasts a splash-energy tile: the tile is gone for
    // good, so the replay of the next volley keeps its energy.
    StartLevel(8);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    auto bomb = BrickAt(0, 1);
    ASSERT_TRUE(bomb);
    bomb->hp = 3;
    bomb->eventType = BRICK_EVENT_TYPE::bomb;
    auto energy = std::make_shared<GameBuffData>(1, 1, BUFF_TYPE::SPLASH_ENERGY);
    Data::Ingame().m_arrayTiles[1][1] = energy;
    parts.brickManager->SetBuff(energy, 1, 1);
    ItemData& reduce = *Data::Item().GetItemData(ITEM_TYPE::REDUCE_HP);
    reduce.saveData->state = LOCK_STATE::COMPLETE;
    reduce.saveData->count = 1;
    parts.gameManager->UseItem(reduce);
    ASSERT_FALSE(Data::Ingame().m_arrayTiles[1][1]) << "the blast took the tile";
    ASSERT_TRUE(RunUntil([] { return Data::Ingame().splashEnergyCount == 1; }, 5));

    ShootUp();
    Frames(10);
    parts.gameManager->RestoreStage();
    EXPECT_EQ(Data::Ingame().splashEnergyCount, 1);
    EXPECT_FALSE(Data::Ingame().m_arrayTiles[1][1]) << "the item's blast is not undone";
}

TEST_F(RoundTest, AnAddBallTileAnItemsBlastTakesWhileAimingJoinsTheWaitingBalls) {
    // No volley is in flight to land and gather the dropped balls: they join the waiting balls
    // at once, and a replay of the next volley (which does not bring the tile back) keeps them.
    StartLevel(8);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    auto bomb = BrickAt(0, 1);
    ASSERT_TRUE(bomb);
    bomb->hp = 3;
    bomb->eventType = BRICK_EVENT_TYPE::bomb;
    auto addBall = std::make_shared<GameBuffData>(1, 2, BUFF_TYPE::ADD_BALL_2);
    Data::Ingame().m_arrayTiles[1][2] = addBall;
    parts.brickManager->SetBuff(addBall, 1, 2);
    ItemData& reduce = *Data::Item().GetItemData(ITEM_TYPE::REDUCE_HP);
    reduce.saveData->state = LOCK_STATE::COMPLETE;
    reduce.saveData->count = 1;
    parts.gameManager->UseItem(reduce);
    ASSERT_FALSE(Data::Ingame().m_arrayTiles[1][2]) << "the blast took the tile";
    EXPECT_EQ(Data::Ingame().addBallWithBuff, 2);
    EXPECT_TRUE(RunUntil([&] { return parts.ballManager->WaitCount() == 52u; }, 5));

    ShootUp();
    Frames(10);
    parts.gameManager->RestoreStage();
    Frames(60);
    EXPECT_EQ(Data::Ingame().addBallWithBuff, 2);
    EXPECT_EQ(parts.ballManager->TotalCount(), 52u);
    EXPECT_EQ(parts.ballManager->WaitCount(), 52u);
}

TEST_F(RoundTest, AnAddBallTileGivesItsBallsFromTheNextTurnOn) {
    StartLevel(14);  // an add-ball tile of two balls straight above
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    ShootUp();
    ASSERT_TRUE(RunUntil([] { return Data::Ingame().addBallWithBuff > 0; }, 3));
    EXPECT_EQ(Data::Ingame().addBallWithBuff, 2);
    EXPECT_EQ(Data::Ingame().m_arrayTiles[5][3], nullptr) << "the tile is taken at once";
    EXPECT_NE(std::find(sound.effects.begin(), sound.effects.end(), SOUND_EFFECT_TYPE::addBallTouch),
              sound.effects.end());
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 60));
    EXPECT_EQ(parts.ballManager->WaitCount(), 52u);
    EXPECT_EQ(parts.ballManager->TotalCount(), 52u);
}

TEST_F(RoundTest, TheOpeningWaitsHalfASecondMoreOnlyWithStartItems) {
    double firstAt = -1;
    Ingame::m_eventChangeGameState.Subscribe(this, [&] {
        if (Data::Ingame().m_state == GAME_STATE::FIRST) firstAt = platform::Time::time();
    });
    auto opening = [&](bool withItem) {
        if (withItem) Ingame::SetFirstUseItem(START_ITEM_TYPE::LASER, true);
        firstAt = -1;
        StartLevel(9);
        const double start = platform::Time::time();
        EXPECT_TRUE(RunUntil([&] { return firstAt >= 0; }, 10));
        const double took = firstAt - start;
        EXPECT_TRUE(Data::Ingame().m_listEnableStartItem.empty());
        platform::World::Get().UnloadScene();
        return took;
    };
    const double plain = opening(false);
    const double withItem = opening(true);
    EXPECT_NEAR(withItem - plain, 0.5, 2.5 * kFrame);
}

TEST_F(RoundTest, TheFirstTurnsGuidesOpenOnceEndingTheTouchAndTheVolleyClosesThem) {
    // A level that lends an item opens its tutorial and ends a touch held through the opening.
    Ingame::SetLevel(9);
    ASSERT_TRUE(Ingame::InitData());
    Data::Ingame().freeItemInfo = FreeItemInfo(ITEM_TYPE::REDUCE_HP, false);
    parts = GameField::BuildGameField();
    const Vec3 aim{1, 0, 0};
    platform::Input::QueuePointerDown(ScreenOf(aim));
    Frame();
    ASSERT_TRUE(parts.touchManager->isTouching());
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    EXPECT_TRUE(screens.Opened("UIPopupTutorialItem"));
    EXPECT_FALSE(screens.Opened("UIPopupGuideChangeBallSkin")) << "one guide at a time";
    platform::Input::QueuePointerUp(ScreenOf(aim));
    Frames(2);
    EXPECT_EQ(Data::Ingame().m_state, GAME_STATE::READY) << "the ended touch fires nothing";
    platform::World::Get().UnloadScene();

    // Without one, the ball-skin guide opens once (levels above 2) and the volley closes it.
    SaveLocalUserData& local = *Data::User().userData.saveLocalData;
    for (bool firstTime : {true, false}) {
        screens.log.clear();
        StartLevel(9);
        ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
        EXPECT_EQ(screens.Opened("UIPopupGuideChangeBallSkin"), firstTime);
        EXPECT_TRUE(local.isShowBallSkinPopup);
        ShootUp();
        EXPECT_FALSE(screens.IsOpen("UIPopupGuideChangeBallSkin"));
        platform::World::Get().UnloadScene();
    }

    // Full splash energy at the aim opens the splash tutorial once, ending the touch.
    StartLevel(9);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    const Vec3 below{1, -5.5f, 0};  // a release there never fires
    for (bool firstTime : {true, false}) {
        screens.log.clear();
        ShootUp();
        Data::Ingame().splashEnergyCount = 5;
        platform::Input::QueuePointerDown(ScreenOf(below));
        parts.gameManager->RetrieveBall();
        ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 5));
        EXPECT_EQ(screens.Opened("UIPopupTutorialSplash"), firstTime);
        EXPECT_EQ(parts.touchManager->isTouching(), !firstTime);
        EXPECT_TRUE(local.isShowSplashTutorial);
        platform::Input::QueuePointerUp(ScreenOf(below));
        Frame();
    }
}

TEST_F(RoundTest, LaserTilesSoundAtMostOncePerTenthOfASecondOfRealTime) {
    StartLevel(9);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    auto laser = std::make_shared<GameBuffData>(3, 3, BUFF_TYPE::LASER_UPDOWN);
    platform::Time::SetTimeScale(0);  // real time runs on while game time stands
    sound.effects.clear();
    auto touch = [&] { parts.gameManager->OnCollisionBuff(laser); };
    touch();
    touch();
    Frames(5);  // 0.083 s
    touch();
    Frames(2);  // 0.117 s
    touch();
    platform::Time::SetTimeScale(1);
    EXPECT_EQ(sound.Count(SOUND_EFFECT_TYPE::buffTouch), 2);
}

TEST_F(RoundTest, TheRandomTilesAnglesSweepAndTurn) {
    StartLevel(9);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    float low = 0, high = 0;
    const float start360 = Data::Ingame().random360;
    const double t0 = platform::Time::time();
    for (int i = 0; i < 180; ++i) {
        Frame();
        low = std::min(low, Data::Ingame().random90);
        high = std::max(high, Data::Ingame().random90);
    }
    const double elapsed = platform::Time::time() - t0;
    EXPECT_NEAR(start360 - Data::Ingame().random360, 180 * elapsed, 0.01);
    // They move on physics steps: past the turning point by at most one step's sweep.
    const float step = 90 * platform::Time::fixedDeltaTime();
    EXPECT_LE(high, 45 + step + 1e-3f);
    EXPECT_GE(high, 45);
    EXPECT_GE(low, -45 - step - 1e-3f);
    EXPECT_LE(low, -45);
}

}  // namespace
}  // namespace roundtest
