/*
 * Chooses the data folder and reads and writes whole files. The folder is worked out on first use
 * and then kept until SetOverride replaces it. A write fills a temporary file and renames it as
 * its last step, so each earlier failure leaves the target alone.
 */
#include "platform/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/Log.h"

namespace platform::DataFolder {
namespace fs = std::filesystem;
namespace {
fs::path& Current() {
    static fs::path path;
    return path;
}
fs::path DefaultPath() {
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "riffbreak";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "riffbreak";
    return fs::current_path() / "riffbreak-data";
}
}  // namespace

const fs::path& Path() {
    // An empty path means not chosen yet, so overriding with an empty path brings the default
    // back.
    if (Current().empty()) Current() = DefaultPath();
    return Current();
}

void SetOverride(const fs::path& folder) { Current() = folder; }

bool WriteFileAtomic(const fs::path& file, std::string_view bytes) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    fs::path tmp = file;
    // Appending to the full path keeps the temporary file in the target's folder, because rename
    // cannot cross filesystems: "a.json" is written as "a.json.tmp".
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Cannot write " + file.string() + ": " + std::strerror(errno));
        return false;
    }
    const char* p = bytes.data();
    size_t left = bytes.size();
    // write may take fewer bytes than asked. If 60 of 100 are taken, p moves on by 60 and the next
    // round writes the remaining 40.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal interrupted the call before it wrote anything, so the same bytes are tried
            // again.
            if (errno == EINTR) continue;
            Log::Error("Cannot write " + file.string() + ": " + std::strerror(errno));
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The data must be on disk before the rename makes it visible under the real name.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        Log::Error("Cannot flush " + file.string() + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        Log::Error("Cannot replace " + file.string() + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file does not set this flag, so it gives an empty string rather than nullopt.
    if (in.bad()) return std::nullopt;
    return std::move(ss).str();
}

}  // namespace platform::DataFolder
