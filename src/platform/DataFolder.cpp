/*
 * Keeps one process-wide data folder path and reads and writes whole files. A write goes through
 * create, write, flush, close and rename on a temporary file; when a system call fails there, Fail
 * logs it and hands back an error code that IsDiskFull can classify. Temporary files that survive
 * a killed process are swept up separately.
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
// An empty path means that no folder is chosen yet, so overriding with an empty path brings the
// default back.
fs::path& Current() {
    static fs::path path;
    return path;
}
fs::path DefaultPath() {
    // A variable set to nothing counts as unset: with XDG_DATA_HOME empty and HOME=/home/u the
    // result is /home/u/.local/share/riffbreak.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "riffbreak";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "riffbreak";
    return fs::current_path() / "riffbreak-data";
}
}  // namespace

const fs::path& Path() {
    if (Current().empty()) Current() = DefaultPath();
    return Current();
}

void SetOverride(const fs::path& folder) {
    Current() = folder;
}

namespace {
// Takes the error number as an argument because the callers' close and unlink may overwrite errno
// before this runs.
bool Fail(const fs::path& file, const char* what, int errnum, std::error_code* error) {
    Log::Error(std::string(what) + " " + file.string() + ": " + std::strerror(errnum));
    if (error) *error = std::error_code(errnum, std::generic_category());
    return false;
}
}  // namespace

bool WriteFileAtomic(const fs::path& file, std::string_view bytes, std::error_code* error) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    // The rename below would fail on a folder anyway; saying so names the real problem.
    if (fs::is_directory(file, ec)) {
        Log::Error("Cannot write " + file.string() + ": it is a folder, not a file");
        if (error) *error = std::make_error_code(std::errc::is_a_directory);
        return false;
    }
    // The temporary file sits in the target's own folder because rename cannot cross file systems.
    fs::path tmp = file;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(file, "Cannot write", errno, error);
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int errnum = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            return Fail(file, "Cannot write", errnum, error);
        }
        // write may accept fewer bytes than asked: if it takes 4 of 10, the loop goes round again
        // for the other 6.
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The data must be on disk before the rename makes it visible under the real name.
    if (::fsync(fd) != 0) {
        const int errnum = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return Fail(file, "Cannot flush", errnum, error);
    }
    // Some file systems report a failed write only at close, so its result counts too.
    if (::close(fd) != 0) {
        const int errnum = errno;
        ::unlink(tmp.c_str());
        return Fail(file, "Cannot flush", errnum, error);
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        const int errnum = errno;
        ::unlink(tmp.c_str());
        return Fail(file, "Cannot replace", errnum, error);
    }
    return true;
}

bool IsDiskFull(const std::error_code& error) {
    // EDQUOT is compared by number because std::errc has no constant for it.
    return error == std::errc::no_space_on_device || error == std::errc::file_too_large ||
           error.value() == EDQUOT;
}

int RemoveLeftoverTemporaryFiles(const fs::path& folder) {
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        if (path.extension() != ".tmp" || !it->is_regular_file(ec)) continue;
        if (fs::remove(path, ec)) {
            ++removed;
            Log::Info("Removed " + path.string() + ", left by a write that did not finish");
        }
    }
    return removed;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    // An empty file sets the fail bit on ss, not on in, so it yields an empty string and not
    // nullopt.
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(ss).str();
}

}  // namespace platform::DataFolder
