// Reduced motion in a round: the camera stands still through a shake that still takes its time,
// and flashes hit again and again start at most three times a second, fainter.
#include "effects/EffectShake.h"
#include "field/GameBrickItem.h"
#include "platform/PhysicsTypes.h"
#include "platform/SpriteRenderer.h"
#include "progression/ControllerSetting.h"
#include "round/GameWall.h"
#include "round/RoundFixture.h"

namespace roundtest {
namespace {

// Each test starts in READY of level 9 and measures with full motion first, then with reduced
// motion, so the first run shows that the effect exists at all.
class ReduceMotionTest : public RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        StartLevel(9);
        ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    }
    static void SetReduced(bool on) {
        // The change call takes no value, so the current setting is compared first: asking for the
        // state already set leaves it alone.
        if (Controller::Setting::IsReduceMotion() != on) Controller::Setting::ChangeReduceMotion();
        ASSERT_EQ(Controller::Setting::IsReduceMotion(), on);
    }
    // Calls `hit` every frame for two seconds; counts how often `lit` went from off to on and
    // keeps the highest alpha the flash showed.
    template <class Hit, class Lit, class Alpha>
    static std::pair<int, float> HitForTwoSeconds(Hit hit, Lit lit, Alpha alpha) {
        int starts = 0;
        float brightest = 0;
        bool wasLit = false;
        // 120 frames of 1/60 s make the two seconds. The hit comes before the frame and the flash
        // is read after it.
        for (int i = 0; i < 120; ++i) {
            hit();
            Frame();
            // Only a change from off to on counts, so a flash hit again while still lit adds
            // nothing. A flash left lit from before the call counts as one start, because wasLit
            // begins false.
            if (lit() && !wasLit) ++starts;
            if (lit()) brightest = std::max(brightest, alpha());
            wasLit = lit();
        }
        return {starts, brightest};
    }
};

TEST_F(ReduceMotionTest, CameraStandsStillThroughAShakeThatStillTakesItsTime) {
    EffectShake* shake = parts.cameraShake;
    ASSERT_NE(shake, nullptr);
    const Vec3 origin = shake->node()->position();
    // Plays one shake; returns how long it took and whether the camera left its place.
    auto play = [&] {
        int completions = 0;
        bool moved = false;
        const double start = platform::Time::time();
        shake->PlayShake(0.6f, 0.8f, [&] { ++completions; });
        EXPECT_TRUE(RunUntil(
            [&] {
                // Once true, moved stays true, so a camera that is back at its origin when the
                // shake completes still counts as moved.
                moved = moved || shake->node()->position() != origin;
                return completions > 0;
            },
            2));
        return std::pair{platform::Time::time() - start, moved};
    };
    const auto [fullTime, fullMoved] = play();
    EXPECT_TRUE(fullMoved);
    SetReduced(true);
    const auto [reducedTime, reducedMoved] = play();
    EXPECT_FALSE(reducedMoved);
    EXPECT_DOUBLE_EQ(reducedTime, fullTime) << "what waits for the shake's end waits as long";
}

TEST_F(ReduceMotionTest, WallStreamedAtFlashesAtMostThreeTimesASecondAndSofter) {
    GameWall* wall = parts.walls.front();
    auto* sprite = wall->m_objCollisionEffect->GetBehaviour<platform::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    platform::Collision hit;
    auto stream = [&] {
        return HitForTwoSeconds([&] { wall->OnCollisionEnter(hit); },
                                [&] { return wall->m_objCollisionEffect->activeSelf(); },
                                [&] { return sprite->color().a; });
    };
    const auto [fullStarts, fullAlpha] = stream();
    // 12 starts in two seconds are 6 a second, which leaves room below the usual 8 and is still
    // twice the reduced limit.
    EXPECT_GE(fullStarts, 12) << "balls streaming at the wall light it about 8 times a second";
    EXPECT_FLOAT_EQ(fullAlpha, 1.f);

    SetReduced(true);
    // Half a second. A full flash still lit here would add a start and put its alpha of 1 into the
    // reduced run's maximum.
    Frames(30);  // the last full flash runs out
    const auto [reducedStarts, reducedAlpha] = stream();
    // The lower bound also gives the alpha check its meaning: with no flash at all, the brightest
    // alpha would stay 0 and pass.
    EXPECT_GE(reducedStarts, 5);
    EXPECT_LE(reducedStarts, 6) << "at most three a second";
    EXPECT_LT(reducedAlpha, 0.5f);
}

TEST_F(ReduceMotionTest, BrickHitAgainAndAgainFlashesAtMostThreeTimesASecond) {
    std::shared_ptr<BaseBrickData> brick;
    // Takes the first brick, column by column from x = 0, whose item has a front flash sprite;
    // both loops stop once it is found.
    for (int x = 0; x < 11 && !brick; ++x)
        for (int y = 0; y < 13 && !brick; ++y)
            if (auto b = BrickAt(x, y); b && b->brickItem && b->brickItem->m_spriteCollisionEffectFront)
                brick = b;
    ASSERT_TRUE(brick);
    GameBrickItem* item = brick->brickItem.get();
    platform::SpriteRenderer* front = item->m_spriteCollisionEffectFront;
    auto stream = [&] {
        return HitForTwoSeconds([&] { item->CollisionEffect(false); },
                                [&] { return front->node()->activeSelf(); },
                                [&] { return front->color().a; });
    };
    const auto [fullStarts, fullAlpha] = stream();
    EXPECT_GE(fullStarts, 12);
    SetReduced(true);
    Frames(30);
    const auto [reducedStarts, reducedAlpha] = stream();
    EXPECT_LE(reducedStarts, 6);
    EXPECT_GE(reducedStarts, 5);
    // The limit is half of the alpha measured at full motion, with a small tolerance: a full alpha
    // of 0.8 would allow just under 0.401.
    EXPECT_LT(reducedAlpha, fullAlpha * 0.5f + 1e-3f);
}

}  // namespace
}  // namespace roundtest
