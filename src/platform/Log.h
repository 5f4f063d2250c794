#pragma once
// The platform log. Every line goes to stderr; tests can capture lines to assert on them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
inline void Info(std::string_view m) {
    Write(Level::Info, m);
}
inline void Warning(std::string_view m) {
    Write(Level::Warning, m);
}
inline void Error(std::string_view m) {
    Write(Level::Error, m);
}

// Replaces "{0}", "{1}", ... in the pattern by the arguments, as the game's log lines are written
// ("No Resources = {0}").
std::string Format(std::string_view pattern, const std::vector<std::string>& args);

// Lines written while a Capture is alive are also kept in it (innermost capture only).
// Info lines are not echoed to stderr when quiet is set (keeps test output readable).
class Capture {
public:
    explicit Capture(bool quiet = true);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::vector<std::string>& Lines() const { return m_lines; }
    bool Contains(std::string_view fragment) const;
    void Clear() { m_lines.clear(); }

private:
    friend void Write(Level, std::string_view);
    std::vector<std::string> m_lines;
    bool m_quiet;
    Capture* m_previous;
};

// Silences Info lines on stderr (headless runs keep warnings and errors).
void SetVerbose(bool verbose);

}  // namespace platform::Log
