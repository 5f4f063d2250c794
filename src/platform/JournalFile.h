#pragma once
// An append-only file of text lines that survives a kill at any moment: every line is written
// whole with its newline and synced to disk before Append returns, so after a crash the file
// holds every line appended before it and at most one half-written last line.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class JournalFile {
public:
    JournalFile() = default;
    ~JournalFile();
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    // Starts the file afresh (its old content goes); creates missing parent folders. False (and
    // logged) when it cannot be opened.
    bool Create(const std::filesystem::path& file);
    // One line (no newline in it), written and synced; false (logged once) when the disk refused.
    bool Append(std::string_view line);
    void Close();
    bool isOpen() const { return m_fd >= 0; }
    const std::filesystem::path& path() const { return m_path; }

private:
    int m_fd = -1;
    bool m_failed = false;
    std::filesystem::path m_path;
};

struct JournalLines {
    bool readable = false;           // the file could be read at all
    std::vector<std::string> lines;  // the complete lines, in order
    bool halfWrittenTail = false;    // a last line without its newline was left out
};
JournalLines ReadJournalLines(const std::filesystem::path& file);

}  // namespace platform
