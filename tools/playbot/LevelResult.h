#pragma once
// What one played level came to, and its report line.
#include <cstdint>
#include <string>
#include <vector>

namespace playbot {

// How a level ended.
enum class Outcome : int32_t {
    Cleared,    // every mission brick broke
    Lost,       // a brick reached the bottom row and no continue was left
    TurnLimit,  // still running after the turn limit
    TimeLimit,  // still running after the wall-clock budget
    Stuck,      // the round stayed in one state far longer than it can (an anomaly)
    NoLevel,    // the level has no record or its map could not be loaded (an anomaly)
};

const char* OutcomeName(Outcome outcome);

struct LevelResult {
    int32_t level = 0;  // 0 for a classic round
    bool classic = false;
    uint64_t seed = 0;        // a classic round's seed
    int32_t turnReached = 0;  // a classic round: the turn it ended in
    Outcome outcome = Outcome::NoLevel;
    bool hard = false;         // the level table's hard flag
    int32_t mapX = 0;          // columns of the field
    int32_t mapRows = 0;       // rows of the map (lines that enter the field)
    int32_t bricks = 0;        // mission bricks at the start
    int32_t bricksLeft = 0;    // mission bricks left at the end
    int32_t turns = 0;         // volleys fired
    int32_t continues = 0;     // gem continues taken
    int32_t continueGems = 0;  // what those continues cost at the continue popup's prices
    int32_t retrieves = 0;     // volleys called back with the retrieve button
    int32_t safetyNets = 0;    // volleys the round's safety net bent or called back (anomalies)
    int32_t splashes = 0;      // splash volleys fired
    int32_t score = 0;
    int32_t stars = 0;  // 0 unless cleared
    int32_t secondStarScore = 0;
    int32_t maxStarScore = 0;
    double gameSeconds = 0;  // game time the round took
    double wallSeconds = 0;  // real time the bot took
    int64_t frames = 0;
    // The round's course: after every turn (and at the end) the score and a digest of the field.
    std::vector<std::string> course;
    std::vector<std::string> anomalies;  // stuck states, balls out of the field, logged errors
    std::vector<std::string> warnings;   // logged warnings (not anomalies)

    bool cleared() const { return outcome == Outcome::Cleared; }
};

// One line of JSON (no line break).
std::string ToJsonLine(const LevelResult& result);
// A short line for people.
std::string ToSummaryLine(const LevelResult& result);

}  // namespace playbot
