#pragma once
// The play bot's command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace playbot {

inline constexpr int32_t kClassicMaxTurns = 1000;
inline constexpr double kClassicBudgetSeconds = 900.0;

struct Options {
    int32_t from = 1;             // first level played
    int32_t to = 0;               // last level played; 0 = the same as `from`
    int32_t step = 1;             // every step-th level from `from` on
    uint64_t seed = 1;            // seeds the game's random source and the aim noise, per level
    int32_t maxTurns = 80;        // a level still running after this many volleys is given up
    int32_t continues = 0;        // gem continues the bot may buy in one round
    double budgetSeconds = 60.0;  // wall-clock time one level may take
    std::optional<std::filesystem::path> report;   // JSON lines, one per level
    std::optional<std::filesystem::path> dataDir;  // saves and preferences; a temporary folder if unset
    bool quiet = false;                            // no line per level on stdout
    bool randomAims = false;                       // every volley aimed at random
    bool playerLike = false;                       // aim as a person can (AimPlanner::Settings)
    // Classic rounds instead of levels: seeds seed .. seed + rounds - 1, as a player who has
    // reached level `reached` (what the rows may bring depends on it).
    bool classic = false;
    int32_t rounds = 1;
    int32_t reached = 50;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the line was understood
};

// Options may be written "--from 5" or "--from=5".
ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

// The levels a run plays, in order.
std::vector<int32_t> LevelsOf(const Options& options);

}  // namespace playbot
