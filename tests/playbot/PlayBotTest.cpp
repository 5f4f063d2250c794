// The play bot on real levels of the pack and on two small maps of its own: a lone brick off to the
// side (the aim must find it) and a column no volley breaks (continues, then the loss). Also its
// command line and the log tap that turns logged errors into anomalies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "AimPlanner.h"
#include "BotOptions.h"
#include "LogTap.h"
#include "PlayBot.h"
#include "guide/BallDirectionLine.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "progression/ControllerIngame.h"
#include "round/GameBallManager.h"
#include "round/GameField.h"
#include "support/TestSupport.h"
#include "tables/Data.h"
#include "tables/IngameData.h"

namespace {

using platform::Vec2;
using platform::Vec3;
using playbot::Outcome;

// A bot in a fresh data folder; with `ownMaps` the maps of tests/fixtures/playbot stand in for
// the pack's levels 1 and 2.
class PlayBotTest : public ::testing::Test {
protected:
    // Start may put another folder in front of the resource roots, and those are process-wide, so
    // the roots found here are kept for TearDown to put back.
    void SetUp() override { m_roots = platform::Resources::Roots(); }
    void TearDown() override {
        // The bot goes first, while the data folder and resource roots it was started with are
        // still in force. Only then are both set back for the next test.
        bot.reset();
        platform::DataFolder::SetOverride({});
        platform::Resources::SetRoots(m_roots);
    }
    // Each test calls this itself, since the settings and the choice of maps differ. It may be
    // called again in one test after resetting the bot. The second bot then works in the same data
    // folder and finds what the first one saved there.
    void Start(playbot::BotSettings settings, bool ownMaps) {
        if (ownMaps) {
            std::vector<std::filesystem::path> roots{testsupport::Fixture("playbot")};
            // The saved roots follow the fixture folder, so the few maps there come first and the
            // pack still supplies everything else. Building on m_roots rather than on the current
            // roots keeps a second Start from adding the fixture folder twice.
            roots.insert(roots.end(), m_roots.begin(), m_roots.end());
            platform::Resources::SetRoots(roots);
        }
        platform::DataFolder::SetOverride(m_dir.Path());
        // The bot is made last, so it already sees the test's own roots and data folder while it
        // is being constructed.
        bot = std::make_unique<playbot::PlayBot>(settings);
        ASSERT_TRUE(bot->Ready());
    }

    std::unique_ptr<playbot::PlayBot> bot;

private:
    // GoogleTest builds a new fixture object for each test, so no test sees another's saves.
    testsupport::TempDir m_dir;
    std::vector<std::filesystem::path> m_roots;
};

// One bot plays all ten levels in ascending order on one data folder, so each level starts from
// the progress the earlier ones saved. Every result is checked three ways: the returned struct,
// the saved level data and the JSON report line.
TEST_F(PlayBotTest, ClearsTheFirstTenLevelsOfThePackWithinTheirTurnsAndWithoutAnomalies) {
    playbot::BotSettings settings;
    settings.seed = 20260310;
    settings.maxTurns = 30;
    Start(settings, false);
    for (int32_t level = 1; level <= 10; ++level) {
        const playbot::LevelResult r = bot->PlayLevel(level);
        // Adds the level's whole report line to any failure below, which tells which of the ten
        // levels went wrong and how.
        SCOPED_TRACE(playbot::ToJsonLine(r));
        EXPECT_EQ(r.outcome, Outcome::Cleared);
        EXPECT_LE(r.turns, settings.maxTurns);
        EXPECT_GE(r.turns, 1);
        EXPECT_TRUE(r.anomalies.empty());
        EXPECT_EQ(r.bricksLeft, 0);
        EXPECT_GT(r.bricks, 0);
        EXPECT_EQ(r.continues, 0);
        EXPECT_GE(r.stars, 1);
        EXPECT_LE(r.stars, 3);
        EXPECT_GE(r.score, 10 * r.bricks) << "every brick scores at least 10";
        // The clear was recorded as a player's first clear of a level reached in order.
        const LevelData* saved = Data::Level().GetLevelData(level);
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->saveData->state, LOCK_STATE::COMPLETE);
        EXPECT_EQ(saved->saveData->star, r.stars);

        // The report line is parsed back and compared with the struct, so a renamed key or a
        // wrongly written value shows up here.
        const auto line = nlohmann::json::parse(playbot::ToJsonLine(r));
        EXPECT_EQ(line["level"], level);
        EXPECT_EQ(line["outcome"], "cleared");
        EXPECT_EQ(line["turns"], r.turns);
        EXPECT_EQ(line["score"], r.score);
    }
}

// The course of each level of a report: its score and field after every turn, and its frames.
std::map<int32_t, nlohmann::json> Courses(const std::filesystem::path& report) {
    std::map<int32_t, nlohmann::json> courses;
    // A report that cannot be opened yields no lines and so an empty map. The caller's count
    // checks then fail before anything is looked up.
    std::ifstream in(report);
    for (std::string line; std::getline(in, line);) {
        const auto r = nlohmann::json::parse(line);
        // The value is a two-element array: index 0 holds the course and index 1 the frames, which
        // is why the test below reads at(25)[0]. A level reported twice would keep its last line.
        courses[r["level"].get<int32_t>()] = {r["course"], r["frames"]};
    }
    return courses;
}

// Plays `levels` (playbot's range options) in a process of their own; the report's courses.
std::map<int32_t, nlohmann::json> PlayInOwnProcess(const std::string& levels,
                                                   const testsupport::TempDir& dir) {
    const std::filesystem::path report = dir.Path() / "report.jsonl";
    // Without this, a run that wrote nothing could pass by leaving an older report to be read.
    std::filesystem::remove(report);
    // The seed is fixed at 7, so two calls differ only in the levels asked for. The quotes keep
    // paths with spaces in one piece, and only standard output is discarded, so error messages
    // still reach the test log.
    const std::string command = std::string("\"") + RB_PLAYBOT_BINARY + "\" --seed 7 --quiet " + levels +
                                " --data-dir \"" + dir.Path().string() + "\" --report \"" + report.string() +
                                "\" > /dev/null";
    // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void and
    // this one returns the courses.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return Courses(report);
}

TEST_F(PlayBotTest, ALevelPlaysTheSameAloneAndAfterOtherLevelsInAnotherProcess) {
    testsupport::TempDir aloneDir, rangeDir;
    // Level 25 after level 1 played differently from level 25 alone while the physics world
    // carried one round's history into the next.
    const auto alone = PlayInOwnProcess("--from 25", aloneDir);
    // A step of 24 from level 1 gives 1 and 1 + 24 = 25, so exactly one other level is played
    // before level 25.
    const auto inRange = PlayInOwnProcess("--from 1 --to 25 --step 24", rangeDir);
    ASSERT_EQ(alone.count(25), 1u);
    ASSERT_EQ(inRange.count(25), 1u);
    // Two empty or one-turn courses could match without proving much, so the level must last
    // several turns before the comparison counts.
    EXPECT_GT(alone.at(25)[0].size(), 1u) << "a course of several turns";
    EXPECT_EQ(alone.at(25), inRange.at(25));
}

TEST_F(PlayBotTest, AVolleyTheSafetyNetEndsIsAnAnomalyWithTheCellsOfItsBalls) {
    // Map 3: gate entries across row 1 lead every ball into a cell walled in by unbreakable bricks.
    playbot::BotSettings settings;
    // One turn is enough: the first volley is the one that gets trapped, and the limit then ends
    // the level.
    settings.maxTurns = 1;
    Start(settings, true);
    const playbot::LevelResult r = bot->PlayLevel(3);
    SCOPED_TRACE(playbot::ToJsonLine(r));
    EXPECT_EQ(r.outcome, Outcome::TurnLimit) << "the round went on by itself";
    EXPECT_EQ(r.safetyNets, 1);
    EXPECT_EQ(r.retrieves, 0);
    ASSERT_EQ(r.anomalies.size(), 2u);
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // "starts with". The rest of the message is left free.
    EXPECT_EQ(r.anomalies[0].rfind("turn 1: the safety net bent", 0), 0u);
    EXPECT_EQ(r.anomalies[1].rfind("turn 1: the safety net called back", 0), 0u);
    EXPECT_NE(r.anomalies[1].find("in cells (8,9)"), std::string::npos);
}

TEST_F(PlayBotTest, ALevelPlaysTheSameAgainInTheSameProcess) {
    playbot::BotSettings settings;
    settings.seed = 5;
    Start(settings, false);
    // This result is not needed. Level 3 is played so that the first run of level 4 follows a
    // different level, while the second follows level 4 itself.
    bot->PlayLevel(3);
    const playbot::LevelResult inRange = bot->PlayLevel(4);
    const playbot::LevelResult again = bot->PlayLevel(4);
    EXPECT_EQ(inRange.course, again.course);
    EXPECT_EQ(inRange.frames, again.frames);
}

TEST_F(PlayBotTest, AimsAtALoneBrickOffToTheSideAndClearsItInOneVolley) {
    Start({}, true);
    // The round is set up by hand instead of through PlayLevel, so the planner can be questioned
    // on a standing field before any ball is launched.
    Controller::Ingame::SetLevel(1);
    ASSERT_TRUE(Controller::Ingame::InitData());
    GameField::Parts parts = GameField::BuildGameField();
    // Runs frames until the round is ready, at most 600 of them, which is 10 seconds of game time.
    // The ASSERT after the loop turns a round that does not get ready into a failure instead of an
    // endless wait.
    for (int i = 0; i < 600 && Data::Ingame().m_state != GAME_STATE::READY; ++i)
        platform::World::Get().RunFrame(1.f / 60.f);
    ASSERT_EQ(Data::Ingame().m_state, GAME_STATE::READY);

    playbot::AimPlanner planner;
    const Vec3 launch = parts.ballManager->GetStartBallPosi();
    const float radius = parts.ballManager->m_ballLine->radius();
    // Proves the map asks for real aiming: if straight up already hit the brick, the checks on the
    // chosen aim would say little.
    EXPECT_EQ(planner.Predict({launch.x, launch.y}, {0, 1}, radius).brickHits, 0) << "straight up misses it";
    const playbot::AimChoice choice = planner.Choose(*parts.ballManager);
    EXPECT_GE(choice.path.brickHits, 1);
    ASSERT_FALSE(choice.path.hits.empty());
    // The predicted path can hold hits that are not bricks, so the brick at cell (9,3) may come
    // anywhere in the list.
    bool hitsIt = false;
    for (const playbot::PathHit& hit : choice.path.hits)
        hitsIt |= hit.isBrick && hit.cellX == 9 && hit.cellY == 3;
    EXPECT_TRUE(hitsIt);
    EXPECT_GT(choice.direction.x, 0) << "the brick stands to the right";
    // The target is a point on the screen, and the game turns it into a direction by its own rule.
    // Both must agree, or the bot would shoot elsewhere than it planned.
    const Vec2 direction = parts.ballManager->GetDirection(choice.target);
    EXPECT_NEAR(direction.x, choice.direction.x, 1e-5f);
    EXPECT_NEAR(direction.y, choice.direction.y, 1e-5f);

    const playbot::LevelResult r = bot->PlayLevel(1);
    EXPECT_EQ(r.outcome, Outcome::Cleared) << playbot::ToJsonLine(r);
    EXPECT_EQ(r.turns, 1);
    EXPECT_EQ(r.score, 10);
}

TEST_F(PlayBotTest, ThePlayerLikeAimJudgesByTheGuideAndMissesByAtMostTwoDegrees) {
    Start({}, true);
    Controller::Ingame::SetLevel(1);
    ASSERT_TRUE(Controller::Ingame::InitData());
    GameField::Parts parts = GameField::BuildGameField();
    for (int i = 0; i < 600 && Data::Ingame().m_state != GAME_STATE::READY; ++i)
        platform::World::Get().RunFrame(1.f / 60.f);
    ASSERT_EQ(Data::Ingame().m_state, GAME_STATE::READY);

    playbot::AimPlanner::Settings exact;
    exact.playerLike = true;
    // With no error the planner gives the aim it means to take, which serves below as the
    // reference for the erring one.
    exact.aimError = 0;
    playbot::AimPlanner sure(exact);
    const Vec3 launch = parts.ballManager->GetStartBallPosi();
    const float radius = parts.ballManager->m_ballLine->radius();
    EXPECT_EQ(sure.PredictAsSeen({launch.x, launch.y}, {0, 1}, radius).brickHits, 0)
        << "straight up misses it";
    const playbot::AimChoice best = sure.Choose(*parts.ballManager);
    // Fatal on failure, because the next lines read the first hit and an empty list has none.
    ASSERT_EQ(best.path.brickHits, 1) << "the guide line crosses the lone brick";
    EXPECT_EQ(best.path.hits.front().cellX, 9);
    EXPECT_EQ(best.path.hits.front().cellY, 3);

    playbot::AimPlanner::Settings human = exact;
    human.aimError = 2;
    float widest = 0;
    // The same seed chooses the same aim; the error moves it.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        // Both planners get the same seed and differ only in aimError, so the angle between their
        // choices is the error alone and not a different pick of target.
        playbot::AimPlanner player(human), aimer(exact);
        player.Seed(seed);
        aimer.Seed(seed);
        const Vec2 d = player.Choose(*parts.ballManager).direction;
        const Vec2 meant = aimer.Choose(*parts.ballManager).direction;
        // The dot product of two unit vectors is the cosine of the angle between them: 0.99939
        // gives about 2 degrees. Rounding can lift it just above 1, where acos returns NaN, hence
        // the clamp.
        const float off =
            std::acos(std::clamp(d.x * meant.x + d.y * meant.y, -1.f, 1.f)) * 180.f / 3.14159265f;
        EXPECT_LE(off, 2.05f) << "seed " << seed;
        widest = std::max(widest, off);
    }
    // The upper bound alone would also hold if the error were not applied at all, so at least one
    // of the 20 seeds must miss by more than half a degree.
    EXPECT_GT(widest, 0.5f) << "a person's aim is never exact";
}

TEST_F(PlayBotTest, TakesItsGemContinuesThenLosesAndCountsWhatTheyCost) {
    playbot::BotSettings settings;
    settings.continues = 2;
    Start(settings, true);
    const playbot::LevelResult r = bot->PlayLevel(2);
    EXPECT_EQ(r.outcome, Outcome::Lost) << playbot::ToJsonLine(r);
    EXPECT_EQ(r.continues, 2);
    EXPECT_EQ(r.continueGems, 200 + 300);
    EXPECT_TRUE(r.anomalies.empty());
    EXPECT_EQ(r.stars, 0);
    EXPECT_GT(r.bricksLeft, 0);
    EXPECT_EQ(Data::Level().GetLevelData(2)->saveData->state, LOCK_STATE::OPEN) << "a loss records no clear";

    playbot::BotSettings none;
    // make_unique in Start would construct the new bot before the assignment destroys the old one.
    // Resetting first keeps two bots from existing at once.
    bot.reset();
    Start(none, true);
    const playbot::LevelResult lost = bot->PlayLevel(2);
    EXPECT_EQ(lost.outcome, Outcome::Lost);
    EXPECT_EQ(lost.continues, 0);
    // The same map without continues ends sooner, which shows that the continues really bought
    // further turns.
    EXPECT_LT(lost.turns, r.turns);
}

TEST_F(PlayBotTest, ATurnLimitEndsALevelThatGoesOn) {
    playbot::BotSettings settings;
    settings.maxTurns = 1;
    // More continues are allowed than one turn can use, so it is the turn limit that ends the
    // level and not a loss.
    settings.continues = 5;
    Start(settings, true);
    const playbot::LevelResult r = bot->PlayLevel(2);
    EXPECT_EQ(r.outcome, Outcome::TurnLimit) << playbot::ToJsonLine(r);
    EXPECT_EQ(r.turns, 1);
    EXPECT_EQ(r.continues, 1);
}

TEST_F(PlayBotTest, ALevelOutsideTheTableIsAnAnomaly) {
    Start({}, false);
    const playbot::LevelResult r = bot->PlayLevel(1001);
    EXPECT_EQ(r.outcome, Outcome::NoLevel);
    // Fatal on failure, since front() on an empty vector is undefined.
    ASSERT_FALSE(r.anomalies.empty());
    EXPECT_NE(r.anomalies.front().find("not in the level table"), std::string::npos);
    EXPECT_EQ(r.turns, 0);
}

TEST_F(PlayBotTest, AClassicRoundPlaysTheSameForItsSeedAndReportsTheTurnReached) {
    playbot::BotSettings settings;
    settings.maxTurns = 25;
    Start(settings, false);
    const playbot::LevelResult a = bot->PlayClassic(3, 50);
    const playbot::LevelResult b = bot->PlayClassic(3, 50);
    EXPECT_TRUE(a.anomalies.empty()) << playbot::ToJsonLine(a);
    EXPECT_EQ(a.outcome, Outcome::TurnLimit) << playbot::ToJsonLine(a);
    // Turns count from 1, so after the 25 volleys allowed the round stands at turn 26.
    EXPECT_EQ(a.turnReached, 26);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.frames, b.frames);
    const auto line = nlohmann::json::parse(playbot::ToJsonLine(a));
    EXPECT_EQ(line["mode"], "classic");
    EXPECT_EQ(line["turnReached"], 26);
}

TEST(PlayBotLogTap, SortsTheGamesWarningsAndErrorsAndPutsTheStreamBack) {
    playbot::LogTap tap;
    platform::Log::Warning("No Resources = EffectNothing");
    platform::Log::Error("Broken map");
    // Written straight to stderr, past the game's log. The tap still catches it and files it under
    // errors, after "Broken map", in the order written.
    std::fputs("something else\n", stderr);
    tap.Stop();
    EXPECT_EQ(tap.warnings(), std::vector<std::string>{"No Resources = EffectNothing"});
    EXPECT_EQ(tap.errors(), (std::vector<std::string>{"Broken map", "something else"}));

    playbot::LogTap second;  // the stream works again after the first tap
    platform::Log::Error("Later");
    second.Stop();
    EXPECT_EQ(second.errors(), std::vector<std::string>{"Later"});
}

TEST(PlayBotTarget, StaysOnTheScreenAndOnTheRay) {
    const Vec2 minCorner{-3.6f, -6.4f}, maxCorner{3.6f, 6.4f};
    struct Case {
        Vec3 origin;
        float angle;
    };
    // The cases include rays that leave by a side edge almost at once. From x = 3.4 at 12 degrees,
    // the right edge at 3.6 is reached after rising only about 0.04, so the target has to lie very
    // close to the launch point.
    for (const Case& c : {Case{{0, -4.47f, 0}, 90}, Case{{-3.4f, -4.47f, 0}, 10}, Case{{3.4f, -4.47f, 0}, 12},
                          Case{{3.4f, -4.47f, 0}, 170}, Case{{0, -4.47f, 0}, 45}}) {
        const float rad = c.angle * 3.14159265f / 180.f;
        const Vec2 d{std::cos(rad), std::sin(rad)};
        const Vec3 t = playbot::AimPlanner::TargetOnRay(c.origin, d, minCorner, maxCorner);
        SCOPED_TRACE(c.angle);
        EXPECT_GE(t.x, minCorner.x);
        EXPECT_LE(t.x, maxCorner.x);
        EXPECT_LE(t.y, maxCorner.y);
        // Strictly above the origin: a target on the launch point itself would pass the other
        // checks but give no direction.
        EXPECT_GT(t.y, c.origin.y);
        const Vec2 along{t.x - c.origin.x, t.y - c.origin.y};
        // This cross product is the target's distance from the line of the ray, as d has length 1.
        // Together with the check that the target lies higher, it rules out a point behind the
        // origin.
        EXPECT_NEAR(along.x * d.y - along.y * d.x, 0, 1e-4f) << "on the ray";
    }
}

TEST(PlayBotCommandLine, ReadsRangesAndRefusesWhatItCannotUse) {
    // Mixes both ways of giving a value, "--from 5" and "--to=25", with flags that take none. The
    // range includes its end: 5, 15, 25.
    auto ok = playbot::ParseCommandLine({"--from", "5", "--to=25", "--step", "10", "--seed", "9",
                                         "--continues", "2", "--max-turns", "40", "--budget", "2.5",
                                         "--report", "out.jsonl", "--random-aims", "--player"});
    ASSERT_EQ(ok.error, "");
    EXPECT_EQ(playbot::LevelsOf(ok.options), (std::vector<int32_t>{5, 15, 25}));
    EXPECT_EQ(ok.options.seed, 9u);
    EXPECT_EQ(ok.options.continues, 2);
    EXPECT_EQ(ok.options.maxTurns, 40);
    EXPECT_DOUBLE_EQ(ok.options.budgetSeconds, 2.5);
    EXPECT_EQ(ok.options.report, std::filesystem::path("out.jsonl"));
    EXPECT_TRUE(ok.options.randomAims);
    EXPECT_TRUE(ok.options.playerLike);
    // Without --to the range is the single level given by --from.
    EXPECT_EQ(playbot::LevelsOf(playbot::ParseCommandLine({"--from", "7"}).options), std::vector<int32_t>{7});
    // Classic rounds get room for long games unless told otherwise.
    const auto classic = playbot::ParseCommandLine({"--classic", "--seed", "4", "--rounds", "20"}).options;
    EXPECT_TRUE(classic.classic);
    EXPECT_EQ(classic.rounds, 20);
    EXPECT_EQ(classic.maxTurns, playbot::kClassicMaxTurns);
    // A limit given by hand wins over the larger default of classic rounds.
    EXPECT_EQ(playbot::ParseCommandLine({"--classic", "--max-turns", "30"}).options.maxTurns, 30);

    struct Bad {
        std::vector<std::string> args;
        const char* message;
    };
    for (const Bad& bad :
         {Bad{{"--from", "0"}, "--from needs a level number from 1, not '0'"},
          Bad{{"--from", "9", "--to", "3"}, "--to 3 lies before --from 9"},
          Bad{{"--continues", "-1"}, "--continues needs a whole number from 0, not '-1'"},
          Bad{{"--budget", "0"}, "--budget needs a positive number of seconds, not '0'"},
          Bad{{"--seed", "x"}, "--seed needs a whole number, not 'x'"},
          Bad{{"--report"}, "--report needs a value"}, Bad{{"--quiet=1"}, "--quiet takes no value"},
          Bad{{"--level", "3"}, "unknown option '--level'"}}) {
        // The full text is compared, so the message must name the option and, where one was given,
        // repeat the refused value.
        EXPECT_EQ(playbot::ParseCommandLine(bad.args).error, bad.message);
    }
}

}  // namespace
