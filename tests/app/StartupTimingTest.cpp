// A player who has everything: the full save loads back intact, and the intro's loading step is
// measured on it (the figure is printed and recorded with the test's results).
#include <gtest/gtest.h>

#include <cstdio>

#include "RunGame.h"
#include "platform/DataFolder.h"
#include "platform/PrefStore.h"
#include "progression/ControllerInit.h"
#include "save/Save.h"
#include "save/SaveHolders.h"
#include "support/TestSupport.h"
#include "tables/Data.h"
#include "tables/Table.h"

namespace {

// Every level cleared with three stars, every ball, item, start item, track, pass row and
// play-time reward taken, a large gem balance.
void WriteFullSave(const std::filesystem::path& dataFolder) {
    // The override applies to the whole process, and the preferences are read again so that values
    // from the previous folder are not kept.
    platform::DataFolder::SetOverride(dataFolder);
    platform::PrefStore::Reload();
    // Tables are loaded before Data, and the old save is dropped before Data::LoadData, so the
    // data is built on an empty save in the new folder.
    Table::Reset();
    Table::LoadData();
    Save::Reset();
    Data::Reset();
    Data::LoadData();
    // Levels are changed through the saveData each one points to, whereas the other progress below
    // is set directly in the Save holders.
    for (auto& level : Data::Level().levelDatas) {
        level.saveData->star = 3;
        level.saveData->state = LOCK_STATE::COMPLETE;
    }
    for (auto& ball : Save::Ball().saveBalls) ball.state = BALL_STATE::GET;
    for (auto& item : Save::Item().itemSaves) {
        item.state = LOCK_STATE::COMPLETE;
        item.count = 99;
    }
    for (auto& item : Save::Item().saveStartItems) {
        item.state = LOCK_STATE::COMPLETE;
        item.count = 99;
    }
    for (auto& music : Save::Music().saveMusics) music.state = LOCK_STATE::COMPLETE;
    for (auto& pass : Save::Pass().savePasses) pass.getFree = pass.getPremium = true;
    for (auto& reward : Save::PlayTime().savePlayTimes) reward.state = REWARD_STATE::COMPLETE;
    SaveUserData& user = Save::UserData().userSave;
    user.gem = 987654;
    user.clearLevel = static_cast<int32_t>(Data::Level().levelDatas.size());
    // With this flag still set, the game would start level one instead of opening the lobby that
    // the test expects.
    Save::UserData().localUserData.isFirstPlay = false;
    // Fatal assertions return from the function they stand in, which is why this helper returns
    // void.
    ASSERT_TRUE(Save::SaveData());
    ASSERT_TRUE(Save::LastSaveMilliseconds().has_value());
    ::testing::Test::RecordProperty("fullSaveMs", std::to_string(*Save::LastSaveMilliseconds()));
    std::printf("saving the full save: %.1f ms\n", *Save::LastSaveMilliseconds());
    // Everything in memory is dropped, leaving the files on disk as the only copy of the full
    // save.
    Save::Reset();
    Data::Reset();
    Table::Reset();
}

TEST(StartupTimingTest, AFullSaveLoadsIntactAndTheLoadingStepIsMeasured) {
    testsupport::TempDir dir;
    // The game run below is given the parent folder and finds its data in "data" beneath it, so
    // the save must be written there.
    WriteFullSave(dir.Path() / "data");
    apptest::GameRun run = apptest::RunGame(dir.Path(),
                                            "waitfor scene SceneLobby,SceneGame 600\n"
                                            "dump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 1u);
    const auto& dump = run.dumps[0];
    EXPECT_EQ(dump["scene"], "SceneLobby");
    EXPECT_EQ(dump["user"]["gem"], 987654);
    ASSERT_EQ(dump["levels"].size(), 1000u);
    // In a dumped level entry, index 1 holds the stars and index 2 the lock state; the whole entry
    // is printed on failure to show which level differs.
    for (const auto& level : dump["levels"]) {
        EXPECT_EQ(level[1], 3) << level.dump();
        EXPECT_EQ(level[2], static_cast<int>(LOCK_STATE::COMPLETE)) << level.dump();
    }
    ASSERT_TRUE(dump["timings"]["introLoad"].is_number());
    const double ms = dump["timings"]["introLoad"].get<double>();
    EXPECT_GT(ms, 0);
    ASSERT_TRUE(dump["timings"]["sinceStart"].is_number());
    // The time since the start includes the loading step, so it must be the larger one. No upper
    // limit is set on either, so a slow machine cannot fail the test through these checks.
    EXPECT_GT(dump["timings"]["sinceStart"].get<double>(), ms)
        << "the intro's loading is part of the start-up";
    ::testing::Test::RecordProperty("introLoadMs", std::to_string(ms));
    std::printf("intro loading step with a full save: %.1f ms\n", ms);
}

}  // namespace
