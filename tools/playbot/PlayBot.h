#pragma once
// The play bot: plays levels of the game headless through the real round (the game field builder's
// scene: GameManager, the ball volley, the brick field, the physics) and reports how each went.
//
// The session sets the game up as the start-up does (tables, saves in the given data folder,
// runtime data, Controller::Init) with a headless backend, the game's physics layers and every
// template of the round. Each level then starts from a fresh world, as a player who has just
// reached it: every level below it counts as cleared (one star where none was won) and it is open,
// so the extra balls for cleared levels match the level and its clear is recorded as a first one.
// The game's random source and the aim noise are seeded from the seed and the level, so a level
// plays the same in any range.
//
// A level is played by touches through the input queue, as a finger would: down at the chosen
// point, a drag, the release, one frame each, whenever the round waits for aiming (FIRST, READY).
// Frames run at 1/60 s as fast as the machine allows. With full splash energy the bot fires a
// splash volley, as the splash button does; a volley still in flight after 30 s of game time is
// called back with the retrieve button's call. The continue question is answered with a gem
// continue while the bot has some left (what the continue popup's gem button calls, without
// charging gems: the report gives their price), else given up as its back key does; the result
// ends the level (the round is released as the result popup's close does).
//
// Anomalies: a volley that needed the round's safety net (where its balls were), the round
// staying in one state far longer than the game ever keeps it, a ball in flight outside the
// field, a turn that begins without the whole volley waiting at the launch point, a touch the
// round ignored, and every error line the game logs.
#include <cstdint>
#include <memory>

#include "AimPlanner.h"
#include "BotScreens.h"
#include "LevelResult.h"
#include "round/GameField.h"

namespace platform {
class HeadlessBackend;
}

namespace playbot {

struct BotSettings {
    uint64_t seed = 1;
    int32_t maxTurns = 80;
    int32_t continues = 0;
    double budgetSeconds = 60.0;  // wall clock per level
    // Game seconds of one volley before the bot presses retrieve, as a player who has seen the
    // game's retrieve hint (up from 15 s into a volley) for a good while. A volley that stops
    // making progress is ended by the round's safety net long before (and reported).
    double retrieveAfter = 30.0;
    double stuckAfter = 40.0;  // game seconds in one state (a volley: after its retrieve) = stuck
    bool randomAims = false;   // aim every volley at random (AimPlanner::Settings::randomAims)
    bool playerLike = false;   // aim as a person can (AimPlanner::Settings::playerLike)
};

class PlayBot {
public:
    // Sets the game up in the current data folder (platform::DataFolder). False from Ready()
    // when the tables could not be loaded (logged).
    explicit PlayBot(BotSettings settings);
    ~PlayBot();
    PlayBot(const PlayBot&) = delete;
    PlayBot& operator=(const PlayBot&) = delete;

    bool Ready() const { return m_ready; }
    LevelResult PlayLevel(int32_t level);
    // One classic round with this seed, as a player who has reached level `reached`.
    LevelResult PlayClassic(uint64_t seed, int32_t reached);

private:
    class Round;

    BotSettings m_settings;
    std::unique_ptr<platform::HeadlessBackend> m_backend;
    BotScreens m_screens;
    AimPlanner m_planner;
    bool m_ready = false;
};

}  // namespace playbot
