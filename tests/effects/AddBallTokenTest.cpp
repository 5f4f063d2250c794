// Add-ball tokens: the drop to row 0, the gathering at the launch point, and the add-ball burst.
#include <vector>

#include "EffectFixture.h"
#include "effects/EffectAddBall.h"
#include "effects/EffectFlights.h"
#include "platform/SpriteRenderer.h"

namespace effectstest {
namespace {

using platform::Vec3;

TEST_F(EffectTest, TokensDropToRowZeroAndGatherOnceEach) {
    GameBuffData near(4, 6, BUFF_TYPE::ADD_BALL_2);
    GameBuffData far(2, 12, BUFF_TYPE::ADD_BALL_5);
    std::vector<EffectBuffAddBall*> landed;
    std::vector<BUFF_TYPE> gathered;
    auto onLanded = [&](EffectBuffAddBall* token) { landed.push_back(token); };
    auto onGathered = [&](BUFF_TYPE type) { gathered.push_back(type); };
    manager->ShowDropBuffAddBallEffect(near, onLanded);
    manager->ShowDropBuffAddBallEffect(far, onLanded);
    const Vec3 launch = manager->root()->TransformPoint({-1.3f, -0.4f, 0});

    // Row 6 is 3.9 units up: it lands after 0.26 s, the one from row 12 after 0.52 s.
    RunUntil([&] { return landed.size() == 1; }, 1);
    ASSERT_EQ(landed.size(), 1u);
    EffectBuffAddBall* first = landed[0];
    EXPECT_EQ(first->type(), BUFF_TYPE::ADD_BALL_2);
    EXPECT_EQ(first->node()->localPosition(), (Vec3{0.65f * 4, 0, 0}));

    // The first ball landed: every landed token gathers; the one still falling is left alone.
    manager->ShowSumBuffAddBall(launch, onGathered);
    Vec3 before = first->node()->position();
    Frames(3);
    EXPECT_EQ(first->node()->position(), before) << "gathering waits 0.1 s";
    RunUntil([&] { return landed.size() == 2; }, 1);
    ASSERT_EQ(landed.size(), 2u);
    EffectBuffAddBall* second = landed[1];
    EXPECT_FALSE(second->isGathering());
    // Landing after the first ball: the volley hands it over alone; asking again changes nothing.
    manager->ShowSumBuffAddBallEffect(launch, second, onGathered);
    manager->ShowSumBuffAddBall(launch, onGathered);
    manager->ShowSumBuffAddBallEffect(launch, second, onGathered);

    RunUntil([&] { return gathered.size() == 2; }, 3);
    EXPECT_EQ(gathered, (std::vector<BUFF_TYPE>{BUFF_TYPE::ADD_BALL_2, BUFF_TYPE::ADD_BALL_5}));
    Frame();
    EXPECT_EQ(manager->CountBuffAddBall(), 0u);
    EXPECT_EQ(FindEffect("EffectBuffAddBall"), nullptr);
    Frames(60);
    EXPECT_EQ(gathered.size(), 2u);
}

TEST_F(EffectTest, GatheringRunsSidewaysAtTheTokensHeight) {
    GameBuffData tile(8, 3, BUFF_TYPE::ADD_BALL_1);
    EffectBuffAddBall* token = nullptr;
    manager->ShowDropBuffAddBallEffect(tile, [&](EffectBuffAddBall* t) { token = t; });
    RunUntil([&] { return token != nullptr; }, 1);
    ASSERT_NE(token, nullptr);
    Vec3 landedAt = token->node()->position();
    const Vec3 launch{-2.f, -6.f, 5.f};
    bool arrived = false;
    double start = Now();
    manager->ShowSumBuffAddBallEffect(launch, token, [&](BUFF_TYPE) { arrived = true; });
    std::vector<Vec3> path;
    double done = RunUntil(
        [&] {
            if (!arrived) path.push_back(token->node()->position());
            return arrived;
        },
        3);
    ASSERT_GT(done, 0);
    for (const Vec3& p : path) {
        EXPECT_FLOAT_EQ(p.y, landedAt.y);
        EXPECT_FLOAT_EQ(p.z, landedAt.z);
    }
    // 0.1 s wait, then 10 world units per second.
    EXPECT_NEAR(done - start, 0.1 + (landedAt.x - launch.x) / 10.0, 2.5 * kFrame);
}

TEST_F(EffectTest, AddBallBurstLaunchesSixtyBallsThenCompletes) {
    EffectAddBall* burst = manager->effectAddBall();
    ASSERT_NE(burst, nullptr);
    EXPECT_FALSE(burst->m_objRoot->activeSelf()) << "hidden until shown";
    int completions = 0;
    const Vec3 posi = manager->node()->TransformPoint({0.5f, -5.f, 0});
    double start = Now();
    manager->ShowAddBall(posi, [&] { ++completions; });
    EXPECT_TRUE(burst->m_objRoot->activeSelf());
    EXPECT_EQ(burst->m_transParticle->position().xy(), posi.xy());

    // The balls shoot in from above towards the point.
    Frames(3);
    int inFlight = 0;
    for (platform::SpriteRenderer* ball : burst->m_arrayBalls) {
        if (!ball->node()->activeSelf()) continue;
        ++inFlight;
        Vec3 at = ball->node()->position();
        EXPECT_GE(at.y, posi.y);
        EXPECT_LE(std::abs(at.x - posi.x), 1.5f + 1e-4f);
    }
    EXPECT_GT(inFlight, 0);

    double done = RunUntil([&] { return completions > 0; }, 4);
    ASSERT_GT(done, 0);
    EXPECT_EQ(burst->launchedCount(), 60);
    // Thirty steps at least 0.02 s apart, then half a second.
    EXPECT_GE(done - start, 0.6 + 0.5);
    EXPECT_FALSE(burst->m_objRoot->activeSelf());
    Frames(60);
    EXPECT_EQ(completions, 1);
}

TEST_F(EffectTest, AddBallBurstShownAgainHandsOverTheFirstCompletion) {
    int first = 0, second = 0;
    manager->ShowAddBall({}, [&] { ++first; });
    Frames(10);
    manager->ShowAddBall({}, [&] { ++second; });
    EXPECT_EQ(first, 1);
    RunUntil([&] { return second > 0; }, 4);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace effectstest
