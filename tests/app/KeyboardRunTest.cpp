// The game by keys alone, through the driver's `key` command: level 1 played from the first
// aim to its result, the result popup's buttons reached by Tab and one pressed with Enter.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "RunGame.h"
#include "support/TestSupport.h"

namespace {
namespace fs = std::filesystem;

TEST(KeyboardRunTest, ARoundIsPlayedToItsResultAndLeftByKeysAlone) {
    testsupport::TempDir dir;
    const fs::path script =
        fs::path(RB_TEST_FIXTURES).parent_path() / "app" / "scripts" / "keyboard_round.txt";
    std::ifstream in(script);
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_FALSE(text.str().empty()) << script;
    apptest::GameRun run = apptest::RunGame(dir.Path(), text.str(), "LC_ALL=en_US.UTF-8", "--no-ads-fill");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u) << run.out;
    EXPECT_EQ(run.dumps[0]["ingame"]["m_state"], "CLEAR") << "the keys' volleys cleared the level";
    EXPECT_GT(run.dumps[0]["ingame"]["score"].get<int>(), 0);
    EXPECT_EQ(run.dumps[1]["focus"], "m_btnLobby");
    EXPECT_EQ(run.dumps[1]["popups"].back(), "UIPopupResult");
    // Enter pressed the focused lobby button: the round is being left.
    EXPECT_EQ(run.dumps[2]["ingame"]["m_state"], "Release");
}

}  // namespace
