/*
 * Plays the game's own rounds without a display and reports how they went. The constructor loads
 * tables, saves and runtime data once; each PlayLevel or PlayClassic call then resets the world,
 * prepares progress and seeds, and hands the prepared data to a Round. The Round steps fixed
 * frames, sends touches when the game waits for aiming, answers the popups noted in m_screens and
 * learns of volleys through state change events. Tables, saves, world and input are global, so
 * rounds must run one after another.
 */
#include "PlayBot.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>

#include "LogTap.h"
#include "platform/Camera.h"
#include "platform/HeadlessBackend.h"
#include "platform/Input.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/EventSystem.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerInit.h"
#include "progression/ControllerLevel.h"
#include "round/GameBallItem.h"
#include "round/GameBallManager.h"
#include "round/GameManager.h"
#include "round/RoundTemplates.h"
#include "save/Save.h"
#include "services/AnalyticsManager.h"
#include "tables/Data.h"
#include "tables/IngameData.h"
#include "tables/Table.h"

namespace playbot {
namespace {

namespace Ingame = Controller::Ingame;
using platform::Vec2;
using platform::Vec3;
using WallClock = std::chrono::steady_clock;

// Each frame advances by this same step, however long it takes to compute, so a round can run
// faster than real time.
constexpr float kFrame = 1.f / 60.f;
constexpr double kStuckAfterRetrieve = 15.0;  // a called-back volley ends within a second or two
constexpr int kIgnoredTouchLimit = 3;
constexpr float kOutsideMargin = 0.3f;  // a ball centre this far beyond the field's edge is outside
constexpr size_t kMaxListed = 12;       // log lines listed per level; the rest are counted
constexpr uint64_t kAimSalt = 0x9E3779B97F4A7C15ull;

// The aim noise's own stream for a level, apart from the game's.
uint64_t AimSeed(uint64_t seed, int32_t level) {
    // The salt keeps this stream's key different from the run seed itself. Classic rounds pass
    // level 0 and differ by seed alone.
    return platform::Random::DeriveSeed(seed ^ kAimSalt, static_cast<uint64_t>(level));
}

// The field as it stands: every tile's map identity, its cell and a brick's hit points.
std::string FieldDigest(const Data::IngameData& data) {
    uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a
    auto mix = [&h](int64_t v) {
        // The value goes in as eight bytes, lowest first, so the digest does not depend on the
        // machine's byte order.
        for (int i = 0; i < 8; ++i) {
            h ^= static_cast<uint64_t>(v >> (8 * i)) & 0xFF;
            h *= 0x100000001B3ull;
        }
    };
    for (const auto& column : data.m_arrayTiles)
        for (const auto& tile : column) {
            if (!tile) {
                // Empty cells are mixed as well; otherwise the same tiles standing in other cells
                // could go unnoticed.
                mix(-1);
                continue;
            }
            mix(tile->x), mix(tile->y), mix(tile->posiX), mix(tile->posiY);
            if (const auto* brick = tile->As<BaseBrickData>()) mix(brick->hp);
        }
    char text[24];
    // Sixteen hex digits and the terminator fit in the 24 bytes, and zero padding keeps the width
    // constant.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// In these states Run sends a touch; in the others it lets frames pass.
bool IsAimState(GAME_STATE state) {
    return state == GAME_STATE::READY || state == GAME_STATE::FIRST;
}

const char* StateName(GAME_STATE state) {
    const auto index = static_cast<size_t>(state);
    const auto& names = EnumNames<GAME_STATE>::names;
    // A value beyond the name table gives "?" instead of reading past its end.
    return index < names.size() ? names[index].data() : "?";
}

// Progress as for a player who has just reached `level`: everything below cleared (one star where
// none was won), the level open, everything above not yet reached. Stars won earlier are kept.
void PrepareProgress(int32_t level) {
    for (LevelData& data : Data::Level().levelDatas) {
        SaveLevel* save = data.saveData;
        if (!save) continue;
        if (data.level < level) {
            save->state = LOCK_STATE::COMPLETE;
            // A level with 0 stars gets 1, while one with 3 keeps 3.
            save->star = std::max(save->star, 1);
        } else {
            save->state = data.level == level ? LOCK_STATE::OPEN : LOCK_STATE::CLOSE;
        }
    }
}

// The log lines of one level, at most kMaxListed of each kind, repeats listed once.
void AddLines(std::vector<std::string>& out, const std::vector<std::string>& lines, const char* prefix) {
    std::set<std::string> seen;
    size_t skipped = 0;
    for (const std::string& line : lines) {
        // The set remembers every line, including those over the limit, so a repeated line is not
        // counted as skipped twice.
        if (!seen.insert(line).second) continue;
        // The limit counts what the list already holds: with 3 anomalies noted during play, 9 log
        // lines still fit. The closing count line may come on top of that.
        if (out.size() < kMaxListed)
            out.push_back(prefix + line);
        else
            ++skipped;
    }
    if (skipped > 0) out.push_back(std::string(prefix) + std::to_string(skipped) + " more different lines");
}

// Runs before and after each round, so neither nodes nor pointer input carry over to the next one.
void ResetWorld() {
    platform::World::Reset();
    platform::Input::Reset();
    platform::ui::EventSystem::Reset();
}

}  // namespace

// One level's round, from the build of the game field to its release.
class PlayBot::Round {
public:
    // m_data refers to the shared runtime data, so InitData must have succeeded before a Round is
    // made.
    Round(PlayBot& bot, LevelResult& result) : m_bot(bot), m_result(result), m_data(Data::Ingame()) {}

    void Play() {
        // The starting counts are taken before any frame runs, because the same brick list is read
        // again at the end for bricksLeft.
        RecordMap();
        // Subscribed before the build, since the round already enters its first state there. The
        // start times are set ahead of it for the same reason.
        Ingame::m_eventChangeGameState.Subscribe(this, [this] { OnStateChanged(); });
        m_gameStart = m_stateSince = platform::Time::time();
        m_parts = GameField::BuildGameField();  // the round starts (INIT) as the build ends
        // The field's height depends on its column count, so the upper bound for CheckBalls is
        // worked out per round.
        m_top = GameField::kFloorY + GameField::FieldHeight(m_data.mapX);
        m_parts.ballManager->m_onSafetyNet = [this](VolleySafetyNet::Action action,
                                                    const std::vector<Vec3>& at) { OnSafetyNet(action, at); };
        Run();
        m_result.score = m_data.score;
        m_result.bricksLeft = static_cast<int32_t>(m_data.m_listMissionBrick.size());
        if (m_data.IsClassic()) m_result.turnReached = m_data.Turn();
        if (m_result.cleared())
            m_result.stars =
                Controller::Level::GetStarCount(m_data.score, m_data.secondStarScore, m_data.maxStarScore);
        m_result.gameSeconds = platform::Time::time() - m_gameStart;
        // Adds the closing entry before the release, while the field still stands as the round
        // left it.
        NoteCourse();
        // Leaving the round as the result popup's close does.
        if (m_data.m_state != GAME_STATE::Release) GameManager::RequestState(GAME_STATE::Release);
        // The Round is a temporary object, so a subscription left behind would call into a
        // destroyed one.
        Ingame::m_eventChangeGameState.Unsubscribe(this);
        // The first sighting was listed with its position, so a total is added just when there
        // were more. It counts ball frames: one ball outside for 30 frames gives 30.
        if (m_outsideBalls > 1)
            m_result.anomalies.push_back(std::to_string(m_outsideBalls) +
                                         " ball frames outside the field in all");
    }

private:
    void RecordMap() {
        m_result.mapX = m_data.mapX;
        // Columns may differ in length; the longest one gives the number of rows.
        for (const GameLineTileData& column : m_data.m_arrayLineTiles)
            m_result.mapRows = std::max(m_result.mapRows, static_cast<int32_t>(column.arrayTiles.size()));
        m_result.bricks = static_cast<int32_t>(m_data.m_listMissionBrick.size());
        m_result.secondStarScore = m_data.secondStarScore;
        m_result.maxStarScore = m_data.maxStarScore;
    }

    void Run() {
        const BotSettings& settings = m_bot.m_settings;
        const auto wallStart = WallClock::now();
        while (true) {
            // The result comes first because it ends the round whatever else is pending. Both a
            // win and a loss raise it, so the state tells them apart.
            if (m_bot.m_screens.TakeResult()) {
                m_result.outcome = m_data.m_state == GAME_STATE::CLEAR ? Outcome::Cleared : Outcome::Lost;
                return;
            }
            // AnswerContinue has side effects and runs just when a question was really pending,
            // which the order of the two conditions ensures.
            if (m_bot.m_screens.TakeContinue() && !AnswerContinue()) {
                m_result.outcome = Outcome::Lost;
                return;
            }
            const GAME_STATE state = m_data.m_state;
            if (IsAimState(state)) {
                // Checked between volleys, so the last permitted one plays out: with a limit of
                // 80, the round is given up when it asks for the 81st.
                if (m_result.turns >= settings.maxTurns) {
                    m_result.outcome = Outcome::TurnLimit;
                    return;
                }
                // Aim runs its own frames, so the loop starts over to look at popups and state
                // afresh.
                if (!Aim()) return;
                continue;
            }
            const double inState = platform::Time::time() - m_stateSince;
            // m_retrieved limits this to one call per volley; OnStateChanged clears it when the
            // next volley starts.
            if (state == GAME_STATE::SHOT && !m_retrieved && inState > settings.retrieveAfter) {
                m_parts.gameManager->RetrieveBall();  // the retrieve button's call
                m_retrieved = true;
                ++m_result.retrieves;
            }
            // A volley gets time to end after being called back: if retrieveAfter were 20, SHOT
            // would count as stuck after 35 seconds of game time.
            const double limit = state == GAME_STATE::SHOT ? settings.retrieveAfter + kStuckAfterRetrieve
                                                           : settings.stuckAfter;
            if (inState > limit) {
                char text[160];
                std::snprintf(text, sizeof text, "the round stayed in %s for %.0f s in turn %d",
                              StateName(state), inState, m_result.turns);
                m_result.anomalies.push_back(text);
                m_result.outcome = Outcome::Stuck;
                return;
            }
            // This budget is real time, unlike the limits above, which use game time. It stops a
            // level that advances properly but computes slowly.
            if (std::chrono::duration<double>(WallClock::now() - wallStart).count() >
                settings.budgetSeconds) {
                m_result.outcome = Outcome::TimeLimit;
                return;
            }
            Frame();
        }
    }

    // A volley the round had to end itself: one anomaly per action, with the cells its balls were in.
    void OnSafetyNet(VolleySafetyNet::Action action, const std::vector<Vec3>& at) {
        // The net may act more than once on a volley, for example bending it and then calling it
        // back. Each action is listed, but the volley counts once; the initial -1 matches no turn.
        if (m_netTurn != m_result.turns) {
            m_netTurn = m_result.turns;
            ++m_result.safetyNets;
        }
        // Cells shrink as columns are added, keeping the total width the same: 0.65 at 11 columns,
        // 0.325 at 22.
        const float cell = 0.65f * 11.f / static_cast<float>(std::max(m_data.mapX, 1));
        // The set merges balls that share a cell and sorts by column, then row.
        std::set<std::pair<int, int>> cells;
        // The x offset moves the left edge to 0. With cells of 0.65, a ball 1.5 from that edge is
        // at 2.3 cells and so in column 2; floor keeps a ball left of the edge at a negative
        // column.
        for (const Vec3& p : at)
            cells.insert({static_cast<int>(std::floor((p.x + GameField::kFieldWidth * 0.5f) / cell)),
                          static_cast<int>(std::floor((p.y - GameField::kFloorY) / cell))});
        std::string where;
        size_t listed = 0;
        for (const auto& [x, y] : cells) {
            // Six cells are listed at most, which keeps the message short enough for its buffer.
            if (++listed > 6) {
                where += " ...";
                break;
            }
            where += (where.empty() ? "" : " ") + ("(" + std::to_string(x) + "," + std::to_string(y) + ")");
        }
        char text[240];
        std::snprintf(text, sizeof text, "turn %d: the safety net %s %zu balls in flight, in cells %s",
                      m_result.turns, action == VolleySafetyNet::Action::Bend ? "bent" : "called back",
                      at.size(), where.c_str());
        m_result.anomalies.push_back(text);
    }

    // One entry holds the score, a space and the digest. Comparing the lists of two runs shows the
    // first turn at which they part.
    void NoteCourse() { m_result.course.push_back(std::to_string(m_data.score) + " " + FieldDigest(m_data)); }

    void OnStateChanged() {
        const GAME_STATE state = m_data.m_state;
        // A turn's course ends when the next aim begins.
        if (state == GAME_STATE::READY && m_lastState != GAME_STATE::READY) NoteCourse();
        // A repeated SHOT event does not count as a new volley. Aim relies on this counter to
        // learn whether its touch fired one.
        if (state == GAME_STATE::SHOT && m_lastState != GAME_STATE::SHOT) {
            ++m_result.turns;
            m_retrieved = false;
            if (m_data.enableSplash) ++m_result.splashes;
        }
        m_lastState = state;
        // Restarts with every event, so the time Run measures belongs to the current state.
        m_stateSince = platform::Time::time();
    }

    // The continue question: a gem continue while the bot may take one, else giving up as the
    // popup's back key does. False when given up.
    bool AnswerContinue() {
        // The bot's own allowance and the game's rule must both agree; an allowance of 0 gives up
        // at the first question.
        if (m_result.continues < m_bot.m_settings.continues && Ingame::IsEnableContinue()) {
            // The price is read before the continue is taken, so the sum holds what this question
            // asked for.
            m_result.continueGems += Ingame::GetContinueGemPrice();
            ++m_result.continues;
            Ingame::Continue(false);
            // Taking the continue does not resume play by itself here; the RETRY request sends the
            // round on.
            GameManager::RequestState(GAME_STATE::RETRY);
            return true;
        }
        if (m_data.IsClassic()) {
            Ingame::FinishClassic();  // what giving up books in a classic round
            return false;
        }
        AnalyticsManager::Instance().LevelFail(m_data.level);
        Controller::Level::SetEnableAdsSplash(true);
        return false;
    }

    // One aimed volley by touch. False (with an anomaly) when the round keeps ignoring touches.
    bool Aim() {
        // Splash is switched on as soon as the energy reaches 5, but not in FIRST and not when it
        // is already on.
        if (m_data.m_state == GAME_STATE::READY && m_data.splashEnergyCount > 4 && !m_data.enableSplash) {
            m_parts.gameManager->CloseTutorailPopup();  // what the splash button does
            Ingame::SetSplash(true, false);
        }
        // Must come before the touch, while the balls should still be waiting.
        CheckVolley();
        const AimChoice choice = m_bot.m_planner.Choose(*m_parts.ballManager);
        // The planner picks a point in the world, whereas input takes screen positions, so the
        // camera converts it.
        const Vec3 screen = m_parts.camera->WorldToScreenPoint(choice.target);
        const Vec2 at{screen.x, screen.y};
        const int32_t turns = m_result.turns;
        // Press, move and release each get a frame of their own, so the round meets them one after
        // another, as with a finger.
        platform::Input::QueuePointerDown(at);
        Frame();
        platform::Input::QueuePointerMove(at);
        Frame();
        platform::Input::QueuePointerUp(at);
        Frame();
        // The counter rises in OnStateChanged during the three frames above, so an unchanged value
        // means no volley was fired.
        if (m_result.turns > turns) {
            m_ignoredTouches = 0;
            return true;
        }
        // Returning true lets Run try again. Two ignored touches are tolerated; the third in a row
        // ends the level, and a volley that fires resets the count.
        if (++m_ignoredTouches < kIgnoredTouchLimit) return true;
        m_result.anomalies.push_back("the round ignored " + std::to_string(kIgnoredTouchLimit) +
                                     " aimed touches in a row in " + StateName(m_data.m_state));
        m_result.outcome = Outcome::Stuck;
        return false;
    }

    // While the round waits for aiming every ball of the round waits at the launch point, as many
    // as the volley's size says (noted once per level).
    void CheckVolley() {
        const GameBallManager& balls = *m_parts.ballManager;
        const auto expected = static_cast<size_t>(balls.GetBallCount());
        // Both counts are compared: with a volley of 20, 19 waiting and 1 landed fails the first
        // test, while 20 waiting and 1 in flight fails the second.
        if (m_volleyNoted || (balls.WaitCount() == expected && balls.TotalCount() == expected)) return;
        m_volleyNoted = true;
        char text[200];
        // The volley about to be fired is not counted yet, hence the 1 added to turns.
        std::snprintf(
            text, sizeof text,
            "turn %d began with %zu balls waiting, %zu in flight and %zu landed; the volley has %zu",
            m_result.turns + 1, balls.WaitCount(), balls.ShotCount(), balls.ArriveCount(), expected);
        m_result.anomalies.push_back(text);
    }

    // All frames of a round go through here, so the frame count is complete and the balls are
    // checked after each step.
    void Frame() {
        platform::World::Get().RunFrame(kFrame);
        ++m_result.frames;
        CheckBalls();
    }

    // Every ball in flight must stay inside the field's walls, floor and top.
    void CheckBalls() {
        constexpr float kHalfWidth = GameField::kFieldWidth * 0.5f + kOutsideMargin;
        for (const auto& ref : m_parts.ballManager->shotBalls()) {
            const GameBallItem* ball = ref.get();
            // Skips references whose ball is gone and balls whose physics is off, since those are
            // not flying.
            if (!ball || !ball->IsPhysicsActive()) continue;
            const Vec3 p = ball->node()->position();
            // The margin lets a centre pass an edge by up to 0.3 before the ball counts as
            // outside.
            const bool inside = p.x >= -kHalfWidth && p.x <= kHalfWidth &&
                                p.y >= GameField::kFloorY - kOutsideMargin && p.y <= m_top + kOutsideMargin;
            if (inside) continue;
            // Just the first sighting is described; later ones raise the count that Play reports,
            // so a lost ball cannot flood the list.
            if (++m_outsideBalls == 1) {
                char text[160];
                std::snprintf(text, sizeof text, "a ball left the field at (%.2f, %.2f) in turn %d", p.x, p.y,
                              m_result.turns);
                m_result.anomalies.push_back(text);
            }
        }
    }

    PlayBot& m_bot;
    LevelResult& m_result;
    Data::IngameData& m_data;
    GameField::Parts m_parts;
    float m_top = 0;
    double m_gameStart = 0;
    double m_stateSince = 0;
    GAME_STATE m_lastState = GAME_STATE::NONE;
    bool m_retrieved = false;
    bool m_volleyNoted = false;
    int m_ignoredTouches = 0;
    int32_t m_netTurn = -1;
    int64_t m_outsideBalls = 0;
};

// The order matters: the world is reset before it gets its backend, and tables, saves and runtime
// data are loaded before the controllers start.
PlayBot::PlayBot(BotSettings settings) : m_settings(settings) {
    platform::Log::SetVerbose(false);
    platform::PrefStore::Reload();
    ResetWorld();
    platform::Screen::Reset();
    platform::Layers::Reset();
    m_backend = std::make_unique<platform::HeadlessBackend>(platform::Screen::kDefaultWidth,
                                                            platform::Screen::kDefaultHeight);
    platform::World::Get().SetBackend(m_backend.get());

    // As the start-up loads the game: tables, saves, the runtime data, the bookkeeping pass.
    Table::Reset();
    Table::LoadData();
    Save::Reset();
    Save::LoadData();
    Data::Reset();
    Data::LoadData();
    Data::ResetIngame();
    Controller::Reset();
    Controller::Init();
    RoundTemplates::PrepareGameScene();
    // The game keeps a pointer to this member, which is why the destructor has to take it back.
    RoundScreens::Set(&m_screens);
    // With no levels the object still exists but is marked not ready, and the reason is logged.
    m_ready = !Data::Level().levelDatas.empty();
    if (!m_ready) platform::Log::Error("The level table is empty: no level can be played");
}

PlayBot::~PlayBot() {
    ResetWorld();
    // The world is detached before the backend is destroyed, so it never holds a pointer to a dead
    // object.
    platform::World::Get().SetBackend(nullptr);
    m_backend.reset();
    RoundScreens::Set(nullptr);
    Controller::Reset();
    Data::ResetIngame();
    Save::Reset();
    Data::Reset();
    Table::Reset();
    platform::Screen::Reset();
    platform::Log::SetVerbose(true);
}

LevelResult PlayBot::PlayClassic(uint64_t seed, int32_t reached) {
    LevelResult result;
    result.classic = true;
    result.seed = seed;
    const auto wallStart = WallClock::now();
    // Opened before the reset and stopped after the last one, so messages from preparing and
    // leaving the round are collected too.
    LogTap tap;
    ResetWorld();
    m_screens.Clear();
    Data::ResetIngame();
    PrepareProgress(reached);
    // The round seeds the game's random source itself from its classic seed.
    platform::Random::SetRunSeed(seed);
    m_planner.Seed(AimSeed(seed, 0));
    Ingame::SetClassic(seed);
    // If preparation fails, the outcome keeps its initial value NoLevel and the anomaly says why.
    if (Ingame::InitData())
        Round(*this, result).Play();
    else
        result.anomalies.push_back("the classic round could not be prepared");
    ResetWorld();
    // The lists are filled by Stop, so it has to come before the tap is read.
    tap.Stop();
    AddLines(result.anomalies, tap.errors(), "log error: ");
    AddLines(result.warnings, tap.warnings(), "");
    result.wallSeconds = std::chrono::duration<double>(WallClock::now() - wallStart).count();
    return result;
}

LevelResult PlayBot::PlayLevel(int32_t level) {
    LevelResult result;
    result.level = level;
    const auto wallStart = WallClock::now();
    LogTap tap;
    ResetWorld();
    m_screens.Clear();
    Data::ResetIngame();
    PrepareProgress(level);
    // The round seeds the game's random source itself from the run's seed and the level.
    platform::Random::SetRunSeed(m_settings.seed);
    // The noise depends on seed and level alone, so a level gets the same stream whether it is
    // played singly or within a longer run.
    m_planner.Seed(AimSeed(m_settings.seed, level));
    m_planner.SetRandomAims(m_settings.randomAims);
    m_planner.SetPlayerLike(m_settings.playerLike);
    Ingame::SetLevel(level);
    // The level must have been accepted by SetLevel and have a record; either one missing leads to
    // the same anomaly.
    const LevelData* levelData = Data::Ingame().level == level ? Data::Level().GetLevelData(level) : nullptr;
    if (!levelData) {
        result.anomalies.push_back("level " + std::to_string(level) + " is not in the level table");
    } else {
        result.hard = levelData->isHard;
        if (Ingame::InitData())
            Round(*this, result).Play();
        else
            result.anomalies.push_back("level " + std::to_string(level) + " could not be prepared");
    }
    ResetWorld();
    tap.Stop();
    AddLines(result.anomalies, tap.errors(), "log error: ");
    AddLines(result.warnings, tap.warnings(), "");
    // Covers preparation and cleanup as well as play, so it can exceed the time Run measures
    // against the budget.
    result.wallSeconds = std::chrono::duration<double>(WallClock::now() - wallStart).count();
    return result;
}

}  // namespace playbot
