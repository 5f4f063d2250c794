// The start-up chain in-process: intro, consent, title, lobby or level 1, with their fades and
// their back-key rules.
#include <string>
#include <utility>
#include <vector>

#include "SceneFixture.h"
#include "platform/ui/Toggle.h"
#include "save/SaveHolders.h"
#include "shell/SceneIntro.h"

namespace scenetest {
namespace {

using FADE = UIManager::FADE_STATE;

// The scene and fade state of every frame, with repeats folded.
struct Step {
    std::string scene;
    FADE fade;
    bool operator==(const Step&) const = default;
};

std::string Describe(const std::vector<Step>& steps) {
    std::string all;
    for (const Step& s : steps)
        all += (s.scene.empty() ? "(empty)" : s.scene) + "/" + std::to_string(static_cast<int>(s.fade)) + " ";
    return all;
}

class SceneStartupTest : public SceneTest {
protected:
    // Runs the app from the intro until `last` has been reached and fully faded in.
    std::vector<Step> Record(const std::string& last, bool pressBack = false) {
        std::vector<Step> steps;
        SceneIntro::Build();
        for (int frame = 0; frame < 900; ++frame) {
            if (pressBack && Scene() != last) Input::QueueBackKey();
            Frame();
            Step now{Scene(), Fade()};
            if (now.scene != last && !UIManager::Instance().openPopups().empty()) popupBeforeLast = true;
            if (steps.empty() || !(steps.back() == now)) steps.push_back(now);
            if (now.scene == last && now.fade == FADE::NONE && frame > 0) {
                Frames(2);
                break;
            }
        }
        return steps;
    }
    bool popupBeforeLast = false;  // a popup was open before `last` was reached

    static bool Saw(const std::vector<Step>& steps, const Step& step) {
        for (const Step& s : steps)
            if (s == step) return true;
        return false;
    }
};

TEST_F(SceneStartupTest, FirstLaunchGoesStraightIntoLevelOneAndTheNextFadesIntoTheLobby) {
    std::vector<Step> first = Record("SceneGame");
    // intro -> cut to black, empty scene -> title fading in -> level 1 with no fade of its own.
    ASSERT_EQ(first.front().scene, "SceneIntro") << Describe(first);
    EXPECT_TRUE(Saw(first, {"", FADE::FADE_OUT})) << Describe(first);
    EXPECT_TRUE(Saw(first, {"SceneTitle", FADE::FADE_IN})) << Describe(first);
    size_t fadedIn = 0;
    while (fadedIn < first.size() && !(first[fadedIn] == Step{"SceneTitle", FADE::FADE_IN})) ++fadedIn;
    for (size_t i = fadedIn; i < first.size(); ++i) {
        EXPECT_NE(first[i].fade, FADE::FADE_OUT) << "the title must not fade out: " << Describe(first);
        EXPECT_NE(first[i].scene, "SceneLobby") << Describe(first);
    }
    for (const Step& s : first) EXPECT_NE(s.scene, "SceneTerm") << Describe(first);
    ASSERT_EQ(first.back().scene, "SceneGame") << Describe(first);
    EXPECT_EQ(Data::Ingame().level, 1);
    EXPECT_NE(Data::Ingame().m_state, GAME_STATE::NONE);
    EXPECT_FALSE(Save::UserData().localUserData.isFirstPlay);
    ASSERT_TRUE(SceneIntro::LoadingMilliseconds().has_value());

    Input::NotifyQuit();  // the window closed: everything is saved
    Fresh();
    std::vector<Step> second = Record("SceneLobby");
    // The title fades in, then the lobby change cuts to black and fades the lobby in.
    size_t title = 0;
    while (title < second.size() && !(second[title] == Step{"SceneTitle", FADE::FADE_IN})) ++title;
    ASSERT_LT(title, second.size()) << Describe(second);
    std::vector<Step> after(second.begin() + static_cast<long>(title), second.end());
    EXPECT_TRUE(Saw(after, {"", FADE::FADE_OUT})) << Describe(second);
    EXPECT_TRUE(Saw(after, {"SceneLobby", FADE::FADE_IN})) << Describe(second);
    EXPECT_EQ(second.back(), (Step{"SceneLobby", FADE::NONE})) << Describe(second);
    for (const Step& s : second) EXPECT_NE(s.scene, "SceneGame") << Describe(second);
}

TEST_F(SceneStartupTest, TheBackKeyDoesNothingInTheIntroAndTheTitle) {
    std::vector<Step> steps = Record("SceneGame", /*pressBack=*/true);
    EXPECT_EQ(steps.back().scene, "SceneGame") << Describe(steps);
    // No popup opened on the way and the chain ran as without the key.
    EXPECT_FALSE(popupBeforeLast);
    EXPECT_TRUE(Saw(steps, {"SceneTitle", FADE::FADE_IN})) << Describe(steps);
}

TEST_F(SceneStartupTest, TheDeveloperUnlockClearsTheLevelsBeforeItsStageAndOpensThatOne) {
    SceneIntro* intro = SceneIntro::Build();
    intro->testStage = true;
    intro->testOpenStage = 3;
    ASSERT_TRUE(RunUntilScene("SceneTitle", 600)) << "stuck in " << Scene();
    const auto& levels = Data::Level().levelDatas;
    ASSERT_GT(levels.size(), 5u);
    struct Expected {
        size_t index;
        int star;
        LOCK_STATE state;
    };
    for (const Expected& e : {Expected{0, 3, LOCK_STATE::COMPLETE}, Expected{2, 3, LOCK_STATE::COMPLETE},
                              Expected{3, 0, LOCK_STATE::OPEN}, Expected{4, 0, LOCK_STATE::CLOSE},
                              Expected{levels.size() - 1, 0, LOCK_STATE::CLOSE}}) {
        SCOPED_TRACE("level index " + std::to_string(e.index));
        ASSERT_NE(levels[e.index].saveData, nullptr);
        EXPECT_EQ(levels[e.index].saveData->star, e.star);
        EXPECT_EQ(levels[e.index].saveData->state, e.state);
    }
}

class SceneConsentTest : public SceneTest {
protected:
    const char* Locale() const override { return "ko_KR.UTF-8"; }

    ui::Toggle* ToggleAt(const char* name) {
        Node* n = SceneNode(std::string("Canvas/SafeArea/m_objKorean/UITermsKR/Column/") + name);
        return n ? n->GetBehaviour<ui::Toggle>() : nullptr;
    }
};

TEST_F(SceneConsentTest, AKoreanPlayerAgreesOnceAndIsNotAskedAgain) {
    LaunchInto("SceneTerm");
    ASSERT_NE(SceneNode("Canvas/SafeArea/m_objKorean"), nullptr);
    EXPECT_TRUE(SceneNode("Canvas/SafeArea/m_objKorean")->activeInHierarchy());
    EXPECT_FALSE(SceneNode("Canvas/SafeArea/m_objEurope")->activeInHierarchy());
    ui::Toggle* used = ToggleAt("m_toggleUsed");
    ui::Toggle* personal = ToggleAt("m_togglePersonal");
    ASSERT_TRUE(used && personal);
    EXPECT_FALSE(used->isOn());
    EXPECT_FALSE(personal->isOn());

    // The back key is ignored here; one toggle, or one switched off again, changes nothing.
    Input::QueueBackKey();
    used->SetIsOn(true);
    used->SetIsOn(false);
    personal->SetIsOn(true);
    Frames(120);
    EXPECT_EQ(Scene(), "SceneTerm");
    EXPECT_TRUE(UIManager::Instance().openPopups().empty());
    EXPECT_TRUE(used->IsInteractable());

    used->SetIsOn(true);
    EXPECT_FALSE(used->IsInteractable());
    EXPECT_FALSE(personal->IsInteractable());
    Frames(50);  // under a second: still here
    EXPECT_EQ(Scene(), "SceneTerm");
    EXPECT_EQ(PrefStore::GetInt("TermKR"), 0);
    ASSERT_TRUE(RunUntilScene("SceneTitle", 60));
    EXPECT_EQ(PrefStore::GetInt("TermKR"), 1);

    Input::NotifyQuit();
    Fresh();
    SceneIntro::Build();
    ASSERT_TRUE(RunUntil([] { return Scene() == "SceneTitle" || Scene() == "SceneTerm"; }, 600));
    EXPECT_EQ(Scene(), "SceneTitle");
}

}  // namespace
}  // namespace scenetest
