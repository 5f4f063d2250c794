// The camera shake, the big blast's local shake and the danger alert.
#include <algorithm>
#include <cmath>
#include <vector>

#include "EffectFixture.h"
#include "effects/EffectShake.h"
#include "effects/EndAlertEffect.h"
#include "motion/EasingCurve.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"

namespace effectstest {
namespace {

using platform::Vec3;

// A shake of 0.8 s in steps of 0.03 s takes 27 steps, since 0.8 / 0.03 is about 26.7 and the last
// one is begun but not filled. The first step is taken inside PlayShake, before any frame runs.
TEST_F(EffectTest, CameraShakeStepsSidewaysWithFallingAmplitudeAndReturnsToRest) {
    platform::Node* camera = platform::Node::Create("Camera");
    const Vec3 origin{0.5f, 1.25f, -10.f};
    camera->SetPosition(origin);
    auto* shake = camera->AddBehaviour<EffectShake>();
    int completions = 0;
    shake->PlayShake(0.6f, 0.8f, [&] { ++completions; });

    // Every position the camera takes, in order (a step lasts 0.03 s, two frames).
    std::vector<float> offsets{camera->position().x - origin.x};
    // The time limit keeps the loop from running forever if the completion never comes.
    while (completions == 0 && Now() < 3) {
        Frame();
        float dx = camera->position().x - origin.x;
        // A step lasts two frames, so a position is recorded only when it changes. The return to
        // rest comes with the completion and must not be counted as a step.
        if (completions == 0 && dx != offsets.back()) offsets.push_back(dx);
        EXPECT_FLOAT_EQ(camera->position().y, origin.y);
        EXPECT_FLOAT_EQ(camera->position().z, origin.z);
    }
    ASSERT_EQ(completions, 1);
    ASSERT_EQ(offsets.size(), 27u);
    float t = 0;
    for (size_t k = 0; k < offsets.size(); ++k) {
        // Step k is measured at (k + 1) * 0.0375 of the duration, so the first amplitude is
        // already a little under 0.6.
        t += 0.03f / 0.8f;
        float envelope =
            0.6f * Util::EasingCurve::GetValue(1.f, 0.f, t, Util::EasingCurve::EASING_TYPE::easeOutCirc);
        EXPECT_LE(std::abs(offsets[k]), envelope + 1e-5f) << "step " << k;
        // An offset close to zero has no dependable sign. For the others the side alternates,
        // beginning with positive x at step 0.
        if (std::abs(offsets[k]) > 1e-4f) {
            EXPECT_EQ(offsets[k] > 0, k % 2 == 0) << "step " << k;
        }
    }
    // The comparison is exact: the camera has to be put back on its stored position, as adding and
    // removing offsets would leave rounding errors.
    EXPECT_EQ(camera->position(), origin);
    EXPECT_FALSE(shake->IsShaking());
}

TEST_F(EffectTest, NewShakeReplacesTheRunningOneWithoutItsCompletion) {
    platform::Node* camera = platform::Node::Create("Camera");
    camera->SetPosition({0, 0, -10});
    auto* shake = camera->AddBehaviour<EffectShake>();
    int first = 0, second = 0;
    shake->PlayShake(0.4f, 0.5f, [&] { ++first; });
    // A tenth of a second into the first shake the camera may be off its rest position. The second
    // shake must still end at the original position and not at the one where it found the camera.
    Frames(6);
    shake->PlayShake(0.4f, 0.5f, [&] { ++second; });
    RunUntil([&] { return second > 0; }, 2);
    // The extra second runs well past the time at which the first shake would have ended, so a
    // late completion of it would show.
    Frames(60);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(camera->position(), (Vec3{0, 0, -10}));
}

TEST_F(EffectTest, BigBlastShakesItsRootAboutItsCell) {
    manager->ShowBigBombEffect(3, 4, {});
    platform::Node* blast = FindEffect("EffectBigBoomExplosion");
    ASSERT_NE(blast, nullptr);
    // The shake moves this child and not the effect's own node, which has to stay on its cell at
    // (1.95, 2.6).
    platform::Node* root = blast->Find("Root");
    ASSERT_NE(root, nullptr);
    bool moved = false;
    for (int i = 0; i < 12; ++i) {
        Frame();
        // The flag is kept once set, because the offset may be back at 0 in a later frame.
        moved = moved || root->localPosition().x != 0;
        EXPECT_LE(std::abs(root->localPosition().x), 0.4f);
        EXPECT_EQ(blast->localPosition(), (Vec3{0.65f * 3, 0.65f * 4, 0}));
    }
    EXPECT_TRUE(moved);
}

class AlertTest : public EffectTest {
protected:
    // Half a second passes while the alert is hidden, which shows that neither sound nor pulse
    // starts before activation. No frame runs after SetActive, so callers count their frames from
    // the start of the alert.
    EndAlertEffect* ShowAlert() {
        platform::Node* alert = platform::Templates::Instantiate("EndAlertEffect", manager->rootMap());
        EXPECT_FALSE(alert->activeSelf()) << "the template waits hidden";
        Frames(30);
        EXPECT_TRUE(sound.played.empty());
        alert->SetActive(true);
        return alert->GetBehaviour<EndAlertEffect>();
    }
    static int ShownMarks(const EndAlertEffect& alert) {
        int n = 0;
        for (auto* mark : alert.m_arraySpriteRenderAlert) n += mark->node()->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(AlertTest, WarnsTwiceAndPulsesUntilHidden) {
    EndAlertEffect* alert = ShowAlert();
    EXPECT_EQ(ShownMarks(*alert), 11);
    // 7.15 x 9.05 in the local units of an 11-column field.
    EXPECT_EQ(alert->m_spriteRenderArea->size(), (platform::Vec2{7.15f, 9.05f}));

    std::vector<float> alphas;
    // One second covers two pulses of 0.5 s. The area and the marks must share one alpha in each
    // frame.
    for (int i = 0; i < 60; ++i) {
        Frame();
        alphas.push_back(alert->m_spriteRenderArea->color().a);
        EXPECT_EQ(alert->m_arraySpriteRenderAlert[0]->color().a, alphas.back());
    }
    ASSERT_EQ(sound.Count(SOUND_EFFECT_TYPE::warning), 2);
    EXPECT_NEAR(sound.played[1].time - sound.played[0].time, 0.3, 1.5 * kFrame);
    EXPECT_NEAR(sound.played[0].time, Now() - 1.0, 1.5 * kFrame);
    // Clear half-way through each 0.5 s cycle, opaque again at its end: twice a second.
    auto lowest = [&](size_t from, size_t to) {
        return *std::min_element(alphas.begin() + from, alphas.begin() + to);
    };
    auto highest = [&](size_t from, size_t to) {
        return *std::max_element(alphas.begin() + from, alphas.begin() + to);
    };
    // Sample i is taken after i + 1 frames, so the low points at 0.25 s and 0.75 s fall on samples
    // 14 and 44, and the high points at 0.5 s and 1 s on samples 29 and 59. Each window surrounds
    // one of these.
    EXPECT_LT(lowest(8, 20), 0.05f);
    EXPECT_GT(highest(22, 36), 0.95f);
    EXPECT_LT(lowest(38, 50), 0.05f);
    EXPECT_GT(highest(52, 60), 0.95f);

    alert->node()->SetActive(false);
    Frames(60);
    EXPECT_EQ(sound.Count(SOUND_EFFECT_TYPE::warning), 2);
    // Hiding also puts alpha back to 1, whatever point the pulse had reached.
    EXPECT_EQ(alert->m_spriteRenderArea->color().a, 1.f);
}

TEST_F(AlertTest, NarrowFieldShowsOneMarkPerColumnAndTheSameWorldArea) {
    // The map has to be set first, as SetMapSize works out the field scale from it.
    SetMap(9);
    manager->SetMapSize();
    EndAlertEffect* alert = ShowAlert();
    EXPECT_EQ(ShownMarks(*alert), 9);
    platform::Vec2 size = alert->m_spriteRenderArea->size();
    Vec3 scale = alert->m_spriteRenderArea->node()->lossyScale();
    // With the field scaled by 11 / 9 the local width has to be 5.85, nine cells of 0.65, to give
    // the same 7.15 in the world.
    EXPECT_NEAR(size.x * scale.x, 7.15f, 1e-4f);
    EXPECT_NEAR(size.y * scale.y, 9.05f, 1e-4f);
}

TEST_F(EffectTest, NineColumnFieldIsScaledToElevenColumns) {
    SetMap(9);
    manager->SetMapSize();
    EXPECT_NEAR(manager->rootMap()->localScale().x, 11.f / 9.f, 1e-6f);
    EXPECT_NEAR(manager->rootMap()->localScale().y, 11.f / 9.f, 1e-6f);
    EXPECT_EQ(manager->rootMap()->localScale().z, 1.f);

    // A missile from (0, 0) to a brick at (8, 10) flies in field units and lands on the brick.
    auto target = Brick(8, 10);
    bool arrived = false;
    Vec3 world;
    platform::Node* missile = nullptr;
    // The callback reads missile, which is assigned only after this call returns, so the arrival
    // must not be reported from within the call. The position is taken at the moment of arrival,
    // and later changes to the node don't matter.
    manager->ShowMissileEffect(0, 0, target, [&](auto) {
        arrived = true;
        world = missile->position();
    });
    missile = FindEffect("EffectMissile");
    ASSERT_NE(missile, nullptr);
    RunUntil([&] { return arrived; }, 10);
    ASSERT_TRUE(arrived);
    Vec3 expected = manager->root()->TransformPoint({0.65f * 8, 0.65f * 10, 0});
    EXPECT_NEAR(world.x, expected.x, 1e-3f);
    EXPECT_NEAR(world.y, expected.y, 1e-3f);
    // The expected point is itself checked against plain numbers, 5.2 * 11 / 9, about 6.356.
    // Otherwise a root without the scale would agree with a missile that also lacks it.
    EXPECT_NEAR(expected.x, 0.65f * 8 * 11 / 9, 1e-4f);
}

}  // namespace
}  // namespace effectstest
