// Every popup the lobby opens is reached, opened and closed by keys alone, through the driver:
// Tab (the focus in reading order) to its button, Enter to press it, Escape to close it again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ReturningPlayerSave.h"
#include "app/AppLoop.h"
#include "platform/DataFolder.h"
#include "platform/PrefStore.h"
#include "platform/ProcessState.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerInit.h"
#include "save/Save.h"
#include "save/SaveHolders.h"
#include "shell/TranslateManager.h"
#include "support/TestSupport.h"
#include "tables/Data.h"
#include "tables/IngameData.h"
#include "tables/Table.h"

namespace {

namespace fs = std::filesystem;

void ResetGameState() {
    apptest::ResetGameHolders();
}

// A returning player: the lobby opens with no popup of its own.
void WritePlayerSave(const fs::path& dataFolder) {
    apptest::WriteReturningPlayerSave(dataFolder);
}

std::vector<nlohmann::json> RunScript(const fs::path& dir, const std::string& text) {
    const fs::path script = dir / "script.txt";
    std::ofstream(script) << text;
    // A run before this one in the process ended by quitting; start from a fresh process state.
    platform::ProcessState::ResetAll();
    testing::internal::CaptureStdout();
    const int code = app::Run(
        {"--headless", "--seed", "1", "--data-dir", (dir / "data").string(), "--script", script.string()});
    const std::string out = testing::internal::GetCapturedStdout();
    ResetGameState();
    platform::DataFolder::SetOverride({});
    EXPECT_EQ(code, 0) << "the script stopped early (its error is on stderr)";
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.front() == '{')
            dumps.push_back(nlohmann::json::parse(line, nullptr, false));
    return dumps;
}

const char* kLobbyStart =
    "clock 2026-03-10T12:00:00\n"
    "waitfor scene SceneLobby 600\n"
    "waitfor fade NONE 60\n"
    "waitfor topPopupState null 60\n";

TEST(LobbyKeysTest, EveryLobbyPopupOpensAndClosesByKeysAlone) {
    struct Case {
        const char* button;
        const char* popup;
    };
    const Case cases[] = {
        {"m_btnShop", "UIPopupShop"},           {"m_btnPlay", "UIPopupReady"},
        {"m_btnDailyFree", "UIPopupDailyFree"}, {"m_btnPass", "UIPopupPremiumPass"},
        {"m_btnSetting", "UIPopupSetting"},     {"m_btnLevelList", "UIPopupLevelList"},
    };
    testsupport::TempDir dir;
    WritePlayerSave(dir.Path() / "data");
    std::string text = kLobbyStart;
    for (const Case& c : cases)
        text += std::string("key Tab until focus ") + c.button +
                " 20\n"
                "key Enter\n"
                "waitfor topPopupState OPEN_COMPLETE 300\n"
                "dump\n"
                // Closing the shop may offer a follow-up (an advert for gems): Escape until none is left.
                "key Escape until topPopupState null 600\n"
                "dump\n";
    const std::vector<nlohmann::json> dumps = RunScript(dir.Path(), text);
    ASSERT_EQ(dumps.size(), 2 * std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const nlohmann::json& open = dumps[2 * i];
        const nlohmann::json& closed = dumps[2 * i + 1];
        EXPECT_EQ(open["popups"], nlohmann::json::array({cases[i].popup})) << cases[i].button;
        EXPECT_EQ(open["scene"], "SceneLobby") << cases[i].button;
        EXPECT_TRUE(closed["popups"].empty()) << cases[i].button;
    }
}

// The rank button opens the game service's leaderboard screen (not a popup): its close button is
// then all the keys reach, and Escape takes it away again.
TEST(LobbyKeysTest, TheLeaderboardScreenTakesTheFocusAndEscapeClosesIt) {
    testsupport::TempDir dir;
    WritePlayerSave(dir.Path() / "data");
    std::string text = kLobbyStart;
    text +=
        "key Tab until focus m_btnRank 20\n"
        "key Enter\n"
        "wait 30\n"
        "key Tab until focus m_btnClose 3\n"
        "key Tab\n"
        "wait 1\n"
        "dump\n"
        "key Escape\n"
        "wait 30\n"
        "key Tab until focus m_btnPlay 12\n"
        "dump\n";
    const std::vector<nlohmann::json> dumps = RunScript(dir.Path(), text);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["focus"], "m_btnClose") << "the screen's close button is the only one reachable";
    EXPECT_EQ(dumps[1]["scene"], "SceneLobby");
    EXPECT_EQ(dumps[1]["focus"], "m_btnPlay");
}

}  // namespace
