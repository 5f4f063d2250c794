#pragma once
// A driver script: one command per line, '#' starts a comment.
//
//   wait N | wait Ns                     N frames, or N seconds of the frame clock's real time
//   press PATH | press? PATH             tap a button or toggle at its centre ('?': skip it when it
//                                        is absent, hidden, not interactable or covered)
//   press-through PATH                   click a button or toggle even under a popup's backdrop
//   waitfor KEY VALUE[,VALUE...] N       frames until the dump field KEY holds one of the values
//   touch down|drag|up X Y               pointer events at a world point
//   back                                 the back key
//   clock YYYY-MM-DDTHH:MM:SS | clock +N the local clock set, or moved N seconds forward
//   screenshot FILE                      the current frame as a PNG
//   resize WxH                           the window resized to W x H pixels (a live resize)
//   dump                                 one line of JSON with the game's state
//
// Parsing checks every line before anything runs, so a typo on the last line does not cost a
// whole run.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Input.h"
#include "save/DateTime.h"

namespace app::script {

struct WaitFrames {
    int64_t frames = 0;
};
struct WaitSeconds {
    double seconds = 0;
};
struct Press {
    std::string path;
    bool optional = false;  // press?: nothing happens when the button cannot be pressed
    bool through = false;   // press-through: clicked whatever covers it
};
struct WaitFor {
    std::string key;                  // dotted path into the dump ("ingame.m_state")
    std::vector<std::string> values;  // any of them ends the wait
    int64_t maxFrames = 0;
};
struct Touch {
    enum class Phase { Down, Drag, Up };
    Phase phase = Phase::Down;
    float x = 0, y = 0;  // world units
};
struct Back {};
// `key NAME`: a key pressed and let go in one frame; `key NAME until KEY VALUE[,VALUE...] N`:
// pressed once a frame, at most N times, until the dump field holds a value.
struct Key {
    std::string name;
    bool shift = false;   // Shift+NAME: with Shift held
    bool isBack = false;  // Escape: the back key
    platform::Input::Key key = platform::Input::Key::Enter;
    std::optional<WaitFor> until;
};
struct ClockSet {
    DateTime moment;  // local time
};
struct ClockAdvance {
    double seconds = 0;
};
struct Screenshot {
    std::filesystem::path file;
};
struct Dump {};
struct Resize {
    int width = 0, height = 0;
};

using Action = std::variant<WaitFrames, WaitSeconds, Press, WaitFor, Touch, Back, Key, ClockSet, ClockAdvance,
                            Screenshot, Dump, Resize>;

struct Command {
    int line = 0;      // 1-based line number in the script
    std::string text;  // the line as written, without its comment
    Action action;
};

struct ParseResult {
    std::vector<Command> commands;
    std::string error;  // "line 3: ...", empty when every line was understood
};

// A script's words or line as an error message quotes them: at most kMaxQuoted bytes, cut
// between characters, with "..." where it was cut (a script line can be any length).
inline constexpr size_t kMaxQuoted = 200;
std::string Quoted(std::string_view text);

ParseResult Parse(const std::string& source);
// Reads and parses a script file; a file that cannot be read (or a folder) is an error naming it.
ParseResult Load(const std::filesystem::path& file);

}  // namespace app::script
