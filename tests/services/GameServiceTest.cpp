// The local game service's leaderboard and achievements: what is kept in the data folder, across a
// restart, and what its screen shows.
#include <gtest/gtest.h>

#include <fstream>

#include "ServicesFixture.h"
#include "platform/Log.h"
#include "progression/ControllerAchievement.h"
#include "services/GameServiceLocal.h"
#include "services/GameServiceRecords.h"
#include "services/GameServiceScreen.h"

namespace servicestest {
namespace {

// Runs the local game service behind the GameServiceManager facade and reads back its records and
// its screen. The level tables and a new save are loaded before Init, because the tests mark
// levels as cleared and compare the listed achievements with the tables. A second Init within a
// test stands for a restart, and Local() asks the manager again on each call. Leaderboard scores
// count only after SignIn, while achievements are recorded signed out too.
class GameServiceTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        LoadGameState();
        GameServiceManager::Init();
    }
    static GameServiceLocal& Local() {
        // The cast is to a reference, so another installed implementation throws std::bad_cast
        // here instead of giving a null service.
        return dynamic_cast<GameServiceLocal&>(GameServiceManager::Instance());
    }
    static void SignIn() {
        bool opened = false;
        // Login answers through the callback, so frames run until it has fired, ten at most.
        Local().Login({}, [&] { opened = true; });
        ASSERT_TRUE(RunUntil([&] { return opened; }, 10));
    }
    static void ClearUpTo(int last) {
        // Writes the states straight into the save, `last` included: with 25, levels 1 to 25 are
        // COMPLETE and 26 onwards CLOSE, none OPEN.
        for (auto& level : Data::Level().levelDatas)
            level.saveData->state = level.level <= last ? LOCK_STATE::COMPLETE : LOCK_STATE::CLOSE;
    }
    std::filesystem::path RecordsFile() const {
        return dataFolder() / services::GameServiceRecords::kFileName;
    }
};

TEST_F(GameServiceTest, TheLeaderboardKeepsTheBestScoreOfASignedInPlayerAcrossARestart) {
    const std::string& board = Controller::Achievement::GetLeaderboardID();
    Local().ReportLeaderboard(30, board);  // signed out: ignored
    EXPECT_TRUE(Local().records().scores().empty());
    SignIn();
    Local().ReportLeaderboard(12, board);
    // A lower score after a higher one must not replace it, so 12 stays.
    Local().ReportLeaderboard(9, board);
    ASSERT_EQ(Local().records().scores().count(board), 1u);
    EXPECT_EQ(Local().records().scores().at(board).score, 12);

    GameServiceManager::Init();  // the next start reads the file
    ASSERT_EQ(Local().records().scores().count(board), 1u);
    EXPECT_EQ(Local().records().scores().at(board).score, 12);
    // The time is the fixture's pinned noon, kept in the file along with the score.
    EXPECT_EQ(Local().records().scores().at(board).time, At(10, 12));
}

TEST_F(GameServiceTest, TheScreenListsTheScoreAndEveryAchievementWithItsMarkAndClosesOnATap) {
    ClearUpTo(25);
    Controller::Achievement::CheckAchievementGameService();  // as at start-up: levels 10 and 25
    Controller::Achievement::CheckAchievementGameService();  // again: nothing new
    SignIn();
    Local().ReportLeaderboard(25, Controller::Achievement::GetLeaderboardID());

    Local().ShowLeaderboard(Controller::Achievement::GetLeaderboardID());
    RunFrames(1);
    services::GameServiceScreen* screen = Local().screen();
    ASSERT_NE(screen, nullptr);
    const services::GameServiceBoard& board = screen->board();
    ASSERT_EQ(board.ranks.size(), 1u);
    EXPECT_EQ(board.ranks[0].rank, "1  Levels: highest level");
    EXPECT_EQ(board.ranks[0].score, "25");
    // The level achievements, then the three classic ones.
    const size_t levelRows = Data::Achievement().achievementGameServiceDatas.size();
    // With n level rows, the classic ones sit at n, n + 1 and n + 2.
    ASSERT_EQ(board.achievements.size(), levelRows + 3);
    EXPECT_EQ(board.achievements[levelRows].title, "Reach turn 50 in classic");
    EXPECT_EQ(board.achievements[levelRows + 2].title, "Reach turn 200 in classic");
    for (size_t i = 0; i < levelRows; ++i) {
        const auto& row = Data::Achievement().achievementGameServiceDatas[i];
        SCOPED_TRACE(row.level);
        EXPECT_EQ(board.achievements[i].title, "Clear level " + std::to_string(row.level));
        EXPECT_EQ(board.achievements[i].unlocked, row.level <= 25);
    }
    EXPECT_EQ(screen->shownAchievements(), static_cast<int>(board.achievements.size()));
    EXPECT_FALSE(backend().FindTexts("Leaderboard").empty());
    EXPECT_FALSE(backend().FindTexts("Highest Level").empty());
    // Only levels 10 and 25 are unlocked; the later levels and the three classic rows make up the
    // locked rest.
    EXPECT_EQ(backend().FindTexts("Unlocked").size(), 2u);
    EXPECT_EQ(backend().FindTexts("Locked").size(), board.achievements.size() - 2);

    // The tap closes the screen, so the `screen` pointer is not used after it.
    Tap(screen->closeButton().rect.Center());
    RunFrames(1);
    EXPECT_EQ(Local().screen(), nullptr);
    EXPECT_TRUE(backend().FindTexts("Leaderboard").empty());
}

TEST_F(GameServiceTest, WithoutAScoreTheScreenSaysSo) {
    // Opened without signing in or reporting a score, which leaves the ranks empty.
    Local().ShowAchievement();
    RunFrames(1);
    ASSERT_NE(Local().screen(), nullptr);
    EXPECT_TRUE(Local().screen()->board().ranks.empty());
    EXPECT_FALSE(backend().FindTexts("No scores yet. Clear a level to get on the board!").empty());
}

TEST_F(GameServiceTest, AnUnreadableRecordsFileIsSetAsideAndTheRecordsStartEmpty) {
    // This is valid JSON, but the score is text where a number belongs. The temporary stream
    // closes at the end of the statement, so the file is complete before Init reads it.
    std::ofstream(RecordsFile()) << R"({"leaderboards": {"board": {"score": "many"}}})";
    platform::Log::Capture log;
    GameServiceManager::Init();
    EXPECT_TRUE(log.Contains(RecordsFile().string()));
    EXPECT_TRUE(Local().records().scores().empty());
    auto aside = RecordsFile();
    // Appends to the whole file name and keeps its extension.
    aside += ".bad";
    EXPECT_TRUE(std::filesystem::exists(aside));

    // The file set aside must not block new records: this unlock has to survive another restart.
    Local().ReportAchievemnet("riffbreak.clear_level_0010");
    GameServiceManager::Init();
    EXPECT_TRUE(Local().records().IsUnlocked("riffbreak.clear_level_0010"));
}

}  // namespace
}  // namespace servicestest
