// The lobby: its bottom bar (level text, alerts, play and rank buttons) and popups opened by
// class name.
#include <string>

#include "SceneFixture.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerDailyFree.h"
#include "progression/ControllerSetting.h"
#include "save/SaveHolders.h"
#include "screens/lobby/UILobbyBottom.h"
#include "services/ServiceOptions.h"
#include "shell/PopupByName.h"
#include "shell/SceneLobby.h"
#include "shell/UIPopupNotice.h"

namespace scenetest {
namespace {

// Starts the game in-process up to the lobby, then works its bottom bar and popups and reads the
// resulting nodes. A fresh install goes to the game scene first, so SetUp plays through that
// launch and each test's own LaunchInto is a relaunch on the same data folder. Buttons are pressed
// by notifying their onClick directly, without pointer input. Results that come later, such as a
// sign-in or a closing popup, are awaited by running frames.
class SceneLobbyTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        LaunchInto("SceneGame");  // the first launch plays level 1
        // Quitting writes the saves to disk. Fresh then resets what is in memory but keeps the
        // data folder, so the next launch finds a player who has already started.
        Input::NotifyQuit();
        Fresh();
    }
    void TearDown() override {
        // The options are shared by the whole process, so the no-sign-in setting of one test must
        // not reach the next.
        services::Options::SetCommandLine({});
        SceneTest::TearDown();
    }
    UILobbyBottom* Bar() {
        // Gives null when no lobby is loaded, which callers assert against. The bar belongs to the
        // loaded scene, so fetch it again after each launch.
        Node* n = SceneNode("Canvas/SafeArea/UILobbyBottom");
        return n ? n->GetBehaviour<UILobbyBottom>() : nullptr;
    }
    // Levels 1..open-1 cleared, `open` open.
    static void OpenUpTo(int open) {
        // Levels above `open` keep their state: with 7, levels 1 to 6 become COMPLETE, 7 becomes
        // OPEN and 8 onwards are untouched.
        for (auto& level : Data::Level().levelDatas) {
            if (level.level < open) level.saveData->state = LOCK_STATE::COMPLETE;
            if (level.level == open) level.saveData->state = LOCK_STATE::OPEN;
        }
    }
};

TEST_F(SceneLobbyTest, PlayButtonShowsTheLastOpenLevelInTheCurrentLanguage) {
    LaunchInto("SceneLobby");
    UILobbyBottom* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->m_textLevel->text(), "Level 1");

    OpenUpTo(7);
    // No frame runs before the text is checked, so the bar has to refresh within this call,
    // picking up the new level as well as the new word.
    Controller::Setting::ChangeLanguage();
    const std::string word = TranslateManager::Instance().GetTranslateText("Normal23");
    // Proves that the language really changed; otherwise "Level 7" would pass the next check.
    EXPECT_NE(word, "Level");
    EXPECT_EQ(bar->m_textLevel->text(), word + " 7");

    bar->m_btnPlay->onClick.Notify();
    EXPECT_EQ(Data::Ingame().level, 7);
    ASSERT_NE(UIManager::Instance().GetCurrentOpenPopup(), nullptr);
    EXPECT_EQ(UIManager::Instance().GetCurrentOpenPopup()->node()->name(), "UIPopupReady");
    EXPECT_EQ(Scene(), "SceneLobby");
}

// From a 4:3 landscape window to a 9:19.5 phone, and through live resizes: the lobby keeps its
// 9:16 column (the play button under the logo, the bar on the screen) and a popup's gem counter
// lies exactly over the lobby's, so only one shows.
TEST_F(SceneLobbyTest, TheLobbyKeepsItsLayoutAndOneGemCounterAtEveryWindowShape) {
    LaunchInto("SceneLobby");
    auto* notice = UIManager::Instance().OpenPopup<UIPopupNotice>();
    ASSERT_NE(notice, nullptr);
    // Half a second of frames lets the popup get through its opening before anything is measured.
    Frames(30);
    auto bounds = [](Node* n) { return ui::RectTransform::Of(n)->ScreenBounds(); };
    struct Size {
        int w, h;
    };
    // The first size comes back at the end, so returning from a tall phone to a landscape window
    // is covered too.
    for (Size size : {Size{800, 600}, Size{900, 600}, Size{1280, 720}, Size{540, 960}, Size{1080, 1920},
                      Size{1080, 2340}, Size{800, 600}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        Screen::SetSize(size.w, size.h);
        // The frame and the canvas update come before the bounds are read, so that they belong to
        // the new size and not the previous one.
        Frame();
        ui::Canvas::UpdateAll();
        Node* lobbyGem = SceneNode("Canvas/SafeArea/RootUIGem");
        Node* popupGem = notice->node()->Find("RootUIGem");
        ASSERT_TRUE(lobbyGem && popupGem);
        const DrawRect a = bounds(lobbyGem), b = bounds(popupGem);
        // Left edge, top edge and width must agree within a pixel.
        EXPECT_NEAR(a.min.x, b.min.x, 1);
        EXPECT_NEAR(a.max.y, b.max.y, 1);
        EXPECT_NEAR(a.Size().x, b.Size().x, 1);

        const DrawRect logo = bounds(SceneNode("Canvas/SafeArea/Logo"));
        const DrawRect play = bounds(SceneNode("Canvas/SafeArea/UILobbyBottom/m_btnPlay"));
        const DrawRect bar = bounds(SceneNode("Canvas/SafeArea/UILobbyBottom"));
        // Screen y grows upwards here, so the button's top edge has to lie under the logo's bottom
        // edge.
        EXPECT_LT(play.max.y, logo.min.y) << "the play button stands below the logo";
        EXPECT_GE(bar.min.x, -1);
        EXPECT_LE(bar.max.x, size.w + 1);
        EXPECT_GE(bar.min.y, -1);
        // Landscape windows show the 9:16 column in the middle, no wider.
        const float column = std::min<float>(size.w, size.h * 9.f / 16.f);
        // At 800x600 the column is 600 * 9 / 16 = 337.5 wide and centred on x = 400. At 1080x2340
        // that formula gives 1316.25, so the window's own 1080 is the limit.
        EXPECT_LE(bar.Size().x, column + 1);
        EXPECT_NEAR(bar.Center().x, size.w / 2.f, 1);
    }
}

TEST_F(SceneLobbyTest, OnlyTheDailyFreeAlertIsEverShownAndItFollowsItsFlag) {
    LaunchInto("SceneLobby");
    UILobbyBottom* bar = Bar();
    ASSERT_NE(bar, nullptr);
    // Ends on true, because the check after the loop needs the alert left on.
    for (bool on : {true, false, true}) {
        Controller::DailyFree::SetDailyFreeAlert(on);
        EXPECT_EQ(bar->m_objAlertDailyFree->activeSelf(), on);
        for (Node* hidden : {bar->m_objAlertShop, bar->m_objAlertPass, bar->m_objAlertRank,
                             bar->m_objAlertSetting, bar->m_objAlertLevelList})
            EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
    }
    // Not subscribed once the lobby is gone.
    bar->node()->SetActive(false);
    // A bar that still listened would switch its alert off here. activeSelf reads the node's own
    // flag, so the hidden parent does not affect the result.
    Controller::DailyFree::SetDailyFreeAlert(false);
    EXPECT_TRUE(bar->m_objAlertDailyFree->activeSelf());
}

TEST_F(SceneLobbyTest, RankButtonSignsInAndRemembersTheResult) {
    // Set before the launch, so the player is still signed out when the lobby is reached.
    services::Options::SetCommandLine({.noSignIn = true});
    LaunchInto("SceneLobby");
    UILobbyBottom* bar = Bar();
    ASSERT_NE(bar, nullptr);
    ASSERT_FALSE(GameServiceManager::Instance().IsLogin());

    bar->m_btnRank->onClick.Notify();
    // Waits for the key itself, which tells a stored failure (0) from an answer that has not come
    // yet.
    ASSERT_TRUE(RunUntil([] { return PrefStore::HasKey("IsLogin"); }, 30));
    EXPECT_EQ(PrefStore::GetInt("IsLogin"), 0);

    services::Options::SetCommandLine({});
    bar->m_btnRank->onClick.Notify();
    // The key exists from the first try, so this time the wait is for its value to turn 1.
    ASSERT_TRUE(RunUntil([] { return PrefStore::GetInt("IsLogin") == 1; }, 30));
    EXPECT_TRUE(GameServiceManager::Instance().IsLogin());
}

// A popup known to the popup manager only by the template registered under its name.
struct NamedPopup : PopupBase {
    static Node* Build(Node* parent) {
        Node* root = ui::MakeStretch("TestNamedPopup", parent);
        root->AddBehaviour<NamedPopup>();
        return root;
    }
};

TEST_F(SceneLobbyTest, PopupsOpenByClassNameOrFailAsAMissingTemplateDoes) {
    LaunchInto("SceneLobby");
    // A daily bonus may have opened by itself. Closing takes some frames, and the counts below
    // need an empty list.
    UIManager::Instance().CloseAllPopup();
    ASSERT_TRUE(RunUntil([] { return UIManager::Instance().openPopups().empty(); }, 120));
    {
        Log::Capture log;
        EXPECT_EQ(PopupByName::Open("TestNoSuchPopup"), nullptr);
        EXPECT_TRUE(log.Contains("No Resources = TestNoSuchPopup"));
        EXPECT_TRUE(log.Contains("Open Popup Fail"));
    }
    EXPECT_TRUE(UIManager::Instance().openPopups().empty());

    Templates::Register("TestNamedPopup", &NamedPopup::Build);
    // Earlier popups may still be cached, so the later check compares against this count and not
    // against zero.
    const size_t cached = UIManager::Instance().cachedPopups().size();
    PopupBase* first = PopupByName::Open("TestNamedPopup", 0.5f, false, true);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(dynamic_cast<NamedPopup*>(first), nullptr);
    // Opening an open popup again returns the same instance: one stays open and the cache has
    // grown by one only.
    EXPECT_EQ(PopupByName::Open("TestNamedPopup"), first);
    EXPECT_EQ(UIManager::Instance().openPopups().size(), 1u);
    EXPECT_EQ(UIManager::Instance().cachedPopups().size(), cached + 1);
    EXPECT_EQ(PopupByName::FindOpen("TestNamedPopup"), first);
    PopupByName::Close("TestNamedPopup");
    EXPECT_EQ(PopupByName::FindOpen("TestNamedPopup"), nullptr);
    // Capturing starts after the first close, so the message can only come from closing a popup
    // that is no longer open.
    Log::Capture log;
    PopupByName::Close("TestNamedPopup");
    EXPECT_TRUE(log.Contains("No Popup"));
}

}  // namespace
}  // namespace scenetest
