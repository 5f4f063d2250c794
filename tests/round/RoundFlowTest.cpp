// Whole rounds on the fixture maps: a clear (by a volley or by an item while aiming) with its
// announcements, a loss with a continue, the replay of a turn (with its danger alert), the key
// brick and the opening.
#include "progression/ControllerUser.h"
#include "round/GameManager.h"
#include "round/RoundFixture.h"

namespace roundtest {
namespace {

namespace Ingame = Controller::Ingame;

// Plays level 7 from its opening to the result popup and compares complete state sequences, so an
// extra, missing or reordered state fails the test as surely as a wrong end state.
TEST_F(RoundTest, AClearedLevelGoesFromInitToClearAndRecordsItsStars) {
    Data::Level().GetLevelData(7)->saveData->state = LOCK_STATE::OPEN;  // reached, never cleared
    StartLevel(7);  // three one-hit bricks straight above the launch point
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    const std::vector<GAME_STATE> opening{GAME_STATE::INIT, GAME_STATE::FISRT_EFFECT, GAME_STATE::FIRST,
                                          GAME_STATE::READY};
    EXPECT_EQ(states, opening);
    EXPECT_TRUE(screens.Opened("UIPopupStartEffect"));
    EXPECT_EQ(events.front(), "LevelStart 7");
    EXPECT_EQ(parts.ballManager->WaitCount(), 50u);

    // The volley is called back in the frame the last brick breaks.
    int64_t clearFrame = -1, nextRoundFrame = -1;
    // Starting values that the checks below reject (0 and 50 are expected), so a listener that
    // never runs fails the test. This also covers the frame comparison, whose two sides both start
    // at -1 and would be equal if neither listener fired.
    size_t shotAtNextRound = 99, waitAtNextRound = 0;
    // A score event marks the moment a brick breaks. The test on clearFrame keeps the first frame
    // with no mission brick left, even if more score events follow.
    Ingame::m_eventChangeScore.Subscribe(this, [&] {
        if (Data::Ingame().m_listMissionBrick.empty() && clearFrame < 0)
            clearFrame = platform::Time::frameCount();
    });
    // The counts are read inside the listener, at the moment of NEXT_ROUND, because the states
    // after it could change them before the test looks.
    Ingame::m_eventChangeGameState.Subscribe(this, [&] {
        if (Data::Ingame().m_state != GAME_STATE::NEXT_ROUND) return;
        nextRoundFrame = platform::Time::frameCount();
        shotAtNextRound = parts.ballManager->ShotCount();
        waitAtNextRound = parts.ballManager->WaitCount();
    });
    ShootUp();
    ASSERT_TRUE(RunUntilState(GAME_STATE::CLEAR, 30));
    Ingame::m_eventChangeScore.Unsubscribe(this);

    EXPECT_EQ(clearFrame, nextRoundFrame);
    EXPECT_EQ(shotAtNextRound, 0u);
    EXPECT_EQ(waitAtNextRound, 50u) << "balls not yet fired are collected too";
    const std::vector<GAME_STATE> turn{GAME_STATE::SHOT, GAME_STATE::NEXT_ROUND, GAME_STATE::CHECK,
                                       GAME_STATE::CLEAR};
    // The first four entries are the opening compared above, so the slice starts at SHOT.
    EXPECT_EQ(std::vector<GAME_STATE>(states.begin() + 4, states.end()), turn);
    EXPECT_EQ(Data::Ingame().score, 10 + 20 + 30);
    const SaveLevel& saved = *Data::Level().GetLevelData(7)->saveData;
    EXPECT_EQ(saved.state, LOCK_STATE::COMPLETE);
    EXPECT_EQ(saved.star, 3);

    ASSERT_TRUE(RunUntil([&] { return screens.Opened("UIPopupResult"); }, 5));
    EXPECT_EQ(Data::Ingame().m_state, GAME_STATE::CLEAR);
    EXPECT_EQ(CountState(states, GAME_STATE::NEXT_ROUND), 1) << "the ignored arrival of the clear";
}

// Each change of the round state is told to every listener before the next one is applied: the
// change an entry action asks for (INIT -> FISRT_EFFECT, CHECK -> CLEAR / DIE / READY) waits until
// the walk over the listeners has ended, and the round's entry actions follow the listeners.
TEST_F(RoundTest, EveryListenerHearsEachStateBeforeTheRoundMovesOn) {
    // Both listeners write to one list, so it shows their order relative to each other as well as
    // the order of the states.
    std::vector<std::string> heard;
    auto listen = [&heard](const void* owner, std::string name) {
        // The name is captured by value because the parameter is gone by the time the event fires.
        Ingame::m_eventChangeGameState.Subscribe(owner, [&heard, name] {
            heard.push_back(name + " " + std::string(EnumName(Data::Ingame().m_state)));
        });
    };
    // Only the addresses matter: they are two distinct owner keys for Subscribe and Unsubscribe.
    const int early = 0, late = 0;
    struct Turn {
        int level;
        GAME_STATE end;
    };
    // The three levels cover the three ways out of CHECK: level 7 is cleared, level 8 is lost and
    // level 9 goes on to another turn.
    for (Turn turn : {Turn{7, GAME_STATE::CLEAR}, Turn{8, GAME_STATE::DIE}, Turn{9, GAME_STATE::READY}}) {
        SCOPED_TRACE(turn.level);
        heard.clear();
        events.clear();
        // Subscribed before StartLevel in order to hear INIT. By the time StartLevel returns, INIT
        // and FISRT_EFFECT have both been told, so the first two entries belong to this listener
        // alone.
        listen(&early, "early");
        StartLevel(turn.level);
        listen(&late, "late");  // subscribed after the round began
        ASSERT_GE(heard.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 2),
                  (std::vector<std::string>{"early INIT", "early FISRT_EFFECT"}));
        EXPECT_EQ(events.front(), "LevelStart " + std::to_string(turn.level)) << "INIT's entry action";
        ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));

        heard.clear();
        ShootUp();
        // Two listeners times four states (SHOT, NEXT_ROUND, CHECK and the end state) make eight
        // entries. Waiting for the count suits all three endings, and entries after the eighth are
        // not compared.
        ASSERT_TRUE(RunUntil([&] { return heard.size() >= 8; }, 60)) << ::testing::PrintToString(heard);
        const std::string end(EnumName(turn.end));
        const std::vector<std::string> expected{"early SHOT",      "late SHOT",   "early NEXT_ROUND",
                                                "late NEXT_ROUND", "early CHECK", "late CHECK",
                                                "early " + end,    "late " + end};
        EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 8), expected);
        // Both must be gone before the next pass starts its level. If the late listener stayed, it
        // would hear that INIT too, and the first two entries would no longer be the early one's.
        Ingame::m_eventChangeGameState.Unsubscribe(&early);
        Ingame::m_eventChangeGameState.Unsubscribe(&late);
        platform::World::Get().UnloadScene();
    }
}

TEST_F(RoundTest, AnItemThatBreaksTheLastBrickWhileAimingClearsTheLevel) {
    // The item is used once as the first action of the level and once after a turn that broke
    // nothing, so the clear is shown not to depend on whether a volley came before it.
    for (bool afterAVolley : {false, true}) {
        SCOPED_TRACE(afterAVolley ? "after a volley" : "in the first turn");
        // What the first pass recorded is emptied, otherwise its UIPopupResult could satisfy the
        // wait of the second pass at once.
        screens.log.clear();
        screens.open.clear();
        StartLevel(7);  // three one-hit bricks
        ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
        if (afterAVolley) {
            ShootUp();
            parts.gameManager->RetrieveBall();  // before a ball reaches the bricks
            ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
            ASSERT_EQ(Data::Ingame().m_listMissionBrick.size(), 3u);
        }
        ItemData& reduce = *Data::Item().GetItemData(ITEM_TYPE::REDUCE_HP);
        reduce.saveData->state = LOCK_STATE::COMPLETE;
        reduce.saveData->count = 1;
        // Emptied right before the item, so the comparison below sees only what the item set off:
        // no SHOT, and no READY in between.
        states.clear();
        parts.gameManager->UseItem(reduce);  // bricks of five hit points or fewer break
        // No frame has run since UseItem, so the bricks must be gone and scored by the time it
        // returns. The score is the same 60 that a volley earns.
        EXPECT_TRUE(Data::Ingame().m_listMissionBrick.empty());
        EXPECT_EQ(Data::Ingame().score, 10 + 20 + 30);

        ASSERT_TRUE(RunUntil([&] { return screens.Opened("UIPopupResult"); }, 10)) << "no volley needed";
        const std::vector<GAME_STATE> end{GAME_STATE::NEXT_ROUND, GAME_STATE::CHECK, GAME_STATE::CLEAR};
        EXPECT_EQ(states, end);
        EXPECT_EQ(parts.ballManager->WaitCount(), 50u);
        platform::World::Get().UnloadScene();
    }
}

TEST_F(RoundTest, AClearAnnouncesEveryOpenedTrackBeforeTheResult) {
    // Two tracks have to open with the same clear to show that the announcements come one after
    // the other rather than together.
    for (MusicData& track : Data::Music().musicDatas)
        if (track.index == 1 || track.index == 2) track.openLevel = 7;  // both open with level 7
    StartLevel(7);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    ShootUp();
    ASSERT_TRUE(RunUntil([&] { return screens.IsOpen("UIPopupOpenMusic"); }, 30));
    EXPECT_EQ(Data::Ingame().m_state, GAME_STATE::CLEAR);
    // The popup stays open during these frames, so nothing may move on: neither the result nor the
    // change of music.
    Frames(30);
    EXPECT_FALSE(screens.Opened("UIPopupResult")) << "each announcement waits for its close";
    EXPECT_TRUE(sound.bgm.empty());
    // The first close brings up track 2 and the second brings the result. No frame runs between
    // the calls, so each follow-up has to happen within the close itself.
    screens.CloseOpenMusic();
    screens.CloseOpenMusic();
    // Only the end of the log is compared, since screens opened earlier in the level may come
    // before it.
    const std::vector<std::string> shown(screens.log.end() - 5, screens.log.end());
    const std::vector<std::string> expected{"open UIPopupOpenMusic 1", "close UIPopupOpenMusic",
                                            "open UIPopupOpenMusic 2", "close UIPopupOpenMusic",
                                            "open UIPopupResult"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(sound.bgm, std::vector<SOUND_BGM_TYPE>{SOUND_BGM_TYPE::NONE})
        << "the music stops for the result";
    EXPECT_TRUE(Data::Music().listOpenMusic.empty());
}

TEST_F(RoundTest, ALostLevelOffersAContinueThatRemovesThreeLines) {
    StartLevel(8);  // strong bricks in column 0, rows 1 to 4
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    ShootUp();
    ASSERT_TRUE(RunUntilState(GAME_STATE::DIE, 60));
    // The turn has moved the four bricks down by one, from rows 1 to 4 to rows 0 to 3, and the
    // brick that reached row 0 loses the level.
    for (int y = 0; y < 4; ++y) EXPECT_NE(BrickAt(0, y), nullptr) << "row " << y;
    EXPECT_FALSE(screens.Opened("UIPopupContinue")) << "the continue waits one second";
    ASSERT_TRUE(RunUntil([&] { return screens.Opened("UIPopupContinue"); }, 2));
    EXPECT_EQ(sound.bgm, std::vector<SOUND_BGM_TYPE>{SOUND_BGM_TYPE::NONE});

    // What the continue popup does after the gems are paid.
    Ingame::Continue(false);
    GameManager::RequestState(GAME_STATE::RETRY);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 5));
    const MusicData* track = Data::Music().GetMusicData(Save::UserData().userSave.selectMusic);
    ASSERT_NE(track, nullptr);
    // NONE comes from the loss and the selected track from the continue. Comparing the whole list
    // also shows that the track is started just once.
    EXPECT_EQ(sound.bgm, (std::vector<SOUND_BGM_TYPE>{SOUND_BGM_TYPE::NONE, track->bgm}))
        << "the continued round has its music back";
    for (int y = 0; y < 3; ++y) EXPECT_EQ(BrickAt(0, y), nullptr) << "row " << y;
    // The fourth brick is still in row 3: the continue takes lines away without moving the field
    // down.
    EXPECT_NE(BrickAt(0, 3), nullptr);
    EXPECT_EQ(Data::Ingame().continueGemCount, 1);
    EXPECT_EQ(parts.ballManager->WaitCount(), 50u);
}

TEST_F(RoundTest, AContinueThatRemovesTheLastBricksClearsTheLevel) {
    StartLevel(8);  // four bricks in column 0
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    ShootUp();
    ASSERT_TRUE(RunUntilState(GAME_STATE::DIE, 60));
    ASSERT_TRUE(RunUntil([&] { return screens.Opened("UIPopupContinue"); }, 2));
    // The loss leaves four bricks in rows 0 to 3. With one taken here, the three that the continue
    // removes are the last ones.
    ASSERT_TRUE(parts.brickManager->RemoveLastLineContinue());  // three left: the continue's lines
    Ingame::Continue(false);
    // Emptied so that the READY of the opening is not counted. RETRY has to reach CLEAR without
    // giving the player another turn.
    states.clear();
    GameManager::RequestState(GAME_STATE::RETRY);
    ASSERT_TRUE(RunUntilState(GAME_STATE::CLEAR, 5)) << "no volley at an empty field";
    EXPECT_EQ(CountState(states, GAME_STATE::READY), 0);
    EXPECT_GE(Data::Level().GetLevelData(8)->saveData->star, 1) << "recorded as cleared";
}

TEST_F(RoundTest, ALossWithEveryContinueSpentGoesToTheResult) {
    StartLevel(8);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    // Closes both ways to continue: the one by ad is switched off, and the gem continues stand at
    // 5, which counts as used up. The loss then skips the continue popup.
    Data::Ingame().isEnableContinueAds = false;
    Data::Ingame().continueGemCount = 5;
    ShootUp();
    ASSERT_TRUE(RunUntilState(GAME_STATE::DIE, 60));
    ASSERT_TRUE(RunUntil([&] { return screens.Opened("UIPopupResult"); }, 2));
    EXPECT_FALSE(screens.Opened("UIPopupContinue"));
    EXPECT_EQ(events.back(), "LevelFail 8");
    EXPECT_TRUE(Data::Level().GetLevelData(8)->saveData->enableAdsSplash);
}

TEST_F(RoundTest, ReplayingTheTurnRestoresHitPointsBricksAndGems) {
    StartLevel(9);  // a gem brick under three bricks of 3 hit points
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    const int32_t gemsBefore = User().gem;
    const size_t missions = Data::Ingame().m_listMissionBrick.size();
    ShootUp();
    // Wait until the gems of the gem brick have reached the counter, mid-volley.
    ASSERT_TRUE(RunUntil([] { return Data::Ingame().roundGem > 0; }, 10));
    ASSERT_EQ(Data::Ingame().m_state, GAME_STATE::SHOT);
    // The gem brick may give one, two or three gems, so the actual amount is kept and the user's
    // counter is checked against it.
    const int32_t won = Data::Ingame().roundGem;
    EXPECT_GE(won, 1);
    EXPECT_LE(won, 3);
    EXPECT_EQ(User().gem, gemsBefore + won);
    const int32_t score = Data::Ingame().score;
    EXPECT_EQ(BrickAt(5, 5), nullptr) << "the gem brick broke";

    // No frame runs between this call and the checks below, so the state, gems, bricks and balls
    // must all be back when it returns.
    parts.gameManager->RestoreStage();
    EXPECT_EQ(Data::Ingame().m_state, GAME_STATE::READY);
    EXPECT_EQ(User().gem, gemsBefore);
    EXPECT_EQ(Data::Ingame().roundGem, 0);
    EXPECT_EQ(Data::Ingame().gemCount, 0);
    EXPECT_EQ(Data::Ingame().score, score) << "the score keeps the undone turn's points";
    ASSERT_NE(BrickAt(5, 5), nullptr);
    EXPECT_EQ(BrickAt(5, 5)->hp, 1);
    // These bricks must have their full 3 hit points again, whatever the volley took from them,
    // and must stand in the rows where the turn began.
    for (int y = 6; y <= 8; ++y) {
        ASSERT_NE(BrickAt(5, y), nullptr) << "row " << y;
        EXPECT_EQ(BrickAt(5, y)->hp, 3) << "row " << y;
    }
    EXPECT_EQ(Data::Ingame().m_listMissionBrick.size(), missions);
    // Total and waiting balls are both 50, so the balls that were in flight are back, with none
    // lost or added.
    EXPECT_EQ(parts.ballManager->TotalCount(), 50u);
    EXPECT_EQ(parts.ballManager->WaitCount(), 50u);
    EXPECT_EQ(parts.ballManager->GetStartBallPosi().x, 0.f) << "the turn restarts where it began";

    // The replayed turn plays out normally.
    Frames(30);
    ShootUp();
    EXPECT_EQ(Data::Ingame().m_state, GAME_STATE::SHOT);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 60));
}

TEST_F(RoundTest, AReplayedTurnShowsTheDangerAlertOfTheFieldItRestores) {
    // Row 1 matters because one more turn would bring the brick to row 0 and lose the level.
    StartLevel(8);  // a brick in row 1, one row from the end
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    ShootUp();
    Frames(20);
    EXPECT_FALSE(parts.gameManager->m_objAlertDie->activeSelf()) << "the volley hides it";
    parts.gameManager->RestoreStage();
    EXPECT_TRUE(parts.gameManager->m_objAlertDie->activeSelf());
}

// The counterpart of the test before it: the same steps on a field with row 1 empty, so a
// RestoreStage that turned the alert on every time would fail here.
TEST_F(RoundTest, AReplayedTurnAwayFromTheEndShowsNoDangerAlert) {
    StartLevel(9);  // nothing in row 1
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    ShootUp();
    Frames(20);
    parts.gameManager->RestoreStage();
    EXPECT_FALSE(parts.gameManager->m_objAlertDie->activeSelf());
}

TEST_F(RoundTest, AnItemThatTakesTheRowNextToTheEndEndsTheDangerAlert) {
    // The two items empty row 1 in different ways, one by breaking the brick and the other by
    // taking the line, and the alert has to follow both.
    for (ITEM_TYPE type : {ITEM_TYPE::REDUCE_HP, ITEM_TYPE::REMOVE_LASTLINE}) {
        SCOPED_TRACE(static_cast<int>(type));
        StartLevel(8);  // strong bricks in column 0, rows 1 to 4
        ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
        platform::Node* alert = parts.gameManager->m_objAlertDie;
        alert->SetActive(true);  // as the turn's check leaves it
        ItemData& item = *Data::Item().GetItemData(type);
        item.saveData->state = LOCK_STATE::COMPLETE;
        // Two in stock, because the REDUCE_HP pass uses the item twice.
        item.saveData->count = 2;
        if (type == ITEM_TYPE::REDUCE_HP) {
            parts.gameManager->UseItem(item);  // halves the brick of row 1: it stays
            ASSERT_TRUE(BrickAt(0, 1));
            EXPECT_TRUE(alert->activeSelf());
        }
        // One hit point is within what REDUCE_HP breaks outright, so the next use removes the
        // brick with either item.
        BrickAt(0, 1)->hp = 1;
        parts.gameManager->UseItem(item);
        ASSERT_FALSE(BrickAt(0, 1));
        EXPECT_FALSE(alert->activeSelf());
        platform::World::Get().UnloadScene();
    }
}

TEST_F(RoundTest, AKeyBrickCollectsTheBallsAndEndsTheTurnOneSecondLater) {
    StartLevel(11);  // the key brick is the first brick straight above
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    double keyTime = -1;
    // The key brick is the first one the balls meet, so the first score above zero gives the time
    // at which it was hit. Later score events leave keyTime alone.
    Ingame::m_eventChangeScore.Subscribe(this, [&] {
        if (keyTime < 0 && Data::Ingame().score > 0) keyTime = platform::Time::time();
    });
    ShootUp();
    ASSERT_TRUE(RunUntil([&] { return keyTime >= 0; }, 5));
    Ingame::m_eventChangeScore.Unsubscribe(this);
    EXPECT_EQ(parts.ballManager->ShotCount(), 0u) << "every ball is collected at once";
    EXPECT_EQ(parts.ballManager->WaitCount(), 50u);
    // All balls are back, yet the turn is still in SHOT: the delay ends it, not the collecting.
    EXPECT_EQ(Data::Ingame().m_state, GAME_STATE::SHOT);
    ASSERT_TRUE(RunUntilState(GAME_STATE::NEXT_ROUND, 3));
    // The tolerance of 2.5 frames allows for both moments being seen only in whole frames.
    EXPECT_NEAR(platform::Time::time() - keyTime, 1.0, 2.5 * kFrame);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 5));
    EXPECT_EQ(CountState(states, GAME_STATE::NEXT_ROUND), 1);
}

// The button ends the turn while the key's own end of turn is still pending. If that one still
// took effect later, it would start a second NEXT_ROUND and CHECK without a shot.
TEST_F(RoundTest, ARetrieveDuringTheKeyDelayEndsTheTurnOnce) {
    StartLevel(11);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    ShootUp();
    ASSERT_TRUE(RunUntil([] { return Data::Ingame().score > 0; }, 5));
    parts.gameManager->RetrieveBall();  // the HUD's button, pressed within the key's second
    EXPECT_EQ(Data::Ingame().m_state, GAME_STATE::NEXT_ROUND);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 5));
    Frames(90);  // past the key's delayed arrival
    EXPECT_EQ(Data::Ingame().m_state, GAME_STATE::READY);
    EXPECT_EQ(CountState(states, GAME_STATE::NEXT_ROUND), 1);
    EXPECT_EQ(CountState(states, GAME_STATE::CHECK), 1);
}

TEST_F(RoundTest, TheFirstLevelShowsTheAimingHandUntilTheFirstTouch) {
    StartLevel(7);
    // Set after StartLevel, so the field is still that of level 7 while the opening, which shows
    // the hand later, reads level 1.
    Data::Ingame().level = 1;  // the hand belongs to the first level
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    platform::Node* hand = parts.gameManager->m_objAimGuide;
    EXPECT_TRUE(hand->activeSelf());
    // The touch is only queued here; the next frame delivers it.
    platform::Input::QueuePointerDown(ScreenOf({0, 0, 0}));
    Frame();
    EXPECT_FALSE(hand->activeSelf());
}

}  // namespace
}  // namespace roundtest
