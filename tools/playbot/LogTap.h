#pragma once
// Collects the warnings and errors the game logs while one level plays. The platform log writes
// them to the standard error stream with a "[warn] " or "[error] " prefix (information lines stay
// silent in the bot's runs), so the tap points that stream at a temporary file for as long as it
// lives and sorts the lines it got when it ends. Anything else written there counts as an error.
#include <cstdio>
#include <string>
#include <vector>

namespace playbot {

class LogTap {
public:
    LogTap();
    ~LogTap();
    LogTap(const LogTap&) = delete;
    LogTap& operator=(const LogTap&) = delete;

    // Puts the stream back and sorts what was written meanwhile. Safe to call twice.
    void Stop();

    const std::vector<std::string>& errors() const { return m_errors; }
    const std::vector<std::string>& warnings() const { return m_warnings; }
    // Every line, in order, as written (for echoing after Stop).
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::FILE* m_file = nullptr;
    int m_savedFd = -1;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_warnings;
    std::vector<std::string> m_lines;
};

}  // namespace playbot
