/*
 * Parses the command line into Options and prints the help text. ParseCommandLine walks the
 * arguments once, and two small lambdas handle values and switches; the first mistake fills
 * ParseResult::error and ends the walk, so options are meaningful only while error is empty. Help
 * holds the option table that Usage lays out in two columns. That table drives the text alone:
 * names and limits are matched separately in ParseCommandLine, so a changed option needs attention
 * in both places.
 */
#include "CommandLine.h"

#include <algorithm>
#include <charconv>

#include "ShowcaseScene.h"
#include "progression/ConstData.h"

namespace app {
namespace {

// Accepts text only if the whole of it is a number that fits T: "12x" stops before the end and
// fails, and so do an empty string, a leading space or plus sign, and a minus sign for an unsigned
// T. On "12x" out has already become 12, so callers must look at the result before using it.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Splits at the first lower-case x: "540x960" gives 540 and 960, while "540x960x2" fails because
// "960x2" is not a number. The outputs may be written even when the range check then refuses them.
bool ParseSize(const std::string& text, int& w, int& h) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    return w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
}

}  // namespace

const std::vector<OptionHelp>& Options::Help() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The string views point at literals, which also outlive every caller.
    static const std::vector<OptionHelp> help{
        {"--headless", "", "no window and no sound; a fixed 1/60 s frame clock"},
        {"--data-dir", "DIR", "keep saves and preferences in DIR (default $XDG_DATA_HOME/riffbreak)"},
        {"--seed", "N", "seed the random source (a headless run then repeats exactly)"},
        {"--frames", "N", "stop after N frames"},
        {"--screenshot", "FILE", "save the last frame as a PNG when the game stops"},
        {"--size", "WxH", "screen size in pixels (default 540x960)"},
        {"--script", "FILE",
         "drive the game by a script, one command per line (wait, press, waitfor, touch, back, key, clock, "
         "screenshot, dump); the game quits after it"},
        {"--demo", "", "start the developer scene: the field with bouncing balls"},
        {"--showcase", "[=PAGE]",
         "show every brick kind, colour, event mark and buff tile on a still field (page 1: bricks, page 2: "
         "buff tiles)"},
        {"--level", "N", "play level N directly, without the lobby (a developer's entry)"},
        {"--balls", "N", "with --level: every volley shoots N balls (measuring long volleys)"},
        {"--classic-turn", "T",
         "classic rounds start at turn T with the rows of their last turns (a developer's look at a late "
         "round)"},
        {"--import-level", "FILE",
         "store the level of FILE (a share code or a map file) in the data folder's levels/ and quit; exit 2 "
         "naming what is wrong"},
        {"--replay", "FILE",
         "play a recorded round again (the data folder's replays/ keeps the recent ones)"},
        {"--verify", "",
         "with --replay: play it headless and check every turn (exit 0: all match, 1: a turn differs, 2: "
         "another game version or a changed map)"},
        {"--no-ads-fill", "", "no advert ever loads (play the \"no advert ready\" paths)"},
        {"--no-signin", "", "every game-service sign-in fails"},
        {"--cloud-dir", "DIR", "keep the cloud saved game in DIR (a synced folder shares progress)"},
        {"--help", "", "show this text"},
    };
    return help;
}

std::string Usage() {
    // Descriptions start at column 21 and lines end by column 100, which leaves 79 characters of
    // text on a normal line.
    constexpr size_t kTextColumn = 21, kWidth = 100;
    std::string out = "Usage: riffbreak [options]\n";
    for (const OptionHelp& option : Options::Help()) {
        std::string line = "  " + std::string(option.name);
        // An optional inline value is joined to the name, giving "--showcase[=PAGE]"; other values
        // follow after a space.
        if (!option.value.empty())
            line += (option.value.front() == '[' ? "" : " ") + std::string(option.value);
        // At least one space is kept after a long name. "  --import-level FILE" is 21 characters,
        // so its first line of text starts at column 22 instead of 21.
        line.resize(std::max(line.size() + 1, kTextColumn), ' ');
        // Word-wrapped under the text column.
        std::string_view text = option.text;
        while (!text.empty()) {
            size_t room = kWidth - line.size();
            // Searching from index room itself lets a word end exactly at the width, as the space
            // after it is not printed.
            size_t cut = text.size() <= room ? text.size() : text.rfind(' ', room);
            // Text without a usable space is cut hard at the width, so each pass removes something
            // and the loop ends.
            if (cut == std::string_view::npos || cut == 0) cut = std::min(room, text.size());
            out += line + std::string(text.substr(0, cut)) + "\n";
            text.remove_prefix(cut);
            while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
            // Continuation lines begin with a blank name column, which resets the room to 79.
            line.assign(kTextColumn, ' ');
        }
    }
    return out;
}

// Expects the arguments without the program name, since each one is matched as an option. When an
// option is repeated, the later value replaces the earlier one.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size() && r.error.empty(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only names starting with two dashes are split, and at the first equals sign, so
        // "--data-dir=a=b" keeps "a=b" as its value.
        if (size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // Prefers the inline value; otherwise it takes the next argument and advances i past it.
        // That argument is taken whatever it looks like: "--seed --headless" tries to read
        // "--headless" as the seed and reports it.
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 < args.size()) return args[++i];
            r.error = name + " needs a value";
            return std::nullopt;
        };
        // A switch given an inline value, such as "--headless=1", is an error rather than a silent
        // yes.
        auto flag = [&](bool& target) {
            if (inlineValue)
                r.error = name + " takes no value";
            else
                target = true;
        };
        if (name == "--headless") {
            flag(o.headless);
        } else if (name == "--demo") {
            flag(o.demo);
        } else if (name == "--showcase") {
            // The page is read only from the inline form, because a plain --showcase must not
            // swallow the next argument. So "--showcase" shows page 1, and "--showcase 2" stops at
            // "2" as an unknown option.
            o.showcase = 1;
            if (inlineValue && (!ParseNumber(*inlineValue, o.showcase) || o.showcase < 1 ||
                                o.showcase > ShowcaseScene::kPageCount))
                r.error = "--showcase takes a page from 1 to " + std::to_string(ShowcaseScene::kPageCount) +
                          ", not '" + *inlineValue + "'";
        } else if (name == "--help" || name == "-h") {
            flag(o.help);
        } else if (name == "--data-dir") {
            if (auto v = value()) {
                // "--data-dir=" yields a value that is present but empty, so value() does not
                // report it. The file options below make the same check.
                if (v->empty())
                    r.error = "--data-dir needs a folder";
                else
                    o.dataDir = *v;
            }
        } else if (name == "--seed") {
            uint64_t seed = 0;
            if (auto v = value()) {
                if (ParseNumber(*v, seed))
                    o.seed = seed;
                else
                    r.error = "--seed needs a whole number, not '" + *v + "'";
            }
        } else if (name == "--frames") {
            int64_t frames = 0;
            if (auto v = value()) {
                // Zero is refused; running without a limit is expressed by leaving the option out.
                if (ParseNumber(*v, frames) && frames > 0)
                    o.frames = frames;
                else
                    r.error = "--frames needs a positive whole number, not '" + *v + "'";
            }
        } else if (name == "--screenshot") {
            if (auto v = value()) {
                if (v->empty())
                    r.error = "--screenshot needs a file name";
                else
                    o.screenshot = *v;
            }
        } else if (name == "--import-level") {
            if (auto v = value()) {
                if (v->empty())
                    r.error = "--import-level needs a file name";
                else
                    o.importLevel = *v;
            }
        } else if (name == "--script") {
            if (auto v = value()) {
                if (v->empty())
                    r.error = "--script needs a file name";
                else
                    o.script = *v;
            }
        } else if (name == "--level") {
            int32_t level = 0;
            if (auto v = value()) {
                if (ParseNumber(*v, level) && level > 0 && level <= ConstData::levelCount)
                    o.level = level;
                else
                    r.error = "--level needs a level number from 1 to " +
                              std::to_string(ConstData::levelCount) + ", not '" + *v + "'";
            }
        } else if (name == "--classic-turn") {
            int32_t turn = 0;
            if (auto v = value()) {
                if (ParseNumber(*v, turn) && turn > 0)
                    o.classicTurn = turn;
                else
                    r.error = "--classic-turn needs a turn number from 1, not '" + *v + "'";
            }
        } else if (name == "--balls") {
            int32_t balls = 0;
            if (auto v = value()) {
                if (ParseNumber(*v, balls) && balls > 0 && balls <= 10000)
                    o.balls = balls;
                else
                    r.error = "--balls needs a number of balls from 1 to 10000, not '" + *v + "'";
            }
        } else if (name == "--replay") {
            if (auto v = value()) {
                if (v->empty())
                    r.error = "--replay needs a file name";
                else
                    o.replay = *v;
            }
        } else if (name == "--verify") {
            flag(o.verify);
        } else if (name == "--size") {
            if (auto v = value()) {
                if (!ParseSize(*v, o.width, o.height))
                    r.error = "--size needs WIDTHxHEIGHT (64 to 8192), not '" + *v + "'";
            }
        } else {
            // Quotes the argument as typed, inline value included; i still points at it because
            // value() was not called.
            r.error = "unknown option '" + args[i] + "'";
        }
    }
    // Checked after the loop so that --verify and --replay may come in either order.
    if (r.error.empty() && o.verify) {
        if (!o.replay)
            r.error = "--verify needs --replay FILE";
        else
            o.headless = true;  // a check has nothing to show
    }
    return r;
}

}  // namespace app
