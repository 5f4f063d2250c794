#pragma once
// Runs a driver script (Script.h) alongside the frame loop: before every frame the loop asks the
// runner to go on; the runner carries out the commands that take no time (press, touch, back, key,
// clock, screenshot, dump) and answers RunFrame while a wait is in progress.
//
// `wait Ns` counts the frame clock's real time (in a headless run the fixed 1/60 s frames).
// A failing command (a missing button, a waitfor that ran out of frames, a screenshot that could
// not be written) stops the script with an error naming its line.
#include <cstdio>
#include <string>
#include <vector>

#include "Script.h"

namespace platform {
class Backend;
}

namespace app {

class ScriptRunner {
public:
    enum class Step { RunFrame, Finished, Failed };

    // Dump lines go to `out`.
    ScriptRunner(std::vector<script::Command> commands, platform::Backend& backend, std::FILE* out = stdout);

    Step Advance();
    // "line 7 (press UILobbyBottom/m_btnPlay): no node at UILobbyBottom/m_btnPlay"
    const std::string& error() const { return m_error; }
    // The line of the command in progress or next (0 once finished).
    int currentLine() const;

private:
    // Starts the command at m_index; true when it is done at once.
    bool Start(const script::Command& command);
    // A wait in progress: true when it has ended (or failed).
    bool Continue(const script::Command& command);
    void Fail(const script::Command& command, const std::string& message);
    static void PressKey(const script::Key& key);

    std::vector<script::Command> m_commands;
    platform::Backend& m_backend;
    std::FILE* m_out;
    size_t m_index = 0;
    bool m_waiting = false;
    int64_t m_framesLeft = 0;
    double m_until = 0;
    std::string m_error;
};

}  // namespace app
