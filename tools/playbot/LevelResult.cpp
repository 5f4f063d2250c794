/*
 * Turns the finished record of one level or classic round into text: a JSON object for the report
 * and a printf-style line for the console. Both take the outcome's word from OutcomeName, so the
 * two outputs agree.
 */
#include "LevelResult.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace playbot {

// There is no default case, so a compiler can warn when a new Outcome lacks a name; the return
// after the switch catches values outside the enum.
const char* OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Cleared:
            return "cleared";
        case Outcome::Lost:
            return "lost";
        case Outcome::TurnLimit:
            return "turn-limit";
        case Outcome::TimeLimit:
            return "time-limit";
        case Outcome::Stuck:
            return "stuck";
        case Outcome::NoLevel:
            return "no-level";
    }
    return "unknown";
}

// The ordered JSON type writes the keys in the order they are assigned here.
std::string ToJsonLine(const LevelResult& r) {
    nlohmann::ordered_json line;
    // Level lines lack these three keys, so a reader can tell the modes apart by "mode".
    if (r.classic) {
        line["mode"] = "classic";
        line["seed"] = r.seed;
        line["turnReached"] = r.turnReached;
    }
    line["level"] = r.level;
    line["outcome"] = OutcomeName(r.outcome);
    line["cleared"] = r.cleared();
    line["turns"] = r.turns;
    line["continues"] = r.continues;
    line["continueGems"] = r.continueGems;
    line["score"] = r.score;
    line["stars"] = r.stars;
    line["secondStarScore"] = r.secondStarScore;
    line["maxStarScore"] = r.maxStarScore;
    line["hard"] = r.hard;
    line["mapX"] = r.mapX;
    line["mapRows"] = r.mapRows;
    line["bricks"] = r.bricks;
    line["bricksLeft"] = r.bricksLeft;
    line["retrieves"] = r.retrieves;
    line["safetyNets"] = r.safetyNets;
    line["splashes"] = r.splashes;
    // Rounded to hundredths, so 12.3456 becomes 12.35; the wall time below keeps thousandths.
    line["gameSeconds"] = std::round(r.gameSeconds * 100) / 100;
    line["wallSeconds"] = std::round(r.wallSeconds * 1000) / 1000;
    line["frames"] = r.frames;
    line["course"] = r.course;
    line["anomalies"] = r.anomalies;
    line["warnings"] = r.warnings;
    // Without an indent argument dump writes no line breaks, and breaks inside strings are
    // escaped.
    return line.dump();
}

std::string ToSummaryLine(const LevelResult& r) {
    char text[256];
    if (r.classic) {
        std::snprintf(text, sizeof text,
                      "classic seed %4llu  %-10s turn %4d  volleys %4d  continues %d  score %8d  %6.2f s",
                      static_cast<unsigned long long>(r.seed), OutcomeName(r.outcome), r.turnReached, r.turns,
                      r.continues, r.score, r.wallSeconds);
        std::string line = text;
        // Anomalies are added to the string, not the fixed buffer, so their length is not cut.
        for (const std::string& anomaly : r.anomalies) line += "\n    anomaly: " + anomaly;
        return line;
    }
    std::snprintf(text, sizeof text, "level %4d  %-10s turns %3d  continues %d  score %6d  stars %d  %5.2f s",
                  r.level, OutcomeName(r.outcome), r.turns, r.continues, r.score, r.stars, r.wallSeconds);
    std::string line = text;
    // A level that never loaded has 0 bricks and gets no count.
    if (r.outcome != Outcome::Cleared && r.bricks > 0)
        line += "  bricks left " + std::to_string(r.bricksLeft) + "/" + std::to_string(r.bricks);
    for (const std::string& anomaly : r.anomalies) line += "\n    anomaly: " + anomaly;
    return line;
}

}  // namespace playbot
