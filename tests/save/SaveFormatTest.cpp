// Files written by an earlier build still load, and the current build writes them byte for byte
// the same (tests/fixtures/nrbf/save holds the files of FillAll(0); save-old the files of builds
// before a member was added).
#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "platform/Log.h"

namespace {

using namespace savetest;
namespace fs = std::filesystem;

std::string Golden(const std::string& file) {
    return platform::DataFolder::ReadFile(testsupport::Fixture("nrbf/save/" + file))
        .value_or("<missing " + file + ">");
}

TEST_F(SaveStoreTest, StoredFilesLoadAndAreWrittenAgainUnchanged) {
    FillAll(0);
    const Snapshot expected = Snapshot::Take();
    Save::Reset();
    for (const char* name : kSaveNames)
        ASSERT_TRUE(platform::DataFolder::WriteFileAtomic(File(name), Golden(std::string(name) + ".data")));

    platform::Log::Capture log;
    Save::LoadData();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(Snapshot::Take() == expected);

    fs::remove_all(m_dir.Path() / "data");
    ASSERT_TRUE(Save::SaveData());
    for (const char* name : kSaveNames)
        EXPECT_EQ(platform::DataFolder::ReadFile(File(name)), Golden(std::string(name) + ".data")) << name;
}

// The settings file of a build before the reduced-motion switch: it loads, with the switch off.
TEST_F(SaveStoreTest, SettingFileWithoutReducedMotionLoadsWithItOff) {
    FillAll(0);
    const SaveSetting expected = Save::Setting().saveSetting;
    Save::Reset();
    const auto old = platform::DataFolder::ReadFile(testsupport::Fixture("nrbf/save-old/setting.data"));
    ASSERT_TRUE(old);
    ASSERT_EQ(old->find("EnableReduceMotion"), std::string::npos);
    ASSERT_TRUE(platform::DataFolder::WriteFileAtomic(File("setting"), *old));
    platform::PrefStore::SetString("setting", R"({"EnableBGM":false})");  // the file must win
    platform::Log::Capture log;
    Save::LoadData();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Save::Setting().saveSetting, expected);
    EXPECT_FALSE(Save::Setting().saveSetting.EnableReduceMotion);
}

// cloud.bin was made before the classic record existed: it has no "classic" key.
TEST_F(SaveStoreTest, StoredCloudBlobAppliesAndKeepsTheLocalClassicBest) {
    const std::string blob = Golden("cloud.bin");
    Save::Classic().saveClassic = {41, 5200};
    ASSERT_TRUE(Save::LoadCloud(std::vector<uint8_t>(blob.begin(), blob.end())));
    EXPECT_EQ(Save::Classic().saveClassic, (SaveClassic{41, 5200}));
    // Every other cloud field was applied: the state is the one the blob was made from.
    const std::vector<uint8_t> applied = Save::GetCloudSaveData();
    FillAll(0);
    Save::Classic().saveClassic = {41, 5200};
    EXPECT_EQ(Save::GetCloudSaveData(), applied);
}

// The binary files of a build from before the classic record, without classic.data and its copy.
TEST_F(SaveStoreTest, StoredFilesWithoutTheClassicRecordLoadWithBestZero) {
    for (const char* name : kSaveNames)
        if (std::string(name) != "classic")
            ASSERT_TRUE(
                platform::DataFolder::WriteFileAtomic(File(name), Golden(std::string(name) + ".data")));
    platform::Log::Capture log;
    Save::LoadData();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Save::Classic().saveClassic, SaveClassic{});
    EXPECT_EQ(Save::UserData().userSave.gem, 1200);  // the stored files did load
}

}  // namespace
