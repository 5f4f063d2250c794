/*
 * Drives scene changes and the fade that covers them, frame by frame on the headless screen. A
 * test asks for a change with SetScene or calls the fade itself, runs frames, and then compares
 * the roots in the world with the fade's state and alpha. Order is checked through two records:
 * the shared Events() list that the sample scenes write to, and a local steps list filled by the
 * out and in callbacks. Where the time scale is 0, durations are measured on the real-time clock.
 */
#include "UIManagerFixture.h"
#include "shell/UIFadeOutIn.h"

using namespace uimanagertest;

namespace {

// Roots marked destroyed can still be in the list, so they are skipped. A count instead of a flag
// also catches a scene that was built twice.
int CountRoots(std::string_view name) {
    int n = 0;
    for (const auto& r : World::Get().roots())
        if (r->name() == name && !r->IsDestroyed()) ++n;
    return n;
}

}  // namespace

TEST_F(UIManagerTest, FadedSceneChangeCutsToBlackAtOnceAndFadesInOverRealTimeWhilePaused) {
    UIManager& m = Manager();
    m.SetScene<SceneOne>(false);
    Frames(3);
    ASSERT_EQ(CountRoots("TestSceneOne"), 1);
    Events().clear();
    Time::SetTimeScale(0);  // a change asked for from the pause popup
    Frame();
    // Read after a frame at scale 0, so the comparison at the end covers only the stopped stretch.
    const double gameTime = Time::time();

    std::vector<std::string> steps;
    m.SetScene<SceneTwo>(
        true, [&] { steps.push_back("out"); }, [&] { steps.push_back("in"); });
    UIFadeOutIn* fade = m.fadeOutIn;
    EXPECT_FLOAT_EQ(fade->alpha(), 1);  // black in the frame the change was asked for
    EXPECT_EQ(m.sceneFadeState(), UIManager::FADE_STATE::FADE_OUT);
    EXPECT_TRUE(m.AndroidBackKey());  // the scene's back key waits for the change to end
    EXPECT_TRUE(Events().empty());

    // The empty scene, then the new one; the old scene is gone, the manager is not.
    int frames = 0;
    // The limit of 10 frames turns a scene that never appears into failed checks instead of an
    // endless loop.
    while (CountRoots("TestSceneTwo") == 0 && frames < 10) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(CountRoots("TestSceneOne"), 0);
    EXPECT_EQ(CountRoots("UIManager"), 1);
    // The new scene already exists here, but "in" has to wait for the end of the fade-in.
    EXPECT_EQ(steps, (std::vector<std::string>{"out"}));
    EXPECT_TRUE(m.IsCurrentScene<SceneTwo>());

    // The fade-in takes 0.4 s of real time although game time stands still.
    const double start = Time::realtimeSinceStartup();
    float halfway = -1;
    while (m.sceneFadeState() != UIManager::FADE_STATE::NONE && Time::realtimeSinceStartup() - start < 2) {
        Frame();
        // A straight 0.4 s fade that starts one frame late is at about 1 - 0.233 / 0.4 = 0.42
        // here, inside the 0.3 to 0.6 allowed below.
        if (halfway < 0 && Time::realtimeSinceStartup() - start >= 0.25) halfway = fade->alpha();
    }
    const double took = Time::realtimeSinceStartup() - start;
    EXPECT_NEAR(took, 0.4 + 3 / 60.0, 2.5 / 60.0);  // a frame of set-up and a frame after each end
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.6f);
    EXPECT_FLOAT_EQ(fade->alpha(), 0);
    EXPECT_FALSE(fade->m_imgFade->node()->activeSelf());
    EXPECT_EQ(steps, (std::vector<std::string>{"out", "in"}));
    // The back key pressed during the change was swallowed, not kept for the new scene.
    EXPECT_EQ(Events(), (std::vector<std::string>{"TestSceneTwo loaded"}));
    EXPECT_DOUBLE_EQ(Time::time(), gameTime);

    Events().clear();
    m.AndroidBackKey();
    EXPECT_EQ(Events(), (std::vector<std::string>{"TestSceneTwo back"}));
}

TEST_F(UIManagerTest, SceneChangeWithoutFadeLeavesTheFadeAloneAndSkipsTheOpenCompleteListener) {
    UIManager& m = Manager();
    std::vector<std::string> steps;
    m.SetScene<SceneOne>(
        false, [&] { steps.push_back("out"); }, [&] { steps.push_back("in"); });
    EXPECT_EQ(m.sceneFadeState(), UIManager::FADE_STATE::NONE);
    EXPECT_FLOAT_EQ(m.fadeOutIn->alpha(), 0);
    Frames(40);
    EXPECT_EQ(CountRoots("TestSceneOne"), 1);
    // Even after 40 frames "in" has not run, so work needed after both kinds of change cannot hang
    // on that callback.
    EXPECT_EQ(steps, (std::vector<std::string>{"out"}));
    EXPECT_TRUE(Events().empty());  // no "loaded"
    EXPECT_TRUE(m.IsCurrentScene<SceneOne>());
}

TEST_F(UIManagerTest, ConditionalSceneChangeWaitsInTheDarkUntilTheConditionHolds) {
    UIManager& m = Manager();
    m.SetScene<SceneOne>(false);
    Frames(3);
    bool ready = false;
    // The condition refers to the local flag, so setting it below is what lets the waiting change
    // go on.
    m.SetScene<SceneTwo>([&ready] { return ready; });
    Frames(20);
    EXPECT_EQ(CountRoots("TestSceneOne"), 0);  // already unloaded
    EXPECT_EQ(CountRoots("TestSceneTwo"), 0);
    EXPECT_FLOAT_EQ(m.fadeOutIn->alpha(), 1);
    // Between two scenes there is no current one, and callers have to expect the empty optional.
    EXPECT_FALSE(m.GetCurrentScene().has_value());
    ready = true;
    Frames(40);
    EXPECT_EQ(CountRoots("TestSceneTwo"), 1);
    EXPECT_EQ(m.sceneFadeState(), UIManager::FADE_STATE::NONE);
}

TEST_F(UIManagerTest, OpenPopupsSurviveASceneChangeAndAnUnknownSceneIsRefused) {
    UIManager& m = Manager();
    m.SetScene<SceneOne>(false);
    Frames(3);
    PopupA* a = m.OpenPopup<PopupA>();
    m.SetScene<SceneTwo>(false);
    Frames(5);
    EXPECT_EQ(m.GetCurrentOpenPopup(), a);
    EXPECT_TRUE(a->node()->activeInHierarchy());

    // It has a name but no BuildScene and still compiles with SetScene: an unknown scene is found
    // at run time.
    struct Nowhere : SceneBase {
        static constexpr std::string_view SceneName() { return "TestSceneNowhere"; }
    };
    platform::Log::Capture log;
    m.SetScene<Nowhere>(true);
    EXPECT_TRUE(log.Contains("No Scene = TestSceneNowhere"));
    // The refusal comes before any fade starts, so the screen does not stay black.
    EXPECT_EQ(m.sceneFadeState(), UIManager::FADE_STATE::NONE);
    Frames(5);
    EXPECT_EQ(CountRoots("TestSceneTwo"), 1);
    EXPECT_TRUE(m.IsCurrentScene<SceneTwo>());
}

TEST_F(UIManagerTest, FadeOutThenInRunsEachHalfOverTheFadeTimeWithItsOwnListener) {
    UIFadeOutIn* fade = Manager().fadeOutIn;
    Time::SetTimeScale(0);
    Frame();
    const double start = Time::realtimeSinceStartup();
    double outAt = -1, inAt = -1;
    fade->FadeOutIn([&] { outAt = Time::realtimeSinceStartup() - start; },
                    [&] { inAt = Time::realtimeSinceStartup() - start; });
    EXPECT_TRUE(fade->m_imgFade->node()->activeSelf());
    float quarter = -1;
    for (int i = 0; i < 120 && inAt < 0; ++i) {
        Frame();
        if (quarter < 0 && Time::realtimeSinceStartup() - start >= 0.2) quarter = fade->alpha();
    }
    // A quarter of the whole 0.8 s is half of the fade-out: 0.2 / 0.4 = 0.5. One frame moves the
    // alpha by about 0.04, which the tolerance covers.
    EXPECT_NEAR(quarter, 0.5f, 0.06f);
    EXPECT_NEAR(outAt, 0.4 + 1 / 60.0, 1.5 / 60.0);
    EXPECT_NEAR(inAt, 0.8 + 2 / 60.0, 2.5 / 60.0);
    EXPECT_FALSE(fade->m_imgFade->node()->activeSelf());
    EXPECT_FALSE(fade->isFading());
}
