/*
 * Sends log lines to stderr and, while a capture is alive, also stores them in the innermost one.
 * Captures form a stack linked through g_capture: construction pushes and destruction pops, so
 * they must end in the reverse order of their creation. Pattern expansion stands apart and uses
 * none of that shared state.
 */
#include "platform/Log.h"

#include <cstdio>

namespace platform::Log {
namespace {
Capture* g_capture = nullptr;
bool g_verbose = true;
}  // namespace

void SetVerbose(bool verbose) {
    g_verbose = verbose;
}

void Write(Level level, std::string_view message) {
    const char* prefix = level == Level::Error ? "[error] " : level == Level::Warning ? "[warn] " : "";
    // Quiet only matters for Info; warnings and errors are printed regardless. A capture stores
    // its line at any level, without the prefix.
    bool quiet = (g_capture && g_capture->m_quiet) || !g_verbose;
    if (g_capture) g_capture->m_lines.emplace_back(message);
    if (level != Level::Info || !quiet) {
        // A string_view need not end in a zero byte, so the length is passed as the precision.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    }
}

// Works in one pass, so braces inside an inserted argument are not expanded again. With two
// arguments "{1}" is replaced, while "{2}", "{}" and "{x}" stay as written.
std::string Format(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i);
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view inner = pattern.substr(i + 1, close - i - 1);
                bool digits = !inner.empty();
                size_t index = 0;
                for (char c : inner) {
                    if (c < '0' || c > '9') {
                        digits = false;
                        break;
                    }
                    index = index * 10 + static_cast<size_t>(c - '0');
                }
                if (digits && index < args.size()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

Capture::Capture(bool quiet) : m_quiet(quiet), m_previous(g_capture) {
    g_capture = this;
}
Capture::~Capture() {
    g_capture = m_previous;
}
bool Capture::Contains(std::string_view fragment) const {
    for (const auto& line : m_lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace platform::Log
