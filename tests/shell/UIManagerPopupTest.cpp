#include "UIManagerFixture.h"
#include "shell/UIPopupBack.h"

using namespace uimanagertest;
using platform::Log::Capture;

namespace {

// The popup root's children by name, in drawing order.
std::vector<std::string> DrawingOrder(UIManager& m) {
    std::vector<std::string> names;
    for (int i = 0; i < m.m_transRootPopup->childCount(); ++i) {
        Node* c = m.m_transRootPopup->GetChild(i);
        names.push_back(c->name() + (c->activeSelf() ? "" : "(hidden)"));
    }
    return names;
}

}  // namespace

TEST_F(UIManagerTest, OpeningAnOpenPopupAgainReturnsTheSameInstanceOnTop) {
    UIManager& m = Manager();
    PopupA* a = m.OpenPopup<PopupA>();
    PopupB* b = m.OpenPopup<PopupB>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(m.GetCurrentOpenPopup(), b);

    EXPECT_EQ(m.OpenPopup<PopupA>(0.5f, false, true), a);
    EXPECT_EQ(m.GetCurrentOpenPopup(), a);
    ASSERT_EQ(m.openPopups().size(), 2u);
    EXPECT_EQ(m.openPopups()[0].popupBase.get(), b);
    EXPECT_FLOAT_EQ(m.openPopups()[1].backAlpha, 0.5f);  // the new opening's parameters
    EXPECT_EQ(m.cachedPopups().size(), 2u);
    EXPECT_FLOAT_EQ(m.cachedPopups()[0].backAlpha, 0.9f);  // the cache keeps the first ones
    EXPECT_EQ(m.GetOpenPopup<PopupA>(), a);
    EXPECT_EQ(m.GetOpenPopup<PopupC>(), nullptr);
    // The backdrop sits under the top popup, which is drawn last.
    EXPECT_EQ(DrawingOrder(m), (std::vector<std::string>{"TestPopupB", "PopupBack", "TestPopupA"}));

    m.ClosePopup(a);
    EXPECT_EQ(DrawingOrder(m), (std::vector<std::string>{"TestPopupA(hidden)", "PopupBack", "TestPopupB"}));
    EXPECT_EQ(m.OpenPopup<PopupA>(), a);  // reopened from the cache, not made again
    EXPECT_EQ(m.cachedPopups().size(), 2u);
}

TEST_F(UIManagerTest, BackdropStaysUnderTheHighestPopupThatWantsItWithThatPopupsLook) {
    StartIn<SceneOne>();
    UIManager& m = Manager();
    m.OpenPopup<PopupA>(0.9f, true, true);
    m.OpenPopup<PopupB>(0, false, false);  // an effect over A: no backdrop of its own
    EXPECT_EQ(DrawingOrder(m), (std::vector<std::string>{"PopupBack", "TestPopupA", "TestPopupB"}));
    ui::Image* back = m.m_popupBack->m_imgBack;
    EXPECT_TRUE(back->node()->activeInHierarchy());
    EXPECT_FLOAT_EQ(back->color().a, 0.9f);
    EXPECT_TRUE(back->raycastTarget());
    Events().clear();
    Tap({360, 640});  // the dimmed scene below does not get the touch
    EXPECT_TRUE(Events().empty());

    // A sorted popup with a clear, see-through backdrop on top: the backdrop moves up to it.
    m.OpenPopup<PopupC>(0.5f, false, true);
    EXPECT_EQ(DrawingOrder(m),
              (std::vector<std::string>{"TestPopupA", "TestPopupB", "PopupBack", "TestPopupC"}));
    EXPECT_FLOAT_EQ(back->color().a, 0.5f);
    Events().clear();
    Tap({360, 640});
    EXPECT_EQ(Events(), (std::vector<std::string>{"TestSceneOne button"}));
}

TEST_F(UIManagerTest, FocusMovesBetweenPopupsAndBackToTheSceneWhenTheLastOneCloses) {
    StartIn<SceneOne>();
    UIManager& m = Manager();
    PopupA* a = m.OpenPopup<PopupA>();
    PopupB* b = m.OpenPopup<PopupB>();
    m.ClosePopup(b);
    m.ClosePopup(a);
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"TestSceneOne defocus", "TestPopupA defocus", "TestPopupB defocus",
                                        "TestPopupA focus", "TestPopupA defocus", "TestSceneOne focus"}));
    EXPECT_FALSE(m.m_popupBack->node()->activeSelf());
    EXPECT_EQ(m.GetCurrentOpenPopup(), nullptr);
    Events().clear();
    Tap({360, 640});
    EXPECT_EQ(Events(), (std::vector<std::string>{"TestSceneOne button"}));
}

TEST_F(UIManagerTest, FailuresAreLoggedAndLeaveTheListsAsTheyWere) {
    UIManager& m = Manager();
    PopupA* a = m.OpenPopup<PopupA>();
    {
        Capture log;
        EXPECT_EQ(m.OpenPopup<MissingPopup>(), nullptr);
        EXPECT_TRUE(log.Contains("No Resources = TestPopupMissing"));
        EXPECT_TRUE(log.Contains("Open Popup Fail"));
    }
    EXPECT_EQ(m.GetCurrentOpenPopup(), a);
    EXPECT_EQ(m.cachedPopups().size(), 1u);
    {
        Capture log;
        m.ClosePopup<PopupB>();
        EXPECT_TRUE(log.Contains("No Popup"));
    }
    m.ClosePopup(a);
    {
        Capture log;
        m.ClosePopup(a);  // not open any more: hidden anyway, nothing else changes
        EXPECT_TRUE(log.Contains("Remove Popup Fail(Not In OpenPopupList) : TestPopupA"));
    }
    EXPECT_TRUE(m.openPopups().empty());
    EXPECT_FALSE(a->node()->activeSelf());
}

TEST_F(UIManagerTest, AnimatedPopupOpensAndClosesOnRealTimeAndIgnoresBackKeyAndButtonsMeanwhile) {
    Time::SetTimeScale(0);  // opened over the paused round
    UIManager& m = Manager();
    auto* popup = m.OpenPopup<AnimatedPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->popupState, POPUP_ANIMATION_STATE::OPEN_PLAYING_ANIMATION);
    Frame();
    EXPECT_TRUE(m.AndroidBackKey());  // a popup is open, but it is still opening
    Tap({360, 640 - 120});            // its button is not wired yet
    EXPECT_TRUE(Events().empty());

    Frames(30);
    ASSERT_EQ(popup->popupState, POPUP_ANIMATION_STATE::OPEN_COMPLETE);
    m.AndroidBackKey();
    EXPECT_EQ(popup->popupState, POPUP_ANIMATION_STATE::CLOSE_PLAYING_ANIMATION);
    m.AndroidBackKey();  // again during the close animation: nothing more
    Frame();
    Tap({360, 640 - 120});  // buttons stop at once when the close starts
    Frames(20);
    EXPECT_EQ(Events(), (std::vector<std::string>{"animated back", "animated closed"}));
    EXPECT_EQ(popup->popupState, POPUP_ANIMATION_STATE::CLOSE_COMPLETE);
    EXPECT_TRUE(m.openPopups().empty());

    // Reopened: the same cycle, and now the button closes it.
    Events().clear();
    EXPECT_EQ(m.OpenPopup<AnimatedPopup>(), popup);
    Frames(30);
    Tap({360, 640 - 120});
    Frames(20);
    EXPECT_EQ(Events(), (std::vector<std::string>{"animated close button", "animated closed"}));
}

TEST_F(UIManagerTest, BackKeyGoesToTheTopPopupElseToTheScene) {
    UIManager& m = Manager();
    EXPECT_FALSE(m.AndroidBackKey());  // nothing open, no scene handlers
    StartIn<SceneOne>();
    EXPECT_TRUE(m.AndroidBackKey());
    m.OpenPopup<PopupA>();
    m.OpenPopup<PopupB>();
    Events().clear();
    EXPECT_TRUE(m.AndroidBackKey());
    EXPECT_EQ(Events(), (std::vector<std::string>{"TestPopupB back"}));

    // Close all: animated popups leave through their close animation, others at once.
    auto* animated = m.OpenPopup<AnimatedPopup>();
    m.CloseAllPopup();
    EXPECT_EQ(m.openPopups().size(), 1u);
    EXPECT_EQ(m.GetCurrentOpenPopup(), animated);
    Frames(30);
    EXPECT_TRUE(m.openPopups().empty());
    Events().clear();
    m.AndroidBackKey();
    EXPECT_EQ(Events(), (std::vector<std::string>{"TestSceneOne back"}));
}

TEST_F(UIManagerTest, TheManagerSetsTheDragThresholdToHalfACentimetre) {
    EXPECT_EQ(UIManager::DragThresholdPixels(96), 18);   // 18.9 truncated
    EXPECT_EQ(UIManager::DragThresholdPixels(160), 31);  // 31.5
    EXPECT_EQ(UIManager::DragThresholdPixels(480), 94);
    Screen::SetDpi(254);
    World::Reset();  // a new manager reads the current screen
    Manager();
    EXPECT_EQ(ui::EventSystem::dragThreshold(), 50);
}
