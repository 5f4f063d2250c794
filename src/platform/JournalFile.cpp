/*
 * Writes text lines straight through POSIX calls and reads them back after a restart. Create must
 * succeed before Append can write; Append sends the line and its newline, then asks for a sync.
 * The newline is the mark of a complete line: ReadJournalLines drops whatever follows the last
 * one.
 */
#include "platform/JournalFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/DataFolder.h"
#include "platform/Log.h"

namespace platform {

JournalFile::~JournalFile() {
    Close();
}

bool JournalFile::Create(const std::filesystem::path& file) {
    Close();
    m_path = file;
    m_failed = false;
    std::error_code ec;
    // The error code is not looked at: if the folder could not be made, the open below fails and
    // logs it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    m_fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (m_fd < 0) {
        Log::Error("Cannot open " + file.string() + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

bool JournalFile::Append(std::string_view line) {
    if (m_fd < 0) return false;
    std::string whole(line);
    whole.push_back('\n');
    const char* at = whole.data();
    size_t left = whole.size();
    while (left > 0) {
        ssize_t n = ::write(m_fd, at, left);
        // A signal interrupted the call before any byte was written, so the same range is tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (!m_failed) Log::Error("Cannot write " + m_path.string() + ": " + std::strerror(errno));
            m_failed = true;
            return false;
        }
        // A write may take fewer bytes than asked: if 4 of 10 went out, the next round sends the
        // remaining 6.
        at += n;
        left -= static_cast<size_t>(n);
    }
    if (::fdatasync(m_fd) != 0 && !m_failed) {
        Log::Error("Cannot sync " + m_path.string() + ": " + std::strerror(errno));
        m_failed = true;
        return false;
    }
    return true;
}

void JournalFile::Close() {
    if (m_fd >= 0) ::close(m_fd);
    // Makes a second Close harmless and Append return false.
    m_fd = -1;
}

JournalLines ReadJournalLines(const std::filesystem::path& file) {
    JournalLines result;
    std::optional<std::string> bytes = DataFolder::ReadFile(file);
    if (!bytes) return result;
    result.readable = true;
    size_t start = 0;
    while (start < bytes->size()) {
        size_t end = bytes->find('\n', start);
        if (end == std::string::npos) {
            result.halfWrittenTail = true;
            break;
        }
        // Empty lines are skipped: "a\n\nb\nc" gives the lines a and b, with halfWrittenTail set
        // for c.
        if (end > start) result.lines.push_back(bytes->substr(start, end - start));
        start = end + 1;
    }
    return result;
}

}  // namespace platform
