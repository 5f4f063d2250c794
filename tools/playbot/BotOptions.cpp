/*
 * Turns the command line into an Options value, and the options into the list of levels to play.
 * ParseCommandLine walks the arguments once and stops at the first error, which it returns as text
 * in the result; an empty error means success. Defaults that depend on other options are settled
 * after the walk, because options may come in any order. LevelsOf relies on the ranges the parser
 * enforces.
 */
#include "BotOptions.h"

#include <charconv>
#include <cmath>

namespace playbot {
namespace {

// Succeeds only if from_chars consumes the whole text, so "12x", " 12", "+12" and an empty string
// fail, as does a number too large for T. The locale plays no part, and out keeps its value on
// failure.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

// The defaults quoted here are plain text and do not follow the code, so a changed default must be
// edited here as well.
std::string Usage() {
    return "Usage: playbot [options]\n"
           "Plays levels of the game headless through the real round and reports each result.\n"
           "  --from A          first level (default 1)\n"
           "  --to B            last level (default: the first)\n"
           "  --step K          play every K-th level from A on (default 1)\n"
           "  --seed N          seed of the game's random source and of the aim noise (default 1)\n"
           "  --max-turns T     give a level up after T volleys (default 80)\n"
           "  --continues C     gem continues the bot may take in one round (default 0)\n"
           "  --budget S        wall-clock seconds one level may take (default 60)\n"
           "  --classic         play classic rounds (one per seed) instead of levels\n"
           "  --rounds R        classic: play seeds N .. N+R-1 (default 1)\n"
           "  --reached L       classic: the player has reached level L (default 50)\n"
           "  --report FILE     write one JSON line per level to FILE\n"
           "  --data-dir DIR    keep saves in DIR (default: a temporary folder, removed afterwards)\n"
           "  --quiet           no line per level on the standard output\n"
           "  --random-aims     aim every volley in a random direction (a soak of the round)\n"
           "  --player          aim as a person can: by the aim guide alone, up to 2 degrees off\n"
           "  --help            show this text\n"
           "Exit code: 0 when no level showed an anomaly, 1 when one did, 2 for a bad command line,\n"
           "3 when the game data could not be set up.\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    bool maxTurnsGiven = false, budgetGiven = false;
    for (size_t i = 0; i < args.size() && r.error.empty(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only the first = splits, so --report=a=b.json names the file a=b.json. A single-dash
        // argument such as -h is left whole.
        if (size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // Moves i past a value given as the next argument, so it must be called once per option.
        // That argument is taken even if it starts with a dash, which lets --continues -1 reach
        // the range check and its message.
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 < args.size()) return args[++i];
            r.error = name + " needs a value";
            return std::nullopt;
        };
        // A whole number of at least `least`.
        auto whole = [&](int32_t& target, int32_t least, const char* what) {
            auto v = value();
            if (!v) return;
            int32_t n = 0;
            if (ParseNumber(*v, n) && n >= least)
                target = n;
            else
                r.error = name + " needs " + what + ", not '" + *v + "'";
        };
        auto flag = [&](bool& target) {
            if (inlineValue)
                r.error = name + " takes no value";
            else
                target = true;
        };
        if (name == "--from") {
            whole(o.from, 1, "a level number from 1");
        } else if (name == "--to") {
            whole(o.to, 1, "a level number from 1");
        } else if (name == "--step") {
            whole(o.step, 1, "a whole number from 1");
        } else if (name == "--max-turns") {
            whole(o.maxTurns, 1, "a whole number from 1");
            maxTurnsGiven = true;
        } else if (name == "--continues") {
            whole(o.continues, 0, "a whole number from 0");
        } else if (name == "--seed") {
            if (auto v = value()) {
                if (!ParseNumber(*v, o.seed)) r.error = "--seed needs a whole number, not '" + *v + "'";
            }
        } else if (name == "--budget") {
            if (auto v = value()) {
                double s = 0;
                // from_chars also reads "inf" and "nan" as numbers, hence the isfinite test.
                if (ParseNumber(*v, s) && std::isfinite(s) && s > 0) {
                    o.budgetSeconds = s;
                    budgetGiven = true;
                } else
                    r.error = "--budget needs a positive number of seconds, not '" + *v + "'";
            }
        } else if (name == "--report" || name == "--data-dir") {
            if (auto v = value()) {
                if (v->empty())
                    r.error = name + " needs a path";
                else if (name == "--report")
                    o.report = *v;
                else
                    o.dataDir = *v;
            }
        } else if (name == "--random-aims") {
            flag(o.randomAims);
        } else if (name == "--player") {
            flag(o.playerLike);
        } else if (name == "--classic") {
            flag(o.classic);
        } else if (name == "--rounds") {
            whole(o.rounds, 1, "a whole number from 1");
        } else if (name == "--reached") {
            whole(o.reached, 1, "a level number from 1");
        } else if (name == "--quiet") {
            flag(o.quiet);
        } else if (name == "--help" || name == "-h") {
            flag(o.help);
        } else {
            r.error = "unknown option '" + args[i] + "'";
        }
    }
    // A classic round has no end but the loss: it gets room for long games unless told otherwise.
    if (o.classic && !maxTurnsGiven) o.maxTurns = kClassicMaxTurns;
    // Both given-flags are tested after the loop, so --classic may stand before or after
    // --max-turns and --budget without overriding them.
    if (o.classic && !budgetGiven) o.budgetSeconds = kClassicBudgetSeconds;
    // 0 stands for an absent --to, since a typed one must be at least 1. It takes the final value
    // of from, so --from 7 alone selects level 7 only.
    if (r.error.empty() && o.to == 0) o.to = o.from;
    if (r.error.empty() && o.to < o.from)
        r.error = "--to " + std::to_string(o.to) + " lies before --from " + std::to_string(o.from);
    return r;
}

// Needs a step of at least 1, or the loop would not end. From 1 to 10 by 4 gives 1, 5 and 9. The
// 64-bit counter keeps the last addition from overflowing when to lies near the largest int32_t.
std::vector<int32_t> LevelsOf(const Options& options) {
    std::vector<int32_t> levels;
    for (int64_t level = options.from; level <= options.to; level += options.step)
        levels.push_back(static_cast<int32_t>(level));
    return levels;
}

}  // namespace playbot
