// The analytics log: which lines each operation writes, per backend and in order; the readiness
// rule of the named-event backend; a log that cannot be written.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "ServicesFixture.h"
#include "platform/Log.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerItem.h"
#include "progression/ControllerLevel.h"
#include "services/AnalyticsLog.h"

namespace servicestest {
namespace {

using Json = nlohmann::json;
using Popup = AnalyticsManager::POPUP_TYPE;

// The tests check the log by reading its file back, so they see what was really written, in order,
// rather than what was called.
class AnalyticsTest : public ServicesTest {
protected:
    // The facade with all three backends, the named events ready.
    static IAnalytics& StartAnalytics() {
        AnalyticsManager::Init();
        // The check is answered on the next frame, so the single RunFrames is needed; without it
        // the named events of a test would be missing from the file.
        AnalyticsManager::CheckDependencies();
        RunFrames(1);
        return AnalyticsManager::Instance();
    }

    // Every line of the log as "backend event {params}", without the time.
    static std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        std::ifstream in(services::AnalyticsLog::Path());
        // One JSON object a line. A missing file leaves the stream unopened and gives an empty
        // list; a broken line makes parse throw and fails the test.
        for (std::string text; std::getline(in, text);) {
            const Json line = Json::parse(text);
            EXPECT_TRUE(line["time"].is_string());
            // dump writes the keys of params in alphabetical order, so the expected strings must
            // list them that way whatever order the code set them in.
            lines.push_back(line["backend"].get<std::string>() + " " + line["event"].get<std::string>() +
                            " " + line["params"].dump());
        }
        return lines;
    }
    static std::vector<std::string> NamedEvents() {
        std::vector<std::string> names;
        // "event " is 6 characters long. In "event stage_clear_5 {}" the next space is at 19, so
        // substr(6, 13) gives "stage_clear_5".
        for (const std::string& line : Lines())
            if (line.starts_with("event ")) names.push_back(line.substr(6, line.find(' ', 6) - 6));
        return names;
    }
    // Removing a file that does not exist is no error, so this may run before anything was logged.
    static void ClearLog() { std::filesystem::remove(services::AnalyticsLog::Path()); }
};

TEST_F(AnalyticsTest, AScriptedRunOfControllerCallsLogsExactlyTheEventsOfTheTableInOrder) {
    LoadGameState();
    // Levels 1 to 4 are complete, 5 is open and the rest are closed, so clearing level 5 counts as
    // a first clear.
    for (auto& level : Data::Level().levelDatas)
        level.saveData->state = level.level < 5 ? LOCK_STATE::COMPLETE
                                                : (level.level == 5 ? LOCK_STATE::OPEN : LOCK_STATE::CLOSE);
    // Just enough for the single UseItem below.
    Data::Item().GetItemData(ITEM_TYPE::ADD_BALL)->saveData->count = 1;
    // Started after the state is prepared, so the setup cannot add lines to the log.
    IAnalytics& analytics = StartAnalytics();

    // Level 5: the round starts, two gem bricks break, the level is cleared for the first time.
    Controller::Ingame::SetLevel(5);
    analytics.LevelStart(Data::Ingame().level);
    analytics.AddStageGem(2);
    analytics.AddStageGem(3);
    // The completion lines come from the controller; the test makes no LevelComplete call itself.
    Controller::Level::ClearLevel();
    // Reports the sum, 2 + 3 = 5 gems on level 5, as get_gemstone_stage_5_5. Sent after the clear,
    // so it follows stage_clear_5 in the log.
    analytics.SendStageGem();
    // Level 6: an item is used, the round is lost and given up, then the shop is opened.
    Controller::Ingame::SetLevel(6);
    analytics.LevelStart(Data::Ingame().level);
    Controller::Item::UseItem(ITEM_TYPE::ADD_BALL, 1);
    analytics.LevelFail(Data::Ingame().level);
    // Level 6 collected no gems and those of level 5 were already sent, so this adds no line.
    analytics.SendStageGem();
    analytics.EnterShop();

    // The whole file is compared, so an extra, missing or swapped line fails. The single item use
    // shows up once for each backend: item_spent, resource and useitem_1_6.
    EXPECT_EQ(
        Lines(),
        (std::vector<std::string>{
            R"(engine level_start {"level":5})",
            R"(progress progression {"progression":"Level_0005","status":"Start"})",
            R"(engine level_complete {"level":5})",
            R"(progress progression {"progression":"Level_0005","status":"Complete"})",
            R"(event stage_clear_5 {})",
            R"(event get_gemstone_stage_5_5 {})",
            R"(engine level_start {"level":6})",
            R"(progress progression {"progression":"Level_0006","status":"Start"})",
            R"(engine item_spent {"amount":1,"currency_type":"soft","item_id":"ADD_BALL","transaction_context":"None"})",
            R"(progress resource {"amount":1,"currency":"count","flow":"Sink","item_id":"ADD_BALL","item_type":"ADD_BALL"})",
            R"(event useitem_1_6 {})",
            R"(engine level_fail {"level":6})",
            R"(progress progression {"progression":"Level_0006","status":"Fail"})",
            R"(event shop_enter {})",
        }));
}

TEST_F(AnalyticsTest, EachOperationSendsItsNamedEvent) {
    struct Case {
        std::function<void(IAnalytics&)> call;
        std::vector<std::string> named;  // the named events, in order
    };
    // A lambda below captures this by reference, so it has to be declared before the cases and
    // outlive them.
    const std::vector<START_ITEM_TYPE> rocketOnly{START_ITEM_TYPE::ROCKET};
    // Level 35 is the last of the two tried that sends a stage_clear event; 36 sends none. Some
    // names pad the level to five digits (12 gives 00012, 1000 gives 01000), others use it as it
    // is. In the start item names each item has a fixed place: ROCKET alone gives OFF_ON_OFF, so
    // the middle one is its own.
    const Case cases[] = {
        {[](IAnalytics& a) { a.LevelComplete(35); }, {"stage_clear_35"}},
        {[](IAnalytics& a) { a.LevelComplete(36); }, {}},
        {[&](IAnalytics& a) { a.UseStartItem(12, rocketOnly); }, {"stagestart_00012_item_OFF_ON_OFF"}},
        {[](IAnalytics& a) {
             a.UseStartItem(3, {START_ITEM_TYPE::SPLASH, START_ITEM_TYPE::LASER});
         },
         {"stagestart_00003_item_ON_OFF_ON"}},
        {[](IAnalytics& a) { a.EquipStartItem(12, START_ITEM_TYPE::SPLASH); }, {"stage_00012_item_3"}},
        {[](IAnalytics& a) { a.ClickHelp(7); }, {"stage_00007_help"}},
        {[](IAnalytics& a) { a.ClickIngameShop(1000); }, {"stage_01000_shop"}},
        {[](IAnalytics& a) { a.OpenPopup(Popup::Free, 42); }, {"popup_00042_Free"}},
        {[](IAnalytics& a) { a.ClickBuyPopup(Popup::Free, 42); }, {"popup_00042_Free_OK"}},
        {[](IAnalytics& a) { a.BuyCompletePopup(Popup::Free, 42); }, {"popup_00042_Free_BUY"}},
        {[](IAnalytics& a) { a.UseGem("continnue_12"); }, {"use_gemstone_continnue_12"}},
        {[](IAnalytics& a) { a.GetGem("piggybank_110", "110"); }, {"get_gemstone_piggybank_110"}},
        {[](IAnalytics& a) { a.ShowRewardAds("bonus_ball_12", "0012"); }, {"reward_view_bonus_ball_12"}},
        {[](IAnalytics& a) { a.ShowInterstitialAds(); }, {"view_InterstitialAd"}},
        {[](IAnalytics& a) { a.UseTutorialItem(3, 1); }, {"tutorial_3"}},
        {[](IAnalytics& a) { a.ClickFreeGemInShop(); }, {"shop_freegem"}},
        {[](IAnalytics& a) { a.GetItem(ITEM_TYPE::REDUCE_HP, 5); }, {}},
        // Gems from bricks: reported once, then nothing until more are collected.
        {[](IAnalytics& a) {
             a.LevelStart(7);
             a.AddStageGem(12);
             a.SendStageGem();
             a.SendStageGem();
         },
         {"get_gemstone_stage_7_12"}},
    };
    IAnalytics& analytics = StartAnalytics();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // Each case must see only its own events, as the log is otherwise appended to from case to
        // case.
        ClearLog();
        cases[i].call(analytics);
        EXPECT_EQ(NamedEvents(), cases[i].named);
    }
    // The level events reach the other two backends whatever the named event.
    ClearLog();
    analytics.LevelComplete(36);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           R"(engine level_complete {"level":36})",
                           R"(progress progression {"progression":"Level_0036","status":"Complete"})",
                       }));
}

TEST_F(AnalyticsTest, NamedEventsAreSentOnlyOnceTheDependencyCheckHasPassed) {
    AnalyticsManager::Init();
    AnalyticsManager::CheckDependencies();
    platform::Log::Capture log;
    // Goes to the game's log instead of the file. It is dropped, not queued: shop_enter is still
    // absent from the file after the check has passed.
    AnalyticsManager::Instance().EnterShop();  // the check is answered on the next frame
    // The engine and progress backends do not wait for the check, so both lines are written at
    // once.
    AnalyticsManager::Instance().LevelStart(1);
    EXPECT_TRUE(log.Contains("Analytics event: shop_enter"));
    RunFrames(1);
    AnalyticsManager::Instance().ClickFreeGemInShop();
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           R"(engine level_start {"level":1})",
                           R"(progress progression {"progression":"Level_0001","status":"Start"})",
                           R"(event shop_freegem {})",
                       }));
}

TEST_F(AnalyticsTest, AnUnwritableLogFailsTheCheckIsReportedOnceAndNeverHoldsUpTheGame) {
    // The data folder's place is taken by a file: nothing can be written under it.
    const auto blocked = dataFolder() / "blocked";
    // The temporary stream closes at the end of the statement, so the file exists before the data
    // folder is pointed at it.
    std::ofstream(blocked) << "not a folder";
    UseDataFolder(blocked);

    platform::Log::Capture log;
    AnalyticsManager::Init();
    AnalyticsManager::CheckDependencies();
    RunFrames(2);
    EXPECT_TRUE(log.Contains("Could not resolve all analytics dependencies: UnavailableOther"));
    // Each LevelStart writes for two backends, so up to six writes fail here, yet only one warning
    // may appear.
    for (int i = 0; i < 3; ++i) AnalyticsManager::Instance().LevelStart(i);
    size_t warnings = 0;
    // The capture began before Init, so a warning raised by the dependency check would be counted
    // as well.
    for (const auto& line : log.Lines()) warnings += line.find("Analytics log:") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1u);

    // Once the folder is usable again the engine events go through; the named ones stay off.
    UseDataFolder(dataFolder());
    // The failed check is not repeated when the folder comes back, so this event stays out of the
    // file.
    AnalyticsManager::Instance().ClickFreeGemInShop();
    AnalyticsManager::Instance().LevelStart(4);
    // The engine and progress lines of level 4; nothing from the failed calls is written later.
    EXPECT_EQ(Lines().size(), 2u);
    EXPECT_TRUE(NamedEvents().empty());
}

// Instance can be called without Init, so callers need no guard; the events vanish and not even an
// empty log file is created.
TEST_F(AnalyticsTest, WithoutInitEveryEventIsDropped) {
    AnalyticsManager::Instance().LevelStart(3);
    AnalyticsManager::Instance().EnterShop();
    EXPECT_FALSE(std::filesystem::exists(services::AnalyticsLog::Path()));
}

}  // namespace
}  // namespace servicestest
