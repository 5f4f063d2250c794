// The cloud saved game of the local game service: progress saved by one installation is loaded
// by another that shares the cloud folder; a copy that does not check out changes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "ServicesFixture.h"
#include "platform/Log.h"
#include "progression/ControllerSetting.h"
#include "services/CloudSaveFile.h"

namespace servicestest {
namespace {

namespace fs = std::filesystem;

// Progress travels in two steps here: SaveData writes the current save blob to one file in the
// shared folder, and LoadData hands the bytes back for LoadCloudData to apply to the running save.
// Install stands for starting the game on another machine, since it swaps the data folder and
// rebuilds the save in memory while the cloud folder stays. Sign-in has to come before a save or a
// load, and answers arrive through callbacks on later frames, so the helpers run frames until one
// lands.
class CloudSaveTest : public ServicesTest {
protected:
    // The base SetUp clears the command line, so the cloud folder has to be set after it; the
    // other way round the switch would be lost.
    void SetUp() override {
        ServicesTest::SetUp();
        services::Options::SetCommandLine({.cloudDir = m_cloud.Path()});
    }

    // An installation in its own data folder: the game's tables, a new save, the game service.
    static void Install(const fs::path& data) {
        // The folder comes first because the preferences are reread from it and the service
        // started below keeps its records there.
        UseDataFolder(data);
        LoadGameState();
        GameServiceManager::Init();
    }
    static IGameService& Service() { return GameServiceManager::Instance(); }

    // Signs in and waits for the saved game to be open; the login result.
    static bool SignIn() {
        // Empty means no answer yet, which a plain bool could not tell from a refusal.
        std::optional<bool> result;
        bool opened = false;
        Service().Login([&](bool ok) { result = ok; }, [&] { opened = true; });
        EXPECT_FALSE(result.has_value()) << "the answer comes on a later frame";
        EXPECT_TRUE(RunUntil([&] { return opened; }, 10));
        // A login that never answered counts as a failed one.
        return result.value_or(false);
    }
    // Gives the callback's answer, or an empty optional when none came within 10 frames. An empty
    // result equals neither true nor false, so a comparison with either also proves that the
    // callback ran.
    static std::optional<bool> SaveToCloud() {
        std::optional<bool> result;
        Service().SaveData(Controller::Setting::SaveCloudData(), [&](bool ok) { result = ok; });
        RunUntil([&] { return result.has_value(); }, 10);
        return result;
    }
    // The outer optional says whether the callback ran, the bool whether the load succeeded;
    // callers check them in that order.
    static std::optional<std::pair<bool, std::vector<uint8_t>>> LoadFromCloud() {
        std::optional<std::pair<bool, std::vector<uint8_t>>> result;
        Service().LoadData(
            [&](bool ok, std::vector<uint8_t> bytes) { result.emplace(ok, std::move(bytes)); });
        RunUntil([&] { return result.has_value(); }, 10);
        return result;
    }

    // Some progress: a gem balance and the first three levels cleared.
    static void MakeProgress(int32_t gems) {
        Data::User().userData.saveData->gem = gems;
        for (auto& level : Data::Level().levelDatas) {
            // Stops at the first level above 4, which relies on the table being sorted by level.
            // Levels 1 to 3 become COMPLETE with 3 stars, level 4 OPEN with none, and later levels
            // keep their state.
            if (level.level > 4) break;
            level.saveData->state = level.level <= 3 ? LOCK_STATE::COMPLETE : LOCK_STATE::OPEN;
            level.saveData->star = level.level <= 3 ? 3 : 0;
        }
    }
    static int32_t Gems() { return Data::User().userData.saveData->gem; }
    static LOCK_STATE LevelState(int level) { return Data::Level().GetLevelData(level)->saveData->state; }

    fs::path CloudFile() const { return services::CloudSaveFile::PathIn(m_cloud.Path()); }
    const fs::path& otherData() const { return m_otherData.Path(); }

private:
    // Lives for the whole test, so each Install within it sees the same cloud copy.
    testsupport::TempDir m_cloud;
    testsupport::TempDir m_otherData;
};

TEST_F(CloudSaveTest, ASecondInstallationSharingTheCloudFolderGetsTheProgress) {
    Install(dataFolder());
    MakeProgress(1234);
    ASSERT_TRUE(SignIn());
    EXPECT_FALSE(Service().GetSaveDataValid().isValid);  // no copy yet
    ASSERT_EQ(SaveToCloud(), true);
    EXPECT_TRUE(Service().GetSaveDataValid().isValid);
    EXPECT_EQ(Service().GetSaveDataValid().dateTime, At(10, 12));

    // The clock moves on to the next day so that the time checked below can only come from the
    // copy, not from the moment of the second sign-in.
    services::Clock::SetFixedNow(At(11, 9));
    Install(otherData());
    // Shows that the new installation starts empty; otherwise the progress found at the end could
    // be left over in memory.
    ASSERT_EQ(Gems(), 0);
    ASSERT_EQ(LevelState(3), LOCK_STATE::CLOSE);
    EXPECT_FALSE(Service().GetSaveDataValid().isValid);  // not before the sign-in opens it
    ASSERT_TRUE(SignIn());
    EXPECT_TRUE(Service().GetSaveDataValid().isValid);
    EXPECT_EQ(Service().GetSaveDataValid().dateTime, At(10, 12));  // the time of the copy

    auto loaded = LoadFromCloud();
    ASSERT_TRUE(loaded && loaded->first);
    ASSERT_TRUE(Controller::Setting::LoadCloudData(loaded->second));
    EXPECT_EQ(Gems(), 1234);
    EXPECT_EQ(LevelState(3), LOCK_STATE::COMPLETE);
    EXPECT_EQ(LevelState(4), LOCK_STATE::OPEN);
}

TEST_F(CloudSaveTest, ACopyThatDoesNotCheckOutChangesNothingAndTheLoadFails) {
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
    };
    const Case cases[] = {
        {"cut short", [](std::string& text) { text.resize(text.size() / 2); }},
        {"not a saved game", [](std::string& text) { text = "PK\x03\x04 a zip file"; }},
        {"a changed byte",
         [](std::string& text) {
             // The marker is 9 characters long, so an offset of 20 lands on the twelfth character
             // of the value, well inside the data.
             const size_t at = text.find("\"data\": \"") + 20;
             // Swapping for A, or for B where an A already stands, changes the character in every
             // case and keeps the length, so the length alone cannot give the damage away.
             text[at] = text[at] == 'A' ? 'B' : 'A';
         }},
        {"a wrong length",
         [](std::string& text) {
             // The marker is 8 characters long, so the 1 goes in front of the first digit: a size
             // of 120 would read 1120, still a well-formed number.
             const size_t at = text.find("\"size\": ") + 8;
             text.insert(at, "1");
         }},
    };
    Install(dataFolder());
    MakeProgress(1234);
    ASSERT_TRUE(SignIn());
    ASSERT_EQ(SaveToCloud(), true);
    // Each case damages its own copy of this text, so the faults do not add up.
    const std::string good = *platform::DataFolder::ReadFile(CloudFile());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string damaged = good;
        c.damage(damaged);
        ASSERT_TRUE(platform::DataFolder::WriteFileAtomic(CloudFile(), damaged));

        Install(otherData());
        // 7 differs from both a new save's 0 and the 1234 in the cloud, so a reset and a partial
        // load would both show.
        Data::User().userData.saveData->gem = 7;
        const std::vector<uint8_t> before = Save::GetCloudSaveData();
        ASSERT_TRUE(SignIn());
        EXPECT_TRUE(Service().GetSaveDataValid().isValid);  // a copy is there: it is the load that fails

        platform::Log::Capture log;
        auto loaded = LoadFromCloud();
        ASSERT_TRUE(loaded.has_value());
        EXPECT_FALSE(loaded->first);
        EXPECT_TRUE(loaded->second.empty());
        EXPECT_TRUE(log.Contains(CloudFile().string()));
        EXPECT_EQ(Gems(), 7);
        // Comparing the whole blob also catches changes to parts of the save other than the gems.
        EXPECT_EQ(Save::GetCloudSaveData(), before);
    }
}

TEST_F(CloudSaveTest, AWholeCopyWhoseBlobIsNoSaveIsRefusedWhenApplied) {
    Install(dataFolder());
    ASSERT_TRUE(SignIn());
    std::optional<bool> saved;
    // The service stores and returns these bytes without judging them; whether they form a save is
    // decided only when LoadCloudData applies them.
    Service().SaveData({1, 2, 3, 4, 5}, [&](bool ok) { saved = ok; });
    ASSERT_TRUE(RunUntil([&] { return saved.has_value(); }, 10));
    ASSERT_TRUE(*saved);

    Data::User().userData.saveData->gem = 7;
    auto loaded = LoadFromCloud();
    ASSERT_TRUE(loaded && loaded->first);
    EXPECT_EQ(loaded->second, (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(Controller::Setting::LoadCloudData(loaded->second));
    EXPECT_EQ(Gems(), 7);
}

TEST_F(CloudSaveTest, WithoutACloudCopyTheSignInStillCompletesAndALoadReportsTheMissingCopy) {
    Install(dataFolder());
    ASSERT_TRUE(SignIn());
    EXPECT_FALSE(Service().GetSaveDataValid().isValid);
    auto loaded = LoadFromCloud();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_FALSE(loaded->first);
    // Neither the sign-in nor the failed load leaves a file behind.
    EXPECT_FALSE(fs::exists(CloudFile()));
}

TEST_F(CloudSaveTest, ASignInSwitchedOffFailsRunsTheContinuationAndWritesNothing) {
    // SetCommandLine replaces the earlier options as a whole, so the cloud folder is given again
    // beside the new switch.
    services::Options::SetCommandLine({.noSignIn = true, .cloudDir = CloudFile().parent_path()});
    Install(dataFolder());
    std::vector<std::string> order;
    Service().AddEventChangeLogin(this,
                                  [&](bool ok) { order.push_back(ok ? "listener in" : "listener out"); });
    Service().Login([&](bool ok) { order.push_back(ok ? "signed in" : "refused"); },
                    [&] { order.push_back("continue"); });
    RunFrames(3);
    // The caller's result comes first, then the listeners, and the continuation runs last even
    // though the login was refused.
    EXPECT_EQ(order, (std::vector<std::string>{"refused", "listener out", "continue"}));
    EXPECT_FALSE(Service().IsLogin());
    EXPECT_EQ(SaveToCloud(), false);
    EXPECT_FALSE(fs::exists(CloudFile()));
}

TEST_F(CloudSaveTest, AfterASaveTheStateShowsTheNewLastModifiedTime) {
    Install(dataFolder());
    std::vector<GameServiceManager::SaveDataValid> seen;
    // Subscribed before the sign-in so that the changes it causes are seen too; this is the key
    // for the removal below.
    Service().AddEventChangeSaveFile(this,
                                     [&](GameServiceManager::SaveDataValid state) { seen.push_back(state); });
    ASSERT_TRUE(SignIn());
    ASSERT_EQ(SaveToCloud(), true);
    services::Clock::SetFixedNow(At(10, 15, 30));
    ASSERT_EQ(SaveToCloud(), true);
    EXPECT_EQ(Service().GetSaveDataValid().dateTime, At(10, 15, 30));
    // Guards the back() calls that follow, which need at least one entry.
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(seen.back().isValid);
    EXPECT_EQ(seen.back().dateTime, At(10, 15, 30));

    // Signing out forgets the copy until it is opened again.
    Service().Logout();
    EXPECT_FALSE(Service().GetSaveDataValid().isValid);
    EXPECT_FALSE(seen.back().isValid);
    Service().RemoveEventChangeSaveFile(this);
    const size_t count = seen.size();
    ASSERT_TRUE(SignIn());
    // The sign-in makes the state valid again, yet the removed listener hears nothing of it.
    EXPECT_EQ(seen.size(), count);
    EXPECT_EQ(Service().GetSaveDataValid().dateTime, At(10, 15, 30));
}

}  // namespace
}  // namespace servicestest
