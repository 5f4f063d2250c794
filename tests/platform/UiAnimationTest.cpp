/*
 * Plays animation clips on a small popup tree and checks the poses, signals and clocks that
 * result. The fixture builds the tree anew for each test, gives the player one clip and writes
 * both of its signals into one log, so the tests can check order as well as content. Frames are
 * stepped by hand at 1/60 s, and the time scale is set to 0 to tell real time from game time.
 */
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/ui/Animation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

using namespace platform;
using namespace platform::ui;
using uitest::UiTest;

namespace {

// Track paths start at the node that holds the player: "" is that node itself and "Pad/Badge" its
// grandchild. The alpha track ends at 0.1 s, well before the other two at 0.25 s.
AnimationClip PopClip() {
    AnimationClip clip("Pop", 0.25f);
    clip.Add("Pad", AnimProperty::Scale, AnimationCurve::Linear(0, 0.5f, 0.25f, 1.f))
        .Add("", AnimProperty::Alpha, AnimationCurve::Linear(0, 0, 0.1f, 1))
        .Add("Pad/Badge", AnimProperty::PositionY, AnimationCurve::Linear(0, -40, 0.25f, 0))
        .AddEvent(0.1f, "Shown");
    return clip;
}

class UiAnimationTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Node* canvas = MakeCanvas("Canvas", 0);
        root = MakeRect("Popup", canvas, {400, 400});
        group = root->AddBehaviour<CanvasGroup>();
        pad = MakeRect("Pad", root, {300, 300});
        badge = MakeRect("Badge", pad, {50, 50}, {0, 0});
        player = root->AddBehaviour<AnimationPlayer>();
        player->AddClip(PopClip());
        player->onClipEnd.Subscribe([this](const std::string& clip) { log.push_back("end " + clip); });
        player->onEvent.Subscribe(
            [this](const std::string& clip, const std::string& e) { log.push_back(clip + ":" + e); });
    }
    Node* root = nullptr;
    Node* pad = nullptr;
    Node* badge = nullptr;
    CanvasGroup* group = nullptr;
    AnimationPlayer* player = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(UiAnimationTest, RealTimeClipRunsAndEndsWhileTheGameIsPaused) {
    Time::SetTimeScale(0);
    player->SetUpdateMode(AnimationUpdateMode::RealTime);
    ASSERT_TRUE(player->Play("Pop"));
    // The start pose is applied at once.
    EXPECT_FLOAT_EQ(pad->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FLOAT_EQ(RectTransform::Of(badge)->anchoredPosition().y, -40);

    int frames = 0;
    // The cap of 100 frames keeps a clip that never ends from hanging the test.
    while (player->isPlaying() && frames < 100) {
        Frame();
        ++frames;
        if (frames == 9) {
            // Nine frames are 0.15 s, or 0.6 of the clip. The alpha track ended at 0.1 s and must
            // hold its last value, 1.
            EXPECT_NEAR(player->normalizedTime(), 9 / 60.f / 0.25f, 1e-4f);
            EXPECT_FLOAT_EQ(group->alpha(), 1);
        }
    }
    // 0.25 s at 60 frames a second: the end comes on frame 15 (16 if rounding falls short).
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 16);
    EXPECT_EQ(log, (std::vector<std::string>{"Pop:Shown", "end Pop"}));
    EXPECT_FLOAT_EQ(pad->localScale().x, 1);
    EXPECT_FLOAT_EQ(RectTransform::Of(badge)->anchoredPosition().y, 0);
    EXPECT_GE(player->normalizedTime(), 1);
    Frames(5);
    EXPECT_EQ(log.size(), 2u);  // the end is told once
    Time::SetTimeScale(1);
}

TEST_F(UiAnimationTest, GameTimeClipWaitsWhilePausedAndAnEndListenerMayChainAnotherClip) {
    AnimationClip idle("Idle", 1.f, true);
    idle.Add("Pad", AnimProperty::Rotation, AnimationCurve::Linear(0, 0, 1, 90));
    player->AddClip(std::move(idle));
    // Play is called here from inside the player's own end signal, so the new clip must survive
    // the ending of the old one.
    player->onClipEnd.Subscribe([this](const std::string& clip) {
        if (clip == "Pop") player->Play("Idle");
    });
    Time::SetTimeScale(0);
    player->Play("Pop");
    Frames(30);
    EXPECT_FLOAT_EQ(player->time(), 0);
    EXPECT_TRUE(log.empty());

    Time::SetTimeScale(1);
    // Sixteen frames are about 0.267 s, just past Pop's 0.25 s.
    Frames(16);
    EXPECT_EQ(log.back(), "end Pop");
    EXPECT_TRUE(player->IsPlaying("Idle"));
    Frames(60 + 30);  // a looping clip goes on past its length
    EXPECT_TRUE(player->IsPlaying("Idle"));
    EXPECT_GT(player->normalizedTime(), 1.2f);
    // Each lap turns from 0 to 90 degrees, so the second lap starts from 0 again: a normalized
    // time of 1.5 means 45 degrees.
    EXPECT_NEAR(pad->localRotationZ(), 90 * (player->normalizedTime() - 1), 1.5f);

    // An unknown clip is refused and leaves the current one playing.
    EXPECT_FALSE(player->Play("Missing"));
    EXPECT_TRUE(player->IsPlaying("Idle"));
}

TEST_F(UiAnimationTest, LibraryClipsAreSharedAndOwnClipsHideThem) {
    AnimationClip shared("SharedFade", 0.5f);
    shared.Add("", AnimProperty::Alpha, AnimationCurve::Linear(0, 1, 0.5f, 0));
    AnimationLibrary::Register(shared);
    Node* other = MakeRect("Other", root->parent(), {10, 10});
    auto* otherGroup = other->AddBehaviour<CanvasGroup>();
    auto* otherPlayer = other->AddBehaviour<AnimationPlayer>();
    // The start is a fraction of the length, not seconds: 0.5 of 0.5 s is 0.25 s, where the fade
    // stands at 0.5. At 0.5 s it would already be 0.
    ASSERT_TRUE(otherPlayer->Play("SharedFade", 0.5f));
    EXPECT_FLOAT_EQ(otherGroup->alpha(), 0.5f);

    AnimationClip own("SharedFade", 0.5f);
    // A flat 0.2 cannot be mistaken for the shared clip, which starts at 1.
    own.Add("", AnimProperty::Alpha, AnimationCurve::Linear(0, 0.2f, 0.5f, 0.2f));
    player->AddClip(std::move(own));
    player->Play("SharedFade");
    EXPECT_FLOAT_EQ(group->alpha(), 0.2f);
}
