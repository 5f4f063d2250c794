// The analytics log of a scripted run of the real game (tests/app/scripts/analytics_run.txt, run
// through the driver in this process): a player who has cleared levels 1-4 clears level 5, fails
// level 6, plays it again, uses an item and opens the shop. Two small maps for levels 5 and 6 come
// from a resource root of their own (tests/fixtures/analytics) in front of the game's resources,
// so the run does not depend on the shipped maps. The log must hold exactly the events the
// analytics event table prescribes for that run, in order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ReturningPlayerSave.h"
#include "app/AppLoop.h"
#include "platform/DataFolder.h"
#include "platform/PrefStore.h"
#include "platform/Resources.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerInit.h"
#include "save/Save.h"
#include "save/SaveHolders.h"
#include "services/AnalyticsLog.h"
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

// A returning player who owns the extra-balls item once, so nothing but the played levels happens.
void WritePlayerSave(const fs::path& dataFolder) {
    apptest::WriteReturningPlayerSave(dataFolder, [] {
        for (auto& item : Save::Item().itemSaves)
            item.state = item.index == 1 ? LOCK_STATE::COMPLETE : LOCK_STATE::CLOSE;
    });
}

// "backend event" per line of the log, with the parameters that tell the events apart.
std::vector<std::string> ReadLog(const fs::path& file) {
    std::vector<std::string> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto entry = nlohmann::json::parse(line, nullptr, false);
        if (entry.is_discarded()) {
            events.push_back("unreadable line: " + line);
            continue;
        }
        std::string text = entry.value("backend", "?") + " " + entry.value("event", "?");
        const nlohmann::json params = entry.value("params", nlohmann::json::object());
        for (const auto& [key, value] : params.items())
            text += " " + key + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
        events.push_back(text);
    }
    return events;
}

TEST(AnalyticsRunTest, AScriptedRunLogsExactlyTheEventsOfTheEventTableInOrder) {
    testsupport::TempDir dir;
    const fs::path data = dir.Path() / "data";
    WritePlayerSave(data);
    ASSERT_FALSE(fs::exists(data / services::AnalyticsLog::kFileName)) << "nothing was logged yet";

    const auto roots = platform::Resources::Roots();
    std::vector<fs::path> withMaps{testsupport::Fixture("analytics")};
    withMaps.insert(withMaps.end(), roots.begin(), roots.end());
    platform::Resources::SetRoots(withMaps);
    const fs::path script =
        fs::path(RB_TEST_FIXTURES).parent_path() / "app" / "scripts" / "analytics_run.txt";
    const int code =
        app::Run({"--headless", "--seed", "1", "--data-dir", data.string(), "--script", script.string()});
    platform::Resources::SetRoots(roots);
    ResetGameState();
    platform::DataFolder::SetOverride({});
    ASSERT_EQ(code, 0) << "the script stopped early (its error is on stderr)";

    // Engine backend: standard level and item events; progress backend: progression and
    // resources; event backend: the named events. Each operation reaches the three in that order.
    const std::vector<std::string> expected = {
        // Level 5: started (no start items taken), cleared for the first time (a multiple of 5).
        "engine level_start level=5", "progress progression progression=Level_0005 status=Start",
        "event stagestart_00005_item_OFF_OFF_OFF", "engine level_complete level=5",
        "progress progression progression=Level_0005 status=Complete", "event stage_clear_5",
        // Level 6: started, lost and given up.
        "engine level_start level=6", "progress progression progression=Level_0006 status=Start",
        "event stagestart_00006_item_OFF_OFF_OFF", "engine level_fail level=6",
        "progress progression progression=Level_0006 status=Fail",
        // Level 6 again: the extra-balls item (type 1) spent; the round's shop button opens the
        // shop (which reports itself) and then reports the click.
        "engine level_start level=6", "progress progression progression=Level_0006 status=Start",
        "event stagestart_00006_item_OFF_OFF_OFF",
        "engine item_spent amount=1 currency_type=soft item_id=ADD_BALL transaction_context=None",
        "progress resource amount=1 currency=count flow=Sink item_id=ADD_BALL item_type=ADD_BALL",
        "event useitem_1_6", "event shop_enter", "event stage_00006_shop",
        // The run ends with the shop open: quitting closes it without the gem-reward popup.
    };
    EXPECT_EQ(ReadLog(data / services::AnalyticsLog::kFileName), expected);
}

}  // namespace
