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

TEST_F(SaveStoreTest, StoredCloudBlobAppliesAndIsMadeAgainUnchanged) {
    const std::string blob = Golden("cloud.bin");
    ASSERT_TRUE(Save::LoadCloud(std::vector<uint8_t>(blob.begin(), blob.end())));
    // Every cloud field was applied: the blob made from the applied state is the stored one...
    const std::vector<uint8_t> applied = Save::GetCloudSaveData();
    EXPECT_EQ(std::string(applied.begin(), applied.end()), blob);
    // ...and so is the blob of the state it was made from.
    FillAll(0);
    EXPECT_EQ(Save::GetCloudSaveData(), applied);
}

}  // namespace
