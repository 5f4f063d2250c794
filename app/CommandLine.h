#pragma once
// The riffbreak command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One line of the option list that --help prints and the manual page is made from.
struct OptionHelp {
    std::string_view name;   // "--frames"
    std::string_view value;  // "N", "[=PAGE]" for an optional inline value, "" for a switch
    std::string_view text;
};

struct Options {
    bool headless = false;
    bool demo = false;
    int showcase = 0;  // --showcase[=PAGE]: the art showcase page; 0 = off
    bool help = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<uint64_t> seed;
    std::optional<int64_t> frames;                     // stop after this many frames
    std::optional<std::filesystem::path> screenshot;   // the last frame, saved when the run stops
    std::optional<std::filesystem::path> script;       // driver script (Script.h)
    std::optional<std::filesystem::path> importLevel;  // --import-level: store that level and quit
    std::optional<int32_t> level;                      // --level: play this level directly
    std::optional<int32_t> classicTurn;                // --classic-turn: classic rounds start there
    std::optional<int32_t> balls;                      // --balls: the volley's size there
    std::optional<std::filesystem::path> replay;       // --replay: a round journal to play again
    bool verify = false;                               // --verify: check the replay, headless
    int width = 0, height = 0;                         // --size; 0 = the backend's default

    // Every option the game takes (the local services' switches included), in the order shown.
    static const std::vector<OptionHelp>& Help();
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the line was understood
};

// Options may be written "--frames 600" or "--frames=600".
ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
