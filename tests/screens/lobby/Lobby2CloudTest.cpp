// The settings screen's cloud copy on the local game service: a save from one installation
// loaded by a second one sharing the cloud folder, the confirmation before replacing a copy,
// loading with no copy, and a loaded copy that is not applied.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Lobby2Fixture.h"
#include "screens/lobby/UIPopupSetting.h"
#include "services/CloudSaveFile.h"
#include "shell/SceneTitle.h"
#include "shell/UIPopupNotice.h"

namespace lobby2test {
namespace {

// Drives the settings popup's save and load buttons against the local game service and judges the
// outcome by the notices shown, the gem count, the level states and the cloud file itself. The
// fixture starts a test signed out with an empty temporary cloud folder, so the first save or load
// also covers signing in. A step taps a button, waits for the expected notice to finish opening,
// answers it and waits for it to close, because buttons are wired only once the opening animation
// has ended. Gem counts are changed between steps so that an unwanted write or load would be
// visible.
class CloudTest : public LobbyMenuTest {
protected:
    // Looks up the open notice again each frame, so one notice giving way to another is followed.
    // The text is compared once more after the wait because a timeout can leave a notice with
    // other words in the pointer; the caller then gets nullptr.
    static UIPopupNotice* WaitNotice(std::string_view contents) {
        UIPopupNotice* notice = nullptr;
        RunUntil([&] {
            notice = Open<UIPopupNotice>();
            return notice && notice->m_textContents->text() == contents &&
                   notice->popupState == POPUP_ANIMATION_STATE::OPEN_COMPLETE;
        });
        EXPECT_NE(notice, nullptr) << "no notice saying: " << contents;
        return notice && notice->m_textContents->text() == contents ? notice : nullptr;
    }
    // Writes straight into the current save records: levels 1 to 3 become complete, level 4 open
    // and the rest closed.
    static void MakeProgress(int gems) {
        User().gem = gems;
        CompleteLevelsUpTo(3);
    }
    // Goes through Data on each call, so after an Install or a load it reads the records in force
    // rather than old ones.
    static LOCK_STATE LevelState(int level) { return Data::Level().GetLevelData(level)->saveData->state; }
    // Reads the raw bytes, without newline conversion, so two copies can be compared exactly. A
    // missing file gives an empty string.
    static std::string CloudText() {
        std::ifstream in(services::CloudSaveFile::PathIn(services::Options::CloudFolder()), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    IGameService& Service() { return GameServiceManager::Instance(); }
};

TEST_F(CloudTest, ASaveFromOneInstallationIsLoadedByAnotherAndTheGameRestartsAtTheTitle) {
    MakeProgress(1234);
    auto* setting = OpenAndWait<UIPopupSetting>();
    EXPECT_FALSE(Shown(setting->m_textLastSaveTime->node())) << "no cloud copy yet";
    ASSERT_FALSE(Service().IsLogin());

    // Signed out: the save signs in and writes at once, without asking.
    Tap(setting->m_btnSave);
    UIPopupNotice* done = WaitNotice(T("Normal90"));
    ASSERT_NE(done, nullptr);
    // Signing in is remembered in the preferences as 1; the failed sign-in test below expects 0.
    EXPECT_EQ(PrefStore::GetInt("IsLogin"), 1);
    EXPECT_TRUE(Shown(setting->m_textLastSaveTime->node())) << "the line follows the new copy";
    EXPECT_EQ(setting->m_textLastSaveTime->text(), T("Normal89") + " : 2026-03-10 12:00:00");
    Tap(done->m_btnOK);
    ASSERT_TRUE(WaitClosed<UIPopupNotice>());

    // Signed in with a copy in the cloud: asked first; No writes nothing.
    const std::string firstCopy = CloudText();
    // Both the clock and the gems differ from the first copy now, so a write made in spite of No
    // would change the file.
    services::Clock::SetFixedNow(At(10, 13));
    User().gem = 1;
    Tap(setting->m_btnSave);
    UIPopupNotice* ask = WaitNotice(T("Normal95"));
    ASSERT_NE(ask, nullptr);
    Tap(ask->m_btnNo);
    ASSERT_TRUE(WaitClosed<UIPopupNotice>());
    // Gives a late write ten frames to happen before the file is compared.
    Frames(10);
    EXPECT_EQ(CloudText(), firstCopy);
    // Only the local value is put back. The 1234 expected at the end comes from the first copy in
    // the cloud.
    User().gem = 1234;
    Tap(setting->m_btnClose);
    ASSERT_TRUE(WaitClosed<UIPopupSetting>());

    // A second installation sharing the cloud folder.
    services::Clock::SetFixedNow(At(11, 9));
    // Install swaps the data folder, preferences and save but leaves the service options alone, so
    // the cloud folder stays the same. The new service starts signed out.
    Install(otherDataFolder());
    ASSERT_EQ(User().gem, 0);
    ASSERT_EQ(LevelState(3), LOCK_STATE::CLOSE);
    setting = OpenAndWait<UIPopupSetting>();
    Tap(setting->m_btnLoad);
    UIPopupNotice* question = WaitNotice(T("Normal92") + "\n" + T("Normal93"));
    ASSERT_NE(question, nullptr);
    // The time is that of the copy, the 10th at 12:00, although the clock now stands at the 11th,
    // 09:00.
    EXPECT_EQ(setting->m_textLastSaveTime->text(), T("Normal89") + " : 2026-03-10 12:00:00");
    Tap(question->m_btnYes);
    UIPopupNotice* loaded = WaitNotice(T("Normal94"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(User().gem, 0) << "nothing is applied before the OK";
    Tap(loaded->m_btnOK);
    ASSERT_TRUE(RunUntil([] { return UIManager::Instance().IsCurrentScene<SceneTitle>(); }));
    // Either no popup is left by the time the title is up, or the settings popup goes within the
    // wait.
    EXPECT_TRUE(UIManager::Instance().openPopups().empty() || WaitClosed<UIPopupSetting>());
    EXPECT_EQ(User().gem, 1234);
    EXPECT_EQ(LevelState(3), LOCK_STATE::COMPLETE);
    // Level 4 was saved as open because it follows the last cleared level, 3.
    EXPECT_EQ(LevelState(4), LOCK_STATE::OPEN);
}

TEST_F(CloudTest, LoadingWithNoCloudCopyOnlySaysSo) {
    MakeProgress(50);
    auto* setting = OpenAndWait<UIPopupSetting>();
    Tap(setting->m_btnLoad);
    UIPopupNotice* notice = WaitNotice(T("Normal91"));
    ASSERT_NE(notice, nullptr);
    // With nothing to load there is no question to answer, so the notice offers OK alone.
    EXPECT_TRUE(Shown(notice->m_btnOK->node()));
    EXPECT_FALSE(Shown(notice->m_btnYes->node()));
    Tap(notice->m_btnOK);
    ASSERT_TRUE(WaitClosed<UIPopupNotice>());
    Frames(10);
    EXPECT_EQ(Open<UIPopupNotice>(), nullptr);
    EXPECT_EQ(User().gem, 50);
    EXPECT_FALSE(UIManager::Instance().IsCurrentScene<SceneTitle>());
}

TEST_F(CloudTest, TheBackKeyOnTheLoadedNoticeKeepsTheLocalProgress) {
    MakeProgress(700);
    auto* setting = OpenAndWait<UIPopupSetting>();
    Tap(setting->m_btnSave);
    Tap(WaitNotice(T("Normal90"))->m_btnOK);
    ASSERT_TRUE(WaitClosed<UIPopupNotice>());
    // The copy holds 700 and the game now 5, so the final check tells which of the two survived.
    User().gem = 5;

    Tap(setting->m_btnLoad);  // signed in now: asked at once
    Tap(WaitNotice(T("Normal92") + "\n" + T("Normal93"))->m_btnYes);
    ASSERT_NE(WaitNotice(T("Normal94")), nullptr);
    EXPECT_TRUE(UIManager::Instance().AndroidBackKey());
    ASSERT_TRUE(WaitClosed<UIPopupNotice>());
    // Half a second of frames, in which a delayed load or a change to the title would show.
    Frames(30);
    EXPECT_EQ(User().gem, 5);
    EXPECT_NE(Open<UIPopupSetting>(), nullptr);
    EXPECT_FALSE(UIManager::Instance().IsCurrentScene<SceneTitle>());
}

TEST_F(CloudTest, AFailedSignInStoresItAndDoesNothingElse) {
    // The call replaces all the options, so the temporary cloud folder is passed again; its path
    // is read before the replacement takes place.
    services::Options::SetCommandLine({.noSignIn = true, .cloudDir = services::Options::CloudFolder()});
    auto* setting = OpenAndWait<UIPopupSetting>();
    Tap(setting->m_btnSave);
    Frames(20);
    // The default of -1 separates a stored 0 from a key that was not written.
    EXPECT_EQ(PrefStore::GetInt("IsLogin", -1), 0);
    EXPECT_EQ(Open<UIPopupNotice>(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(services::CloudSaveFile::PathIn(services::Options::CloudFolder())));
}

TEST_F(CloudTest, ACloudFolderThatCannotHoldTheCopySaysWhyBeforeAnySignIn) {
    // The second data folder is plain scratch space here, as no installation is made in it.
    const std::filesystem::path blocker = otherDataFolder() / "not-a-folder";
    std::ofstream(blocker) << "a file where the cloud folder should be";
    const struct {
        const char* name;
        std::filesystem::path folder;
        const char* key;
    } cases[] = {
        {"a chosen folder that is not there", otherDataFolder() / "unmounted-sync", "Riff12"},
        {"a file in the folder's place", blocker, "Riff13"},
        {"a folder below a file", blocker / "cloud", "Riff13"},
    };
    // The popup stays open for all six taps while the options change under it, so the folder has
    // to be checked at the tap and not at the opening.
    auto* setting = OpenAndWait<UIPopupSetting>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services::Options::SetCommandLine({.cloudDir = c.folder});
        for (ui::Button* button : {setting->m_btnSave, setting->m_btnLoad}) {
            // A fresh capture for each tap keeps a line logged by an earlier one from satisfying
            // the check.
            Log::Capture log;
            Tap(button);
            UIPopupNotice* notice = WaitNotice(T(c.key));
            ASSERT_NE(notice, nullptr);
            EXPECT_TRUE(log.Contains(c.folder.string()));
            EXPECT_FALSE(Service().IsLogin()) << "nothing was started";
            // Still unset: a failed sign-in would have stored 0 and a successful one 1.
            EXPECT_EQ(PrefStore::GetInt("IsLogin", -1), -1);
            Tap(notice->m_btnOK);
            ASSERT_TRUE(WaitClosed<UIPopupNotice>());
        }
    }
    EXPECT_FALSE(std::filesystem::exists(otherDataFolder() / "unmounted-sync"))
        << "a chosen folder is never made";

    // The default folder in the data folder is made by the first save.
    services::Options::SetCommandLine({});
    ASSERT_FALSE(services::Options::IsCloudFolderChosen());
    Tap(setting->m_btnSave);
    ASSERT_NE(WaitNotice(T("Normal90")), nullptr);
    EXPECT_TRUE(std::filesystem::exists(services::CloudSaveFile::PathIn(services::Options::CloudFolder())));
}

}  // namespace
}  // namespace lobby2test
