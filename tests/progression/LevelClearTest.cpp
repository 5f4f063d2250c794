// Clearing a level: stars, first-clear unlocks and reports, the piggy bank fed by stars, and the
// interstitial rhythm of level results, and the notice when the clear cannot be saved.
#include <algorithm>
#include <filesystem>
#include <limits>

#include "ProgressionFixture.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerLevel.h"
#include "progression/ControllerUser.h"
#include "save/SaveRanges.h"
#include "services/Toast.h"
#include "shell/SaveNotice.h"

namespace progressiontest {
namespace {

// Runs Controller::Level::ClearLevel on round data that is filled in by hand, so the tests need no
// map and choose the stars through the score alone.
class LevelClearTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        Controller::Init();
    }

    // Finishes a round of `level` with `score` against thresholds 105 / 210.
    static void FinishRound(int level, int score) {
        // Sets just the fields a clear is judged by. With these thresholds 104 gives one star, 105
        // to 210 two, and 211 or more three.
        Data::Ingame().level = level;
        Data::Ingame().secondStarScore = 105;
        Data::Ingame().maxStarScore = 210;
        Data::Ingame().score = score;
        Controller::Level::ClearLevel();
    }

    bool Saw(const std::string& line) const {
        return std::find(events.begin(), events.end(), line) != events.end();
    }
};

TEST(StarCount, ThresholdsAreStrictForThreeStarsAndInclusiveForTwo) {
    struct Case {
        int score, second, max, stars;
    };
    // With both thresholds at 0, a score of 0 reaches the second one but does not exceed the
    // maximum, hence two stars; a single point is enough for three.
    const Case cases[] = {
        {211, 105, 210, 3}, {210, 105, 210, 2}, {105, 105, 210, 2},
        {104, 105, 210, 1}, {0, 105, 210, 1},   {0, 0, 0, 2},  // no counted brick: thresholds 0
        {1, 0, 0, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Controller::Level::GetStarCount(c.score, c.second, c.max), c.stars)
            << c.score << " against " << c.second << "/" << c.max;
}

// Level 15 is chosen because several rules meet there: it completes a group of fifteen, which
// gives the extra ball, and it comes right before the item that opens at 16.
TEST_F(LevelClearTest, FirstClearOfLevel15OpensTheNextLevelItsUnlocksAndAnExtraBall) {
    CompleteLevelsUpTo(14);
    // Runs again because the start-up bookkeeping in SetUp saw no cleared level. The starting ball
    // and clear counts are read after it, and its reports are dropped by events.clear().
    Controller::Init();
    const int balls = User().additiveBall;
    const int clears = User().clearLevel;
    LevelSave(15).enableAdsSplash = true;
    events.clear();

    FinishRound(15, 150);

    EXPECT_EQ(LevelSave(15).state, LOCK_STATE::COMPLETE);
    EXPECT_EQ(LevelSave(15).star, 2);
    EXPECT_FALSE(LevelSave(15).enableAdsSplash);
    EXPECT_EQ(LevelSave(16).state, LOCK_STATE::OPEN);
    EXPECT_EQ(LevelSave(17).state, LOCK_STATE::CLOSE);
    EXPECT_EQ(User().additiveBall, balls + 1);
    EXPECT_EQ(User().clearLevel, clears + 1);
    EXPECT_EQ(Data::Item().GetItemData(ITEM_TYPE::GUADIAN_BRICK)->saveData->state,
              LOCK_STATE::OPEN);  // opens at 16
    EXPECT_EQ(Data::Item().GetItemData(ITEM_TYPE::REMOVE_LASTLINE)->saveData->state,
              LOCK_STATE::CLOSE);                                                                     // 20
    EXPECT_EQ(Data::Item().GetItemData(ITEM_TYPE::ADD_BALL)->saveData->state, LOCK_STATE::COMPLETE);  // 12
    EXPECT_EQ(Data::Item().GetStartItemData(START_ITEM_TYPE::ROCKET)->saveData->state, LOCK_STATE::OPEN);
    EXPECT_TRUE(Saw("Leaderboard 15"));
    EXPECT_TRUE(Saw("LevelComplete 15"));

    // The clear was saved: a restart from the files sees it.
    Save::Reset();
    // Unlike QuitAndRestart, this neither saves nor runs Controller::Init. What is read back can
    // therefore only come from the save that ClearLevel made itself, not from later bookkeeping.
    platform::PrefStore::Reload();
    Save::LoadData();
    Data::LoadData();
    EXPECT_EQ(LevelSave(15).state, LOCK_STATE::COMPLETE);
    EXPECT_EQ(LevelSave(16).state, LOCK_STATE::OPEN);
}

TEST_F(LevelClearTest, FirstClearReportsTheAchievementsOfExactlyThatLevel) {
    CompleteLevelsUpTo(9);
    events.clear();
    FinishRound(10, 300);
    EXPECT_TRUE(Saw("Achievement ach.level10"));
    EXPECT_FALSE(Saw("Achievement ach.level50"));
}

// The bank gets 5 coins for each star above the old best: from 1 star to 3 is two new stars, so 40
// becomes 50. The later one-star result adds nothing and takes nothing away.
TEST_F(LevelClearTest, ReplayRaisesStarsAndFeedsThePiggyBankWithTheDifferenceOnly) {
    CompleteLevelsUpTo(12, 2);
    LevelSave(7).star = 1;
    const LOCK_STATE level8 = LevelSave(8).state;
    const int clears = User().clearLevel;
    SaveCoinPig& bank = *Data::CoinPig().coinPigData.m_saveData;
    bank.coin = 40;
    events.clear();

    FinishRound(7, 500);  // 3 stars after a 1-star best

    EXPECT_EQ(LevelSave(7).star, 3);
    // prevStarCount keeps the best from before the clear, as prevCoin does for the bank. It
    // follows every clear, so it reads 3 after the weaker second round.
    EXPECT_EQ(Data::Level().GetLevelData(7)->prevStarCount, 1);
    EXPECT_EQ(bank.coin, 50);
    EXPECT_EQ(Data::CoinPig().coinPigData.prevCoin, 40);
    EXPECT_EQ(LevelSave(8).state, level8);
    EXPECT_EQ(User().clearLevel, clears);
    EXPECT_FALSE(Saw("LevelComplete 7"));

    FinishRound(7, 50);  // 1 star: the best stays, nothing more for the bank
    EXPECT_EQ(LevelSave(7).star, 3);
    EXPECT_EQ(Data::Level().GetLevelData(7)->prevStarCount, 3);
    EXPECT_EQ(bank.coin, 50);
}

// The patterns mean every fifth result at 0 cleared levels, every third at 30, every second at 50
// and every one at 100.
TEST_F(LevelClearTest, InterstitialPeriodShrinksWithProgress) {
    struct Case {
        int cleared;
        const char* pattern;  // one letter per level result: y = offer an interstitial
    };
    const Case cases[] = {
        {0, "nnnnynnnny"},
        {30, "nnynnynny"},
        {50, "nynyny"},
        {100, "yyyy"},
    };
    for (const Case& c : cases) {
        CompleteLevelsUpTo(c.cleared);
        // Each question advances this counter, so it goes back to 0 to start every case at the
        // beginning of its period.
        Data::Level().levelClearCount = 0;
        std::string answers;
        for (size_t i = 0; c.pattern[i]; ++i)
            answers += Controller::Level::IsEnableLevelInterAds() ? 'y' : 'n';
        EXPECT_EQ(answers, c.pattern) << c.cleared << " levels cleared";
    }
}

TEST_F(LevelClearTest, AClearThatCannotBeSavedTellsThePlayerOnceAndTheNextSaveWritesIt) {
    namespace fs = std::filesystem;
    // The notice remembers that it has been shown; without the reset an earlier failure could
    // silence the first one here.
    SaveNotice::Reset();
    const fs::path levelTmp = Save::SaveFilePath("level").string() + ".tmp";
    // A write of the level file goes to /dev/full, as on a full disk (the failed write removes
    // the link).
    auto fillDisk = [&] {
        // The folder may not exist before the first save, and the link cannot be created without
        // it.
        fs::create_directories(levelTmp.parent_path());
        fs::create_symlink("/dev/full", levelTmp);
    };
    auto shown = [] {
        services::ToastView* toast = services::Toast::Current();
        std::string text = toast ? toast->text() : "";
        // Removes the toast once its text has been copied, so that the next call sees only a toast
        // raised since.
        if (toast) toast->node()->Destroy();
        return text;
    };

    fillDisk();
    FinishRound(15, 300);
    EXPECT_EQ(shown(), "Your progress could not be saved: the disk is full");
    // The link has to be set again, since the failed write removed it.
    fillDisk();
    FinishRound(15, 300);
    EXPECT_EQ(shown(), "") << "a failure after the first is not told again";
    // A failure on the level file must not keep the other save files from being written.
    EXPECT_TRUE(fs::is_regular_file(Save::SaveFilePath("userData")));

    // No link this time: the save succeeds and writes the stars the two failed attempts could not.
    // It also rearms the notice.
    FinishRound(15, 300);
    EXPECT_EQ(shown(), "");
    Save::Reset();
    platform::PrefStore::Reload();
    Save::LoadData();
    const auto& levels = Save::Level().levels;
    // Searches the save holder directly, because the runtime data behind LevelSave has not been
    // rebuilt after the reset.
    auto level15 =
        std::find_if(levels.begin(), levels.end(), [](const SaveLevel& l) { return l.level == 15; });
    ASSERT_NE(level15, levels.end());
    EXPECT_EQ(level15->star, 3);
    // After a save that worked, the next failure is told again; another cause has its own text.
    fs::remove(Save::SaveFilePath("level"));
    // A folder in place of the level file makes the write fail for a reason other than a full
    // disk. The file is removed first, as a folder cannot be created over it.
    fs::create_directories(Save::SaveFilePath("level"));
    EXPECT_FALSE(SaveNotice::SaveProgress());
    EXPECT_EQ(shown(), "Your progress could not be saved");
}

// Each sum here would leave the int32_t range or the allowed range if it were simply added. Gems
// are held between 0 and kMaxGem, both while pending in prevGem and when CheckPrevGem pays them
// out; the score stops at the largest int32_t.
TEST_F(LevelClearTest, GemAndScoreSumsStopAtTheirBounds) {
    User().gem = Save::kMaxGem - 10;
    Controller::User::AddPrevGem(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(User().prevGem, Save::kMaxGem);
    Controller::User::CheckPrevGem();
    EXPECT_EQ(User().gem, Save::kMaxGem);
    Controller::User::AddGem(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(User().gem, Save::kMaxGem);
    Controller::User::AddGem(std::numeric_limits<int32_t>::min());
    EXPECT_EQ(User().gem, 0);

    Controller::Ingame::SetScore(std::numeric_limits<int32_t>::max() - 5);
    Controller::Ingame::AddScore(100);
    EXPECT_EQ(Data::Ingame().score, std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace progressiontest
