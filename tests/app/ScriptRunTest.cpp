// The binary driven by scripts: a fresh install's first and second launch, the Korean consent,
// and what a script's failures look like.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RunGame.h"
#include "support/TestSupport.h"

namespace {
using apptest::GameRun;
using apptest::RunGame;
namespace fs = std::filesystem;

// Both launches use the same folder, so the second one finds what the first one saved. That alone
// makes the difference between opening level one and opening the lobby.
TEST(ScriptRunTest, FreshInstallPlaysLevelOneThenTheNextLaunchOpensTheLobby) {
    testsupport::TempDir dir;
    GameRun first = RunGame(dir.Path(),
                            "dump\n"
                            "waitfor scene SceneTitle 600\n"
                            "waitfor scene SceneGame 120  # straight in, no lobby\n"
                            "waitfor fade NONE 60\n"
                            "dump\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(first.dumps.size(), 2u) << first.out;
    // The first dump comes before any wait, so the game is still in the intro and the loading time
    // has no value yet; after the walk to the game scene it is a number.
    EXPECT_EQ(first.dumps[0]["scene"], "SceneIntro");
    EXPECT_TRUE(first.dumps[0]["timings"]["introLoad"].is_null());
    const auto& game = first.dumps[1];
    EXPECT_EQ(game["scene"], "SceneGame");
    EXPECT_EQ(game["ingame"]["level"], 1);
    // The flag is already cleared while level one is open, both in the running game's user data
    // and in the save section of the dump.
    EXPECT_EQ(game["user"]["isFirstPlay"], false);
    EXPECT_EQ(game["levels"].size(), 1000u);
    EXPECT_EQ(game["saves"]["localUserData"]["isFirstPlay"], false);
    EXPECT_TRUE(game["timings"]["introLoad"].is_number());
    // Quitting after the last line saved everything.
    EXPECT_TRUE(fs::exists(dir.Path() / "data" / "data" / "localUserData.data"));

    // Waiting for either scene lets a launch that wrongly enters the level reach the dump, so the
    // scene check below reports it instead of a timeout.
    GameRun second = RunGame(dir.Path(),
                             "waitfor scene SceneLobby,SceneGame 600\n"
                             "waitfor fade NONE 60\n"
                             "dump\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    ASSERT_EQ(second.dumps.size(), 1u) << second.out;
    EXPECT_EQ(second.dumps[0]["scene"], "SceneLobby");
    EXPECT_EQ(second.dumps[0]["user"]["isFirstPlay"], false);
}

// The locale is passed to both launches, so the missing terms scene on the second one comes from
// the saved consent and not from another language.
TEST(ScriptRunTest, KoreanPlayersAgreeToTheTermsOnce) {
    testsupport::TempDir dir;
    const std::string korean = "LC_ALL=ko_KR.UTF-8";
    // The first wait also accepts the title, so skipped terms show up in the dumped scene. The
    // fade must end before the dump and the presses. Once both toggles are pressed, the script
    // waits for the game to move on without any further button.
    GameRun agree = RunGame(dir.Path(),
                            "waitfor scene SceneTerm,SceneTitle 600\n"
                            "waitfor fade NONE 60\n"
                            "dump\n"
                            "press UITermsKR/Column/m_toggleUsed\n"
                            "press m_togglePersonal\n"
                            "waitfor scene SceneTitle,SceneGame 120\n",
                            korean);
    ASSERT_EQ(agree.exitCode, 0) << agree.err;
    ASSERT_EQ(agree.dumps.size(), 1u);
    EXPECT_EQ(agree.dumps[0]["scene"], "SceneTerm");

    GameRun again = RunGame(dir.Path(),
                            "waitfor scene SceneTerm,SceneTitle 600\n"
                            "dump\n",
                            korean);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    ASSERT_EQ(again.dumps.size(), 1u);
    EXPECT_EQ(again.dumps[0]["scene"], "SceneTitle");
}

TEST(ScriptRunTest, FailuresStopTheScriptNamingTheLine) {
    testsupport::TempDir dir;
    // A regular file cannot contain other files, so saving to blocker/x.png fails on every
    // platform without touching permissions.
    std::ofstream(dir.Path() / "blocker") << "a file where the screenshot's folder would be";
    struct Case {
        std::string script;
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        {"wait 1\njump 3\n", 2, "line 2: unknown command 'jump'"},
        {"wait 2\n\npress Nowhere/m_btnPlay\ndump\n", 3,
         "line 3 (press Nowhere/m_btnPlay): no node at Nowhere/m_btnPlay"},
        {"waitfor scene SceneLobby 5\n", 3,
         "line 1 (waitfor scene SceneLobby 5): scene is \"SceneIntro\", not SceneLobby, after 5 frames"},
        {"waitfor lobby.m_btnPlay 1 5\n", 3, "the dump has no field lobby.m_btnPlay"},
        {"wait 1\npress SceneIntro/MainCamera\n", 3, "is neither a button nor a toggle"},
        {"screenshot " + (dir.Path() / "blocker" / "x.png").string() + "\n", 3, "could not be saved"},
    };
    for (const Case& c : cases) {
        GameRun run = RunGame(dir.Path(), c.script);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.script << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.script << run.err;
        // The scripts that end in a dump fail before reaching it, so a dump here would mean the
        // run went on after the failure.
        EXPECT_TRUE(run.dumps.empty()) << c.script;
    }
}

TEST(ScriptRunTest, OptionalPressesAndScreenshots) {
    testsupport::TempDir dir;
    const fs::path shot = dir.Path() / "intro.png";
    GameRun run = RunGame(dir.Path(),
                          "press? Nowhere/m_btnPlay\n"
                          "wait 1s\n"
                          "screenshot " +
                              shot.string() +
                              "\n"
                              "dump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 1u);
    // Exactly 60 also shows that the skipped press and the screenshot did not advance the frame
    // count.
    EXPECT_EQ(run.dumps[0]["frame"], 60);  // one second of the fixed 1/60 s clock
    std::ifstream png(shot, std::ios::binary);
    // The buffer starts zeroed, so a missing or empty file fails the comparison below. A PNG file
    // begins with one non-text byte and then the letters "PNG", hence the offset of 1.
    char signature[8] = {};
    png.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

TEST(ScriptRunTest, APathNamesItsButtonByThePopupOrRootAndTheButtonsOwnName) {
    testsupport::TempDir dir;
    // A fresh folder leads straight into level one, so this run is needed before the lobby can be
    // reached.
    ASSERT_EQ(RunGame(dir.Path(), "waitfor scene SceneGame 600\n").exitCode, 0);  // the first launch
    // The second launch opens the daily bonus over the lobby; it is received first.
    GameRun run = RunGame(dir.Path(),
                          "waitfor scene SceneLobby 600\n"
                          "waitfor fade NONE 60\n"
                          "press UIPopupDailyBonus/m_btnReceive\n"
                          "waitfor popups.1 UIPopupRewardEffect 300\n"
                          "wait 400\n"
                          "press UIPopupRewardEffect/m_btnReceive\n"
                          "waitfor topPopupState null 600\n"
                          "press SceneLobby/m_btnSetting\n"
                          "waitfor topPopupState OPEN_COMPLETE 120\n"
                          "dump\n"
                          "press UIPopupSetting/m_btnLanguage\n"
                          "dump\n"
                          "press UIPopupSetting/Nowhere\n");
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_NE(run.err.find("line 13 (press UIPopupSetting/Nowhere): no node at UIPopupSetting/Nowhere"),
              std::string::npos)
        << run.err;
    // Dumps taken before the failing line are still delivered, so the results can be checked
    // although the run ended with code 3.
    ASSERT_EQ(run.dumps.size(), 2u) << run.out << run.err;
    EXPECT_EQ(run.dumps[0]["popups"].back(), "UIPopupSetting");
    const auto& before = run.dumps[0]["saves"]["setting"]["language"];
    const auto& after = run.dumps[1]["saves"]["setting"]["language"];
    ASSERT_TRUE(before.is_number());
    // The language is stored as a number from 0 to 15 and one press moves it on by one: 3 becomes
    // 4, and 15 wraps to 0.
    EXPECT_EQ(after.get<int>(), (before.get<int>() + 1) % 16) << "the language button was pressed";
}

// A press lands where a finger would: a button under a popup's backdrop cannot be pressed, and the
// run says what covers it; press-through reaches it on purpose.
TEST(ScriptRunTest, APressOnACoveredButtonFailsNamingWhatCoversIt) {
    testsupport::TempDir dir;
    ASSERT_EQ(RunGame(dir.Path(), "waitfor scene SceneGame 600\n").exitCode, 0);  // the first launch
    const std::string lobbyUnderTheDailyBonus =
        "waitfor scene SceneLobby 600\n"
        "waitfor fade NONE 60\n"
        "waitfor popups.0 UIPopupDailyBonus 60\n";
    GameRun covered = RunGame(dir.Path(), lobbyUnderTheDailyBonus + "press SceneLobby/m_btnSetting\n");
    EXPECT_EQ(covered.exitCode, 3) << covered.err;
    EXPECT_NE(
        covered.err.find("line 4 (press SceneLobby/m_btnSetting): SceneLobby/m_btnSetting is covered by "
                         "UIManager/PopupRoot/PopupBack"),
        std::string::npos)
        << covered.err;

    // "press?" also forgives a covered button, not just a missing node: the run goes on, and the
    // one popup in the dump is still the daily bonus.
    GameRun skipped = RunGame(dir.Path(), lobbyUnderTheDailyBonus + "press? SceneLobby/m_btnSetting\ndump\n");
    EXPECT_EQ(skipped.exitCode, 0) << skipped.err;
    ASSERT_EQ(skipped.dumps.size(), 1u) << skipped.err;
    EXPECT_EQ(skipped.dumps[0]["popups"].size(), 1u) << "nothing opened";

    // The settings popup opens at index 1, above the daily bonus at index 0, which shows that the
    // press reached the lobby without closing what covered it.
    GameRun through = RunGame(dir.Path(), lobbyUnderTheDailyBonus +
                                              "press-through SceneLobby/m_btnSetting\n"
                                              "waitfor popups.1 UIPopupSetting 120\n");
    EXPECT_EQ(through.exitCode, 0) << through.err;
}

}  // namespace
