// The engine's particle effect: bursts, steady emission, lifetime, motion, looks over life, the
// particle cap and game time.
#include <gtest/gtest.h>

#include "platform/Node.h"
#include "platform/ParticleSystem.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace {

using platform::ParticleSettings;
using platform::ParticleSystem;
using platform::Vec2;

// The tests step the world by this fixed amount, so n frames are n / 60 seconds: 15 frames make
// 0.25 s.
constexpr float kFrame = 1.f / 60.f;

class ParticleSystemTest : public ::testing::Test {
protected:
    // The world and the time scale are shared by the whole process. Both are reset before and
    // after each test, because a test may end with the time scale at 0.
    void SetUp() override {
        platform::World::Reset();
        platform::Time::SetTimeScale(1);
    }
    void TearDown() override {
        platform::World::Reset();
        platform::Time::SetTimeScale(1);
    }
    // The settings come by value, so a test can change its own copy afterwards and build a second
    // system from it. Bursts due at time 0 are already out when this returns.
    ParticleSystem* Make(ParticleSettings s) {
        platform::Node* n = platform::Node::Create("Particles");
        return n->AddBehaviour<ParticleSystem>(std::move(s));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) platform::World::Get().RunFrame(kFrame);
    }
};

TEST_F(ParticleSystemTest, BurstsComeOnTimeAndParticlesDieAfterTheirLifetime) {
    ParticleSettings s;
    s.duration = 1;
    // The later burst is listed first, so the system must go by the times and not by the order of
    // the list.
    s.bursts = {{0.5f, 4}, {0, 6}};
    s.startLifetime = 0.3f;
    ParticleSystem* p = Make(s);
    EXPECT_EQ(p->particleCount(), 6) << "the burst at 0 goes out when the effect starts";
    Frames(15);
    EXPECT_EQ(p->particleCount(), 6);
    Frames(5);  // 0.33 s: the first burst is gone
    EXPECT_EQ(p->particleCount(), 0);
    Frames(12);  // 0.53 s
    EXPECT_EQ(p->particleCount(), 4);
    // 92 frames have now passed, about 1.53 s. The second burst died at about 0.8 s and the cycle
    // of 1 s is over.
    Frames(60);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->IsAlive()) << "a cycle without loop ends";
}

TEST_F(ParticleSystemTest, LoopingRateEmitsSteadilyUpToTheCap) {
    ParticleSettings s;
    s.loop = true;
    // 60 frames span four cycles of 0.25 s. The count would fall short of 60 if emission were lost
    // at each restart, and the lifetime of 10 s keeps any particle from dying meanwhile.
    s.duration = 0.25f;
    s.rateOverTime = 60;
    s.startLifetime = 10;
    ParticleSystem* p = Make(s);
    Frames(60);
    EXPECT_NEAR(p->particleCount(), 60, 2);
    // The limit is changed on a running system. Another second at this rate would give about 120
    // particles, so the 80 can only come from the cap.
    p->settings().maxParticles = 80;
    Frames(60);
    EXPECT_EQ(p->particleCount(), 80);
    p->Stop();
    EXPECT_EQ(p->particleCount(), 80) << "stopping leaves the living particles";
    p->Stop(true);
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesFlyOutwardsFallAndFade) {
    ParticleSettings s;
    s.bursts = {{0, 20}};
    s.startLifetime = 2;
    s.startSpeed = 2;
    s.arcStart = 90;
    s.arc = 0;  // straight up
    s.gravity = {0, -4};
    s.colorOverLifetimeEnd = {1, 1, 1, 0};
    ParticleSystem* p = Make(s);
    // At t = 0.5 the speed is 2 - 2 = 0 and the height is 1 - 0.5 = 0.5. One frame changes the
    // speed by 4 / 60, about 0.067, just inside the tolerance of 0.07.
    Frames(30);  // half a second: v = 2 - 4 t, y = 2 t - 2 t^2
    for (const auto& particle : p->particles()) {
        EXPECT_NEAR(particle.position.x, 0, 1e-4f);
        EXPECT_NEAR(particle.position.y, 0.5f, 0.03f);
        EXPECT_NEAR(particle.velocity.y, 0, 0.07f);
    }
    platform::RenderView view;
    std::vector<platform::DrawItem> items;
    p->Collect(view, items);
    ASSERT_EQ(items.size(), 20u);
    // After 0.5 s of a 2 s life a quarter of the fade is done, so alpha is 1 - 0.25 = 0.75.
    EXPECT_NEAR(items[0].color.a, 0.75f, 0.02f);
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheNodeWorldParticlesStay) {
    ParticleSettings s;
    s.bursts = {{0, 1}};
    // Without speed of their own, particles can only be displaced by their node.
    s.startSpeed = 0;
    s.startLifetime = 5;
    ParticleSystem* local = Make(s);
    s.worldSpace = true;
    ParticleSystem* world = Make(s);
    // The nodes move after the particles were emitted at the origin; moving them earlier would not
    // tell the two modes apart.
    local->node()->SetPosition({3, 1, 0});
    world->node()->SetPosition({3, 1, 0});
    platform::RenderView view;
    std::vector<platform::DrawItem> items;
    local->Collect(view, items);
    world->Collect(view, items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].center, (Vec2{3, 1}));
    EXPECT_EQ(items[1].center, (Vec2{0, 0}));
}

TEST_F(ParticleSystemTest, StandsStillWhileTheGameIsPausedUnlessUnscaled) {
    ParticleSettings s;
    s.bursts = {{0, 5}};
    s.startLifetime = 0.2f;
    ParticleSystem* scaled = Make(s);
    s.useUnscaledTime = true;
    ParticleSystem* unscaled = Make(s);
    platform::Time::SetTimeScale(0);
    // One second of real time is five lifetimes. The scaled system must not age at all, while the
    // unscaled one loses its whole burst.
    Frames(60);
    EXPECT_EQ(scaled->particleCount(), 5);
    EXPECT_EQ(unscaled->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ShowingAgainReplaysTheBurst) {
    ParticleSettings s;
    s.bursts = {{0, 3}};
    ParticleSystem* p = Make(s);
    // Hiding drops the living particles, and showing starts the cycle again from time 0, so the
    // count is 3 and not 6.
    p->node()->SetActive(false);
    EXPECT_EQ(p->particleCount(), 0);
    p->node()->SetActive(true);
    EXPECT_EQ(p->particleCount(), 3);
}

}  // namespace
