// When each effect completes and when it is gone; what the manager's lists report meanwhile;
// the undo cancelling listed effects; effects standing still while the game is paused.
#include <functional>
#include <string>

#include "EffectFixture.h"
#include "effects/EffectFlights.h"

namespace effectstest {
namespace {

using platform::Vec3;

// Unlisted effects end on their own schedule and never count as running.
struct TimedCase {
    std::string name;  // the effect node's name
    double lifetime;   // seconds until it is gone
    // Receives a prepared brick; cases that work from plain coordinates ignore it.
    std::function<void(GameEffectManager&, const BaseBrickData&)> show;
};

// The fixture already derives from the framework's test class, so the parameter comes in through
// the interface alone; the combined base would bring in a second test class.
class TimedEffectTest : public EffectTest, public ::testing::WithParamInterface<TimedCase> {};

// Runs each catalogue entry through the same sequence: show, confirm it exists, wait for it to
// vanish, compare the time. The running flag is checked at both ends.
TEST_P(TimedEffectTest, IsGoneAfterItsLifetimeAndNeverCountsAsRunning) {
    const TimedCase& c = GetParam();
    auto brick = Brick(4, 6, BRICK_EVENT_TYPE::bomb_left_right);
    double start = Now();
    c.show(*manager, *brick);
    // Without this check a misspelt name would count as gone on the first frame.
    ASSERT_NE(FindEffect(c.name), nullptr) << c.name;
    EXPECT_FALSE(manager->IsAnyEffect());

    // The extra second lets a late effect be reported with its real time; one that never ends
    // gives -1 and fails the next check.
    double gone = RunUntil([&] { return FindEffect(c.name) == nullptr; }, c.lifetime + 1);
    ASSERT_GT(gone, 0) << c.name << " never went away";
    EXPECT_NEAR(gone - start, c.lifetime, 2.5 * kFrame) << c.name;
    EXPECT_FALSE(manager->IsAnyEffect());
}

// The index is added to the name because EffectBoomLine appears twice and test names must be
// unique. The laser's node is expected to live 0.2 s, longer than the 0.1 s its beam is lit.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, TimedEffectTest,
    ::testing::Values(
        TimedCase{"EffectBrickExplosionGreen", 1.0, [](auto& m, auto& b) { m.ShowBlockExplosion(b); }},
        TimedCase{"EffectBrickExplosionForce", 1.0, [](auto& m, auto& b) { m.ShowBlockForceExplosion(b); }},
        TimedCase{"EffectScore", 1.0, [](auto& m, auto& b) { m.ShowScoreEffect(b, 30); }},
        TimedCase{"EffectReduceHp", 1.0, [](auto& m, auto& b) { m.ShowReduceHpEffect(b, 4); }},
        TimedCase{"EffectBoom", 1.0, [](auto& m, auto& b) { m.ShowBoomExplosion(b); }},
        TimedCase{"EffectBoomLine", 1.0, [](auto& m, auto& b) { m.ShowBoomLineExplosion(b); }},
        TimedCase{"EffectBoomLine", 1.0, [](auto& m, auto&) { m.ShowContinueBoomLineExplosion(5, 0); }},
        TimedCase{"EffectBoomCross", 1.0, [](auto& m, auto& b) { m.ShowBoomCrossExplosion(b, false); }},
        TimedCase{"EffectOpenKey", 1.0, [](auto& m, auto& b) { m.ShowKeyOpenEvent(b); }},
        TimedCase{"EffectMissileExplosion", 1.0, [](auto& m, auto&) { m.ShowMissileExplosionEffect(2, 2); }},
        TimedCase{"EffectLaser", 0.2,
                  [](auto& m, auto&) { m.ShowLaserEffect(5, 0, BUFF_TYPE::LASER_LEFTRIGHT); }}),
    [](const auto& info) { return info.param.name + std::to_string(info.index); });

// Listed effects: when the completion runs, whether the effect is still listed inside it, and
// that it is gone right after.
struct ListedCase {
    std::string name;
    // Counted from the show call through every phase of the effect, such as 0.5 + 0.5 + 0.2 = 1.2
    // s for the gem.
    double completeAt;        // seconds after the show
    // Matters to completions that ask whether effects are still running: where this is true, the
    // effect that is just finishing still answers yes.
    bool listedInCompletion;  // still counted by IsAnyEffect inside its own completion
    bool countsAsRunning;     // IsAnyEffect while it runs
    // Shows the effect; the argument is the completion to hand over.
    std::function<void(GameEffectManager&, std::function<void()>)> show;
};

class ListedEffectTest : public EffectTest, public ::testing::WithParamInterface<ListedCase> {};

// The completion itself records the time and the list state, because both have changed by the time
// the waiting loop returns or a frame later.
TEST_P(ListedEffectTest, CompletesOnceOnTimeThenIsGone) {
    const ListedCase& c = GetParam();
    int completions = 0;
    double completedAt = -1;
    bool listedInside = false;
    double start = Now();
    c.show(*manager, [&] {
        ++completions;
        completedAt = Now();
        listedInside = manager->IsAnyEffect();
    });
    ASSERT_NE(FindEffect(c.name), nullptr) << c.name;
    // Checked straight after the show, before a frame has run, so listing has to happen inside the
    // show call.
    EXPECT_EQ(manager->IsAnyEffect(), c.countsAsRunning);

    RunUntil([&] { return completions > 0; }, c.completeAt + 1);
    ASSERT_EQ(completions, 1) << c.name;
    // These effects chain several phases, and each can end up to a frame late, hence a wider
    // tolerance than for the unlisted ones.
    EXPECT_NEAR(completedAt - start, c.completeAt, 3.5 * kFrame) << c.name;
    if (c.countsAsRunning) {
        EXPECT_EQ(listedInside, c.listedInCompletion) << c.name;
    }
    // One more frame is allowed for the finished effect to leave the list and the root.
    Frame();
    EXPECT_FALSE(manager->IsAnyEffect());
    EXPECT_EQ(FindEffect(c.name), nullptr) << c.name << " outlived its completion";
    // Another 1.5 s, longer than the longest entry's 1.2 s, so a completion that ran a second time
    // would be noticed.
    Frames(90);
    EXPECT_EQ(completions, 1);
}

// Splash point from (2, 3): 0.3 s growing, then 3.49 units at 20 per second.
const double kSplashTime = 0.3 + std::hypot(3.25 - 1.3, -0.95 - 1.95) / 20.0;

// The splash point starts at cell (2, 3), which is (1.3, 1.95), and ends at (3.25, -0.95). The
// distance of about 3.49 at 20 per second adds 0.17 s to the 0.3 s of growing, about 0.47 s in
// total.
INSTANTIATE_TEST_SUITE_P(Catalogue, ListedEffectTest,
                         ::testing::Values(
                             // Pop 0.5 s, flight 0.5 s, landing bounce 0.2 s.
                             ListedCase{"EffectGetGem", 1.2, true, true,
                                        [](auto& m, auto done) { m.ShowEffectGetGem(2, 3, done); }},
                             ListedCase{"EffectGetSplashPoint", kSplashTime, true, true,
                                        [](auto& m, auto done) { m.ShowEffectGetSplashPoint(2, 3, done); }},
                             // Flight 0.5 s and snap 0.1 s; it leaves the list before its completion runs.
                             ListedCase{"EffectAddLaser", 0.6, false, true,
                                        [](auto& m, auto done) {
                                            m.ShowEffectAddLser(BUFF_TYPE::LASER_X, 1, 1, 6, 8, done);
                                        }},
                             ListedCase{"EffectBigBoomExplosion", 0.3, true, true,
                                        [](auto& m, auto done) { m.ShowBigBombEffect(5, 6, done); }}),
                         [](const auto& info) { return info.param.name; });

// A missile comes with a separate mark on its target. Both have to appear at once and disappear
// together after the hit.
TEST_F(EffectTest, MissileFliesToItsTargetAndHandsItOver) {
    auto target = Brick(8, 10);
    std::shared_ptr<BaseBrickData> arrived;
    bool listedInside = false;
    manager->ShowMissileEffect(0, 0, target, [&](std::shared_ptr<BaseBrickData> t) {
        arrived = std::move(t);
        listedInside = manager->IsAnyEffect();
    });
    platform::Node* missile = FindEffect("EffectMissile");
    ASSERT_NE(missile, nullptr);
    ASSERT_NE(FindEffect("EffectTarget"), nullptr);
    EXPECT_EQ(FindEffect("EffectTarget")->localPosition(), (Vec3{0.65f * 8, 0.65f * 10, 0}));
    EXPECT_TRUE(manager->IsAnyEffect());

    double start = Now();
    Vec3 lastPosition;
    double done = RunUntil(
        [&] {
            // The position is sampled each frame while the missile exists, since it may be gone
            // once the hit is reported. The last sample is then compared with the target's cell,
            // (8 * 0.65, 10 * 0.65) = (5.2, 6.5).
            if (auto* m = FindEffect("EffectMissile")) lastPosition = m->localPosition();
            return arrived != nullptr;
        },
        10);
    ASSERT_GT(done, 0);
    // Compares pointers: the completion must receive the very brick that was aimed at, not an
    // equal copy.
    EXPECT_EQ(arrived, target);
    EXPECT_TRUE(listedInside);
    // The swerve is longer than the straight line, travelled at 4 units per second.
    EXPECT_GT(done - start, std::hypot(5.2, 6.5) / 4.0);
    EXPECT_NEAR(lastPosition.x, 5.2f, 0.05f);
    EXPECT_NEAR(lastPosition.y, 6.5f, 0.05f);
    Frame();
    EXPECT_EQ(FindEffect("EffectMissile"), nullptr);
    EXPECT_EQ(FindEffect("EffectTarget"), nullptr);
    EXPECT_FALSE(manager->IsAnyEffect());
}

// Breaks, scores and falling tokens must not hold up code that waits for effects to finish. Tokens
// have their own count instead, and only the gem turns the flag on here.
TEST_F(EffectTest, RunningMeansFlightsNotBreaks) {
    auto brick = Brick(3, 4);
    manager->ShowBlockExplosion(*brick);
    manager->ShowScoreEffect(*brick, 10);
    manager->ShowBoomExplosion(*brick);
    GameBuffData tile(1, 5, BUFF_TYPE::ADD_BALL_1);
    manager->ShowDropBuffAddBallEffect(tile, {});
    EXPECT_FALSE(manager->IsAnyEffect());
    EXPECT_EQ(manager->CountBuffAddBall(), 1u);

    bool credited = false;
    manager->ShowEffectGetGem(3, 4, [&] { credited = true; });
    EXPECT_TRUE(manager->IsAnyEffect());
    // Half a second is less than the gem's 1.2 s, so the flag has to hold beyond the first phase.
    Frames(30);
    EXPECT_TRUE(manager->IsAnyEffect()) << "the gem is still on its way";
    RunUntil([&] { return credited; }, 2);
    EXPECT_TRUE(credited);
    Frame();
    EXPECT_FALSE(manager->IsAnyEffect());
}

// Starts one effect of each listed kind, a falling token and an unlisted break, then restores the
// stage while they are under way. Each completion adds to one counter, so a single stray call
// shows.
TEST_F(EffectTest, RestoreStageCancelsListedEffectsWithoutTheirCompletions) {
    int completions = 0;
    auto count = [&] { ++completions; };
    auto target = Brick(6, 9);
    manager->ShowMissileEffect(1, 1, target, [&](auto) { ++completions; });
    manager->ShowEffectGetGem(2, 2, count);
    manager->ShowEffectGetSplashPoint(3, 3, count);
    manager->ShowEffectAddLser(BUFF_TYPE::LASER_CROSS, 4, 4, 7, 9, count);
    manager->ShowBigBombEffect(5, 5, count);
    GameBuffData tile(6, 6, BUFF_TYPE::ADD_BALL_3);
    manager->ShowDropBuffAddBallEffect(tile, [&](EffectBuffAddBall*) { ++completions; });
    auto brick = Brick(2, 7);
    manager->ShowBlockExplosion(*brick);
    // Five frames are 0.08 s, well before the earliest completion, the big bomb's at 0.3 s, so
    // nothing has finished on its own.
    Frames(5);
    ASSERT_TRUE(manager->IsAnyEffect());

    manager->RestoreStage();
    // The lists are empty straight after the call; the nodes are counted only after the next
    // frame.
    EXPECT_FALSE(manager->IsAnyEffect());
    EXPECT_EQ(manager->CountBuffAddBall(), 0u);
    Frame();
    // Only the break is left; missiles go with their target marks.
    EXPECT_EQ(LiveEffects(), 1);
    EXPECT_NE(FindEffect("EffectBrickExplosionGreen"), nullptr);
    // Three seconds outlast the cancelled flights and the break's one second, so a completion
    // still pending would have run and the break must have ended by itself.
    Frames(180);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(LiveEffects(), 0);
}

// Pausing is a time scale of zero while frames keep running, so an effect that counted frames
// instead of game time would finish here.
TEST_F(EffectTest, PausedGameHoldsEveryEffectWhereItIs) {
    auto brick = Brick(3, 4);
    bool credited = false;
    manager->ShowScoreEffect(*brick, 10);
    manager->ShowEffectGetGem(3, 4, [&] { credited = true; });
    // A tenth of a second puts the gem inside its 0.5 s pop, with both effects still unfinished.
    Frames(6);
    platform::Node* gem = FindEffect("EffectGetGem");
    ASSERT_NE(gem, nullptr);
    Vec3 scale = gem->localScale();

    platform::Time::SetTimeScale(0);
    // 180 frames would be 3 s at normal speed, more than the score's 1.0 s and the gem's 1.2 s.
    Frames(180);
    EXPECT_NE(FindEffect("EffectScore"), nullptr);
    EXPECT_EQ(FindEffect("EffectGetGem"), gem);
    EXPECT_EQ(gem->localScale(), scale);
    EXPECT_FALSE(credited);
    EXPECT_TRUE(manager->IsAnyEffect());

    platform::Time::SetTimeScale(1);
    RunUntil([&] { return credited; }, 2);
    EXPECT_TRUE(credited);
    // Both effects started together and the score lasts 0.2 s less, so it has to be gone once the
    // gem is credited. That also shows it resumed after the pause.
    EXPECT_EQ(FindEffect("EffectScore"), nullptr);
}

}  // namespace
}  // namespace effectstest
