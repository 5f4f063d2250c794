// The app-lifetime object: saving when the app goes to the background and when it quits, never
// before the save files were loaded; play time; the back key routed to a service screen, to popups
// and to the scene.
#include <nlohmann/json.hpp>
#include <string>

#include "SceneFixture.h"
#include "platform/ui/Button.h"
#include "save/SaveHolders.h"
#include "screens/lobby/UIPopupExit.h"
#include "services/ScreenWidgets.h"
#include "shell/PopupBaseAnimation.h"
#include "shell/UIPopupBack.h"
#include "shell/UIPopupNotice.h"

namespace scenetest {
namespace {

class SceneMainTest : public SceneTest {
protected:
    // The gem balance of the user save's copy in the preference file on disk (-1 when none).
    int32_t GemsOnDisk() {
        auto text = DataFolder::ReadFile(DataFolder::Path() / "prefs.json");
        if (!text) return -1;
        auto prefs = nlohmann::json::parse(*text, nullptr, false);
        if (!prefs.contains("userData")) return -1;
        auto user = nlohmann::json::parse(prefs["userData"]["s"].get<std::string>(), nullptr, false);
        return user.value("gem", -1);
    }
    bool FullyOpen(PopupBaseAnimation* popup) {
        return RunUntil([popup] { return popup->popupState == POPUP_ANIMATION_STATE::OPEN_COMPLETE; }, 120);
    }
};

TEST_F(SceneMainTest, SavesOnBackgroundAndQuitButNeverBeforeTheSavesAreLoaded) {
    LaunchInto("SceneGame");
    Save::UserData().userSave.gem = 123;
    Input::NotifyQuit();
    ASSERT_EQ(GemsOnDisk(), 123);

    // Next launch: the window loses focus before the intro has read the files.
    Fresh();
    SceneIntro::Build();
    Input::Queue({Input::EventType::FocusLost, {}, 0});
    Frame();
    ASSERT_TRUE(RunUntilScene("SceneLobby", 600));
    EXPECT_EQ(Save::UserData().userSave.gem, 123) << "the player's gems were overwritten";

    Save::UserData().userSave.gem = 150;
    Input::Queue({Input::EventType::FocusGained, {}, 0});
    Frame();
    EXPECT_EQ(GemsOnDisk(), 123) << "coming back saves nothing";
    Input::Queue({Input::EventType::Minimized, {}, 0});
    Frame();
    EXPECT_EQ(GemsOnDisk(), 150);
}

TEST_F(SceneMainTest, PlayTimeCountsGameTimeOnly) {
    LaunchInto("SceneGame");
    const float before = Data::User().playTime;
    Frames(60);
    EXPECT_NEAR(Data::User().playTime - before, 1.0f, 0.02f);
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_NEAR(Data::User().playTime - before, 1.0f, 0.02f);
}

TEST_F(SceneMainTest, BackKeyGoesToTheTopPopupThenToTheLobby) {
    LaunchInto("SceneGame");
    Input::NotifyQuit();
    Fresh();
    LaunchInto("SceneLobby");
    UIManager& manager = UIManager::Instance();
    manager.CloseAllPopup();  // a daily bonus may greet the player
    ASSERT_TRUE(RunUntil([&] { return manager.openPopups().empty(); }, 120));

    // A service screen over the game (an advert, the leaderboard) takes the key first.
    struct ServiceScreen : services::Widgets::BackKeyTarget {
        int keys = 0;
        void OnBackKey() override { ++keys; }
    } serviceScreen;
    services::Widgets::AddBackKeyTarget(&serviceScreen);
    Input::QueueBackKey();
    Frame();
    services::Widgets::RemoveBackKeyTarget(&serviceScreen);
    EXPECT_EQ(serviceScreen.keys, 1);
    EXPECT_TRUE(manager.openPopups().empty()) << "the lobby did not hear the key";

    Input::QueueBackKey();
    Frame();
    auto* exit = manager.GetOpenPopup<UIPopupExit>();
    ASSERT_NE(exit, nullptr);
    // The back key while it opens is ignored; once open it answers "no".
    Input::QueueBackKey();
    Frame();
    EXPECT_EQ(manager.GetCurrentOpenPopup(), exit);
    ASSERT_TRUE(FullyOpen(exit));

    // A notice over the exit question: the backdrop moves under the notice, the back key is
    // the notice's.
    auto* notice = UIPopupNotice::ShowMessage("Normal99", "Normal196");
    ASSERT_NE(notice, nullptr);
    ASSERT_EQ(manager.openPopups().size(), 2u);
    Node* back = manager.m_popupBack->node();
    EXPECT_TRUE(back->activeSelf());
    EXPECT_EQ(back->GetSiblingIndex() + 1, notice->node()->GetSiblingIndex());
    ASSERT_TRUE(FullyOpen(notice));
    Input::QueueBackKey();
    Frame();
    ASSERT_TRUE(RunUntil([&] { return manager.GetCurrentOpenPopup() == exit; }, 120));
    EXPECT_EQ(back->GetSiblingIndex() + 1, exit->node()->GetSiblingIndex());

    Input::QueueBackKey();
    Frame();
    ASSERT_TRUE(RunUntil([&] { return manager.openPopups().empty(); }, 120));
    EXPECT_FALSE(back->activeSelf());
    EXPECT_EQ(Scene(), "SceneLobby");
    EXPECT_FALSE(Input::quitRequested());

    // Back again opens the question; its yes quits.
    Input::QueueBackKey();
    Frame();
    exit = manager.GetOpenPopup<UIPopupExit>();
    ASSERT_NE(exit, nullptr);
    ASSERT_TRUE(FullyOpen(exit));
    exit->m_btnYes->onClick.Notify();
    EXPECT_TRUE(Input::quitRequested());
}

}  // namespace
}  // namespace scenetest
