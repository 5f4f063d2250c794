// Whole rounds through the round's screens: ready popup, HUD, continue, pause and result, each
// pressed through its own buttons.
#include "ScreensFixture.h"
#include "field/GameBrickItem.h"
#include "platform/ui/Text.h"
#include "screens/round/RoundUi.h"
#include "screens/round/UICoinPig.h"
#include "screens/round/UIPopupContinue.h"
#include "screens/round/UIPopupResult.h"
#include "screens/round/UIResultParts.h"
#include "services/AdManager.h"
#include "services/AdSession.h"
#include "services/LocalAdNetwork.h"

namespace screenstest {
namespace {

// Plays rounds headless by pressing HUD and popup buttons by node path, stepping frames and then
// checking round state, saves, sounds and recorded analytics. EnterLevel leaves the round in
// READY; a shot moves it to SHOT, and from there it comes back to READY or ends in CLEAR or DIE.
// Waits are bounded in seconds of frames, so a round that stalls fails instead of hanging. Popups
// are awaited until fully open before a press, because their buttons act only after the opening
// animation.
constexpr const char* kRetrieve = "SceneGame/UIIngame/UIIngameBottom/m_cavasGroupShot/m_btnRetrieve";
constexpr const char* kPause = "SceneGame/UIIngame/UIIngameTop/m_btnPause";

// Returns a marker naming the path when the node or its Text is absent, so a failed comparison
// shows which lookup went wrong.
std::string TextAt(const std::string& path) {
    Node* node = ScreensTest::Find(path);
    auto* text = node ? node->GetBehaviour<ui::Text>() : nullptr;
    return text ? text->text() : "<no text at " + path + ">";
}

// Reads the same table the screens use, so expectations follow the translation data and not a
// copied wording.
std::string Translated(const char* key) {
    return TranslateManager::Instance().GetTranslateText(key);
}

// A missing node counts as not shown, just like a hidden one; only a true result proves that the
// path exists.
bool IsShown(const std::string& path) {
    Node* node = ScreensTest::Find(path);
    return node && node->activeInHierarchy();
}

// Adds helpers that play whole turns. A fatal assertion inside a helper ends only that helper, not
// the calling test, so tests check the state again where they depend on it.
class RoundFlowScreensTest : public ScreensTest {
protected:
    // One volley fired and called back at once with the HUD's retrieve button; runs until the
    // round waits for the aim again or is lost.
    void ShootAndRetrieve() {
        ShootUp();
        ASSERT_EQ(Data::Ingame().m_state, GAME_STATE::SHOT);
        Press(kRetrieve);
        // Either state ends the turn, since the field may reach the bottom after the volley. A
        // volley that clears the level meets neither and runs into the ten-second limit, so use
        // this on levels that survive a shot.
        ASSERT_TRUE(RunUntil(
            [] {
                const GAME_STATE s = Data::Ingame().m_state;
                return s == GAME_STATE::READY || s == GAME_STATE::DIE;
            },
            10));
    }
    // Plays turns until the field reaches the bottom and the continue popup is fully open.
    void LoseUntilContinue() {
        // DIE is tested before each shot, so an already lost round takes none; the cap of six
        // turns keeps a level that never loses from looping on.
        for (int turn = 0; turn < 6 && Data::Ingame().m_state != GAME_STATE::DIE; ++turn) ShootAndRetrieve();
        ASSERT_EQ(Data::Ingame().m_state, GAME_STATE::DIE);
        ASSERT_TRUE(RunUntilOpen("UIPopupContinue", 4));
    }
};

TEST_F(RoundFlowScreensTest, ReadyPlayClearResultNextOpensTheNextLevelsReadyPopup) {
    // Must be set before EnterLevel. With no earlier clear all three stars count as new, which the
    // coin total below relies on.
    LevelSave(2).state = LOCK_STATE::OPEN;  // reached, never cleared
    EnterLevel(2);
    EXPECT_EQ(OpenNames(), std::vector<std::string>{}) << "play closes every popup";
    EXPECT_EQ(Sounds(SOUND_EFFECT_TYPE::boxPopup), 1) << "the opening banner played";
    EXPECT_EQ(TextAt("SceneGame/UIIngame/UIIngameTop/m_textStage"), Translated("Normal23") + " 2");

    // The balls are not retrieved here: the volley has to fly on until it has broken the bricks.
    ShootUp();  // three one-hit bricks straight above
    ASSERT_TRUE(RunUntilOpen("UIPopupResult", 40));
    ASSERT_EQ(Data::Ingame().m_state, GAME_STATE::CLEAR);
    EXPECT_EQ(LevelSave(2).star, 3);
    EXPECT_EQ(TextAt("UIPopupResult/Body/TitlePad/Title"), Translated("Normal24"));
    EXPECT_TRUE(IsShown("UIPopupResult/Body/m_btnNext"));
    EXPECT_FALSE(IsShown("UIPopupResult/Body/m_btnRetryFail"));

    // The clear sequence: three stars land, three gems reach the pig; the buttons wait for it.
    auto* result = static_cast<UIPopupResult*>(Open("UIPopupResult"));
    EXPECT_TRUE(result->isEffecting());
    // Press fails on a hidden or non-interactable button, so this click does reach the popup, and
    // it is the popup that ignores it during the effect.
    Press("UIPopupResult/Body/m_btnNext");
    EXPECT_TRUE(FullyOpen("UIPopupResult")) << "next is ignored while the stars land";
    ASSERT_TRUE(RunUntil([&] { return !result->isEffecting(); }, 8));
    for (UIResultStar* star : result->m_arrayUIStars)
        EXPECT_EQ(star->state(), UIResultStar::STAR_STATE::WAIT_EFFECT);
    EXPECT_EQ(Sounds(SOUND_EFFECT_TYPE::starLanding), 3);
    // Compares the displayed amount with the saved one first; the next check pins the value
    // itself: 3 new stars x 5 coins = 15.
    EXPECT_EQ(result->m_coinPig->shownCoin(), Data::CoinPig().coinPigData.m_saveData->coin);
    EXPECT_EQ(result->m_coinPig->shownCoin(), 15) << "five coins per new star";

    Press("UIPopupResult/Body/m_btnNext");
    ASSERT_TRUE(RunUntilOpen("UIPopupReady"));
    EXPECT_EQ(Data::Ingame().level, 3);
    EXPECT_EQ(TextAt("UIPopupReady/Body/TitlePad/Title"), Translated("Normal23") + " 3");
    EXPECT_EQ(OpenNames(), std::vector<std::string>{"UIPopupReady"});
    EXPECT_EQ(Scene(), "SceneGame") << "the next level's ready popup opens over the finished round";
}

TEST_F(RoundFlowScreensTest,
       GemContinuesChargeRisingPricesOnlyWhenAffordableThenGivingUpShowsTheFailedResult) {
    // Enough for one continue but not two: 250 - 200 leaves 50, short of the 300 asked next.
    User().gem = 250;
    EnterLevel(3);  // unbreakable-strong bricks down column 0: lost after one turn
    ShootAndRetrieve();
    ASSERT_EQ(Data::Ingame().m_state, GAME_STATE::DIE);
    // Waits only until the popup exists, not until it is fully open, so the label is read before
    // the countdown has moved off 10.
    ASSERT_TRUE(RunUntil([] { return Open("UIPopupContinue") != nullptr; }, 3));
    EXPECT_EQ(TextAt("UIPopupContinue/Body/m_textCountDown"), "10") << "the countdown starts at 10";
    ASSERT_TRUE(RunUntilOpen("UIPopupContinue"));
    EXPECT_EQ(TextAt("UIPopupContinue/Body/m_btnGem/Label"), "200");

    Press("UIPopupContinue/Body/m_btnGem");
    EXPECT_EQ(User().gem, 50);
    // The key is compared letter for letter, "continnue" included; the number after it is the
    // level.
    EXPECT_EQ(events.back(), "UseGem continnue_3");
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 5));
    EXPECT_EQ(Data::Ingame().continueGemCount, 1);

    LoseUntilContinue();
    EXPECT_EQ(TextAt("UIPopupContinue/Body/m_btnGem/Label"), "300") << "the second continue costs more";
    {
        // The request for the shop is observed through the log. The capture lives only in this
        // block, so an earlier message cannot satisfy the check.
        Log::Capture log;
        Press("UIPopupContinue/Body/m_btnGem");  // 50 gems: the shop is asked for, nothing is taken
        EXPECT_TRUE(log.Contains("UIPopupShop"));
    }
    EXPECT_EQ(User().gem, 50);
    EXPECT_EQ(Data::Ingame().continueGemCount, 1);
    // A refused purchase must leave the popup usable, as the player can still give up with its
    // close button.
    EXPECT_TRUE(FullyOpen("UIPopupContinue"));

    Press("UIPopupContinue/Body/m_btnClose");
    ASSERT_TRUE(RunUntilOpen("UIPopupResult"));
    EXPECT_EQ(Open("UIPopupContinue"), nullptr);
    EXPECT_EQ(Data::Ingame().m_state, GAME_STATE::DIE);
    EXPECT_TRUE(LevelSave(3).enableAdsSplash);
    // Searched for anywhere in the list, so the check does not depend on what else is reported
    // around the failure.
    EXPECT_NE(std::find(events.begin(), events.end(), "LevelFail 3"), events.end());
    EXPECT_EQ(TextAt("UIPopupResult/Body/TitlePad/Title"), Translated("Normal72"));
    EXPECT_TRUE(IsShown("UIPopupResult/Body/m_btnRetryFail"));
    EXPECT_FALSE(IsShown("UIPopupResult/Body/m_btnNext"));
    auto* result = static_cast<UIPopupResult*>(Open("UIPopupResult"));
    EXPECT_FALSE(result->isEffecting()) << "a failed level has nothing to animate";
    for (UIResultStar* star : result->m_arrayUIStars)
        EXPECT_EQ(star->state(), UIResultStar::STAR_STATE::DISABLE);

    // Retry from the failed result: the same level's ready popup.
    Press("UIPopupResult/Body/m_btnRetryFail");
    ASSERT_TRUE(RunUntilOpen("UIPopupReady"));
    EXPECT_EQ(Data::Ingame().level, 3);
}

TEST_F(RoundFlowScreensTest, TheCountdownGivesUpOnceAfterTenSecondsOfGameTime) {
    EnterLevel(3);
    ShootAndRetrieve();
    ASSERT_TRUE(RunUntil([] { return Open("UIPopupContinue") != nullptr; }, 3));
    // Taken on the frame where the popup is first found, so the opening animation counts towards
    // the ten seconds.
    const double opened = Time::time();
    ASSERT_TRUE(RunUntil([] { return Open("UIPopupResult") != nullptr; }, 12));
    // Both ends are noticed only at frame boundaries, hence a tolerance of a few frames.
    EXPECT_NEAR(Time::time() - opened, 10.0, 3 * kFrame);
    // Keeps running after the result has opened, so a countdown that fired again would show up in
    // the two counts below.
    Frames(120);
    EXPECT_EQ(Sounds(SOUND_EFFECT_TYPE::failed), 1) << "the result opened exactly once";
    EXPECT_EQ(std::count(events.begin(), events.end(), "LevelFail 3"), 1);
}

TEST_F(RoundFlowScreensTest, TheCountdownHoldsWhileTheContinueAdvertIsOnScreenAndItsRewardContinues) {
    EnterLevel(3);
    ShootAndRetrieve();
    ASSERT_TRUE(RunUntilOpen("UIPopupContinue", 4));
    // A rewarded advert that pays only after 12 real seconds: longer than the whole countdown.
    auto& network = services::LocalAdNetwork::Get();
    // The 12 seconds exceed the 10-second countdown: if the countdown ran on behind the advert,
    // the level would be lost before the reward came.
    network.Configure({0.05, 12.0, 0.1});
    AdManager::Instance().Init(AdsSetting::Load());
    ASSERT_TRUE(RunUntil([] { return RoundUi::IsRewardReady(); }, 2));
    auto* popup = static_cast<UIPopupContinue*>(Open("UIPopupContinue"));

    // Closed early: no reward, and the countdown goes on from where it stood.
    Press("UIPopupContinue/Body/m_btnAds");
    // There may be no session yet just after the press, so the pointer is tested before it is
    // asked whether it has opened.
    ASSERT_TRUE(RunUntil([&] { return network.session() && network.session()->opened(); }, 2));
    const float held = popup->elapsed();
    Frames(180);
    // Exact equality is intended: the elapsed value must not advance by even one frame.
    EXPECT_EQ(popup->elapsed(), held) << "no game second counts while the advert is shown";
    network.session()->RequestClose();
    ASSERT_TRUE(RunUntil([&] { return !network.IsShowingFullScreen(); }, 2));
    Frames(30);
    EXPECT_GT(popup->elapsed(), held);
    EXPECT_TRUE(FullyOpen("UIPopupContinue"));

    // Watched to the reward, the round continues although the advert outlasted the countdown.
    ASSERT_TRUE(RunUntil([] { return RoundUi::IsRewardReady(); }, 2));
    Press("UIPopupContinue/Body/m_btnAds");
    // The limit of 14 seconds leaves room beyond the 12 the reward takes.
    ASSERT_TRUE(RunUntil([&] { return network.session() && network.session()->rewardEarned(); }, 14));
    EXPECT_EQ(Open("UIPopupResult"), nullptr) << "the level is not lost while the player watches";
    network.session()->RequestClose();
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 5));
    EXPECT_EQ(Open("UIPopupResult"), nullptr);
    EXPECT_FALSE(Data::Ingame().isEnableContinueAds) << "the advert continue is offered once a round";
    // The level appears in two forms: plain in the key ("continue_3") and padded to four digits in
    // the second argument ("0003").
    EXPECT_NE(std::find(events.begin(), events.end(), "ShowRewardAds continue_3 0003"), events.end());
    EXPECT_EQ(std::count(events.begin(), events.end(), "LevelFail 3"), 0);
}

TEST_F(RoundFlowScreensTest, PauseHoldsGameTimeUntilItClosesAndTheBackKeyResumes) {
    EnterLevel(2);
    Press(kPause);
    ASSERT_TRUE(RunUntilOpen("UIPopupPause"));
    EXPECT_EQ(Time::timeScale(), 0.f);
    // Frames go on running while paused, but with a time scale of 0 they add nothing, so the times
    // are compared exactly.
    const double frozen = Time::time();
    Frames(30);
    EXPECT_EQ(Time::time(), frozen) << "game time stands while paused";
    Press("UIPopupPause/Body/m_btnContinue");
    ASSERT_TRUE(RunUntilClosed("UIPopupPause"));
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_EQ(Data::Ingame().m_state, GAME_STATE::READY);

    // The back key in the game scene pauses, and on the pause popup resumes.
    EXPECT_TRUE(UIManager::Instance().AndroidBackKey());
    ASSERT_TRUE(RunUntilOpen("UIPopupPause"));
    EXPECT_EQ(Time::timeScale(), 0.f);
    UIManager::Instance().AndroidBackKey();
    ASSERT_TRUE(RunUntilClosed("UIPopupPause"));
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_EQ(Data::Ingame().m_state, GAME_STATE::READY);
}

TEST_F(RoundFlowScreensTest, PauseToLobbyAsksFirstThenLeavesTheRound) {
    EnterLevel(2);
    Press(kPause);
    ASSERT_TRUE(RunUntilOpen("UIPopupPause"));
    Press("UIPopupPause/Body/m_btnLobby");
    ASSERT_TRUE(RunUntilOpen("UIPopupNotice"));
    EXPECT_EQ(TextAt("UIPopupNotice/Body/m_btnYes/Label"), Translated("Normal12")) << "Yes stays";
    EXPECT_EQ(TextAt("UIPopupNotice/Body/m_btnNo/Label"), Translated("Normal11")) << "No leaves";
    // The roles are reversed from what the names suggest: m_btnNo is the one that leaves the
    // round.
    Press("UIPopupNotice/Body/m_btnNo");
    // Also waits for the scene fade to finish, not just for the lobby root to appear.
    ASSERT_TRUE(RunUntilScene("SceneLobby"));
    EXPECT_EQ(Data::Ingame().m_state, GAME_STATE::Release);
    // The round was left while paused at scale 0; without this reset the lobby would stand still
    // in game time.
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_TRUE(RunUntil([] { return OpenNames().empty(); }, 1));
}

// Hit points of every brick on the field, so a replay can be seen to undo a volley's damage.
int32_t FieldHp() {
    // The cast yields null for empty tiles and for tiles that are not bricks, so neither adds to
    // the sum.
    int32_t sum = 0;
    for (const auto& column : Data::Ingame().m_arrayTiles)
        for (const auto& tile : column)
            if (auto* brick = dynamic_cast<BaseBrickData*>(tile.get())) sum += brick->hp;
    return sum;
}

// Aims at the lowest brick standing on the field and releases.
void ShootAtLowestBrick(GameManager* manager) {
    // Takes the first match in storage order and stops. A brick without a brickItem is skipped,
    // because the target position comes from that item's node.
    for (const auto& column : Data::Ingame().m_arrayTiles)
        for (const auto& tile : column)
            if (auto* brick = dynamic_cast<BaseBrickData*>(tile.get()); brick && brick->brickItem) {
                const Vec3 target = brick->brickItem->node()->position();
                manager->OnPointDown(target);
                manager->OnPointUp(target);
                return;
            }
    FAIL() << "no brick on the field";
}

TEST_F(RoundFlowScreensTest, ItemsActWhileAimingAndTheReplayUndoesTheVolleyInFlightForItsPrice) {
    // State and count go into the save before the level is entered, so the HUD starts with a
    // usable item and two in stock.
    ItemData* addBall = Data::Item().GetItemData(ITEM_TYPE::ADD_BALL);
    addBall->saveData->state = LOCK_STATE::COMPLETE;
    addBall->saveData->count = 2;
    EnterLevel(5);  // strong bricks high up in column 0: neither cleared nor lost soon
    const std::string item =
        "SceneGame/UIIngame/UIIngameBottom/m_cavasGroupReady/m_arrayBtnItems_0/m_btnClick";
    const std::string replay = "SceneGame/UIIngame/UIIngameBottom/m_cavasGroupShot/m_btnRestoreStage";
    // TryPress is used where a refusal is expected: it returns the reason as text, whereas Press
    // would fail the test.
    EXPECT_FALSE(TryPress(replay).empty()) << "nothing is in flight to replay while aiming";
    Press(item);
    EXPECT_EQ(addBall->saveData->count, 1);
    EXPECT_TRUE(Data::Ingame().enableAddBallWithItem);

    // Enough gems: the volley in flight is undone for 100 gems and the round aims again.
    User().gem = 150;
    // The baseline is taken after the item is used and before the shot, so it holds exactly what
    // the replay must restore.
    const int32_t before = FieldHp();
    ShootAtLowestBrick(Manager());
    ASSERT_EQ(Data::Ingame().m_state, GAME_STATE::SHOT);
    EXPECT_FALSE(TryPress(item).empty()) << "items are not offered during the volley";
    // Waiting for real damage matters: without a hit, the later comparison with the baseline would
    // pass even if nothing were undone.
    ASSERT_TRUE(RunUntil([before] { return FieldHp() < before; }, 5)) << "the volley hits bricks";
    // Cleared and subscribed just before the press, and unsubscribed right after it, so the list
    // holds only the changes the replay itself causes. No frame runs in between, so the change to
    // READY must happen within the press.
    states.clear();
    Controller::Ingame::m_eventChangeGameState.Subscribe(
        this, [this] { states.push_back(Data::Ingame().m_state); });
    Press(replay);
    Controller::Ingame::m_eventChangeGameState.Unsubscribe(this);
    EXPECT_EQ(User().gem, 50);
    EXPECT_EQ(events.back(), "UseGem replay_5");
    EXPECT_EQ(states, std::vector<GAME_STATE>{GAME_STATE::READY}) << "the round manager replayed the turn";
    EXPECT_EQ(FieldHp(), before) << "every hit of the undone volley is taken back";
    // The item spent before the volley stays spent: the replay neither returns it nor takes
    // another.
    EXPECT_EQ(addBall->saveData->count, 1);

    // Too few gems: the shop opens, nothing is taken and the volley flies on.
    User().gem = 99;
    ShootUp();
    ASSERT_EQ(Data::Ingame().m_state, GAME_STATE::SHOT);
    {
        Log::Capture log;
        Press(replay);
        EXPECT_TRUE(log.Contains("UIPopupShop"));
    }
    EXPECT_EQ(User().gem, 99) << "too few gems: nothing is taken, nothing replayed";
    EXPECT_EQ(Data::Ingame().m_state, GAME_STATE::SHOT);
}

}  // namespace
}  // namespace screenstest
