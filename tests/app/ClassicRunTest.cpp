// The classic mode through the binary: from the lobby's Classic button ten turns are played and
// the game quits; the next launch's lobby shows the best turn under the button.
#include <string>

#include "InProcessGame.h"
#include "RunGame.h"
#include "save/SaveHolders.h"

namespace {

using apptest::GameRun;
using apptest::RunGame;

std::string TenClassicTurns() {
    std::string script =
        "waitfor scene SceneLobby 600\n"
        "waitfor fade NONE 60\n"
        "# The day's bonus comes first: take it and close its reward.\n"
        "press UIPopupDailyBonus/m_btnReceive\n"
        "wait 200\n"
        "back\n"
        "wait 90\n"
        "press UILobbyBottom/m_btnClassic\n"
        "waitfor scene SceneGame 300\n"
        "waitfor fade NONE 120\n";
    for (int turn = 1; turn <= 10; ++turn)
        script +=
            "waitfor ingame.m_state READY 2400\n"
            "touch down 0 -3.5\n"
            "wait 2\n"
            "touch up 0 0.5  # straight up\n"
            "waitfor ingame.m_state SHOT 10\n";
    script += "waitfor ingame.m_state READY 2400\ndump\n";
    return script;
}

class ClassicRunTest : public apptest::InProcessGame {};

TEST_F(ClassicRunTest, TenTurnsFromTheLobbyAndTheNextLaunchShowsTheBestUnderTheButton) {
    testsupport::TempDir dir;
    // A first launch goes straight into level 1; the lobby comes from the second on.
    GameRun first = RunGame(dir.Path(), "waitfor scene SceneGame 900\nwaitfor fade NONE 60\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;

    GameRun classic = RunGame(dir.Path(), TenClassicTurns());
    ASSERT_EQ(classic.exitCode, 0) << classic.err;
    ASSERT_EQ(classic.dumps.size(), 1u) << classic.out;
    const auto& round = classic.dumps[0];
    EXPECT_EQ(round["ingame"]["mode"], "CLASSIC");
    EXPECT_EQ(round["ingame"]["turn"], 11);
    EXPECT_EQ(round["user"]["classicBest"], 11);

    // The next launch, in this process, with the folder the game quit from.
    UseDataFolder(dir.Path() / "data");
    Fresh();
    SceneIntro::Build();
    ASSERT_TRUE(RunUntilScene("SceneLobby", 1200));
    EXPECT_EQ(Save::Classic().saveClassic.bestTurn, 11);
    EXPECT_FALSE(backend().FindTexts("Best: turn 11").empty());
    EXPECT_FALSE(backend().FindTexts("Classic").empty());
}

}  // namespace
