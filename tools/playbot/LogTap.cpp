/*
 * Swaps the descriptor behind stderr for a temporary file, then restores it and sorts the captured
 * text by prefix. Working on the descriptor catches output however it is written.
 */
#include "LogTap.h"

#include <unistd.h>

#include <string_view>

namespace playbot {
namespace {

constexpr std::string_view kErrorPrefix = "[error] ";
constexpr std::string_view kWarningPrefix = "[warn] ";

}  // namespace

LogTap::LogTap() {
    // Text buffered earlier must go to the old stream, not into the capture.
    std::fflush(stderr);
    m_file = std::tmpfile();
    if (!m_file) return;
    m_savedFd = dup(STDERR_FILENO);
    // On failure m_file ends up null, which makes Stop do nothing and leaves the lists empty.
    if (m_savedFd < 0 || dup2(fileno(m_file), STDERR_FILENO) < 0) {
        if (m_savedFd >= 0) close(m_savedFd);
        m_savedFd = -1;
        std::fclose(m_file);
        m_file = nullptr;
    }
}

LogTap::~LogTap() {
    Stop();
}

void LogTap::Stop() {
    if (!m_file) return;
    std::fflush(stderr);
    dup2(m_savedFd, STDERR_FILENO);
    close(m_savedFd);
    m_savedFd = -1;
    std::rewind(m_file);
    std::string line;
    // The end of the file passes through the sorting code too, so a last line without a break is
    // kept.
    for (int c = std::fgetc(m_file);; c = std::fgetc(m_file)) {
        if (c != EOF && c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        if (!line.empty()) {
            m_lines.push_back(line);
            std::string_view text = line;
            if (text.starts_with(kWarningPrefix))
                m_warnings.emplace_back(text.substr(kWarningPrefix.size()));
            else if (text.starts_with(kErrorPrefix))
                m_errors.emplace_back(text.substr(kErrorPrefix.size()));
            else
                m_errors.push_back(line);
        }
        line.clear();
        if (c == EOF) break;
    }
    std::fclose(m_file);
    m_file = nullptr;
}

}  // namespace playbot
