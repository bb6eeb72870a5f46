/*
 * Reads whole files and replaces files so that a crash never leaves a mix of old and new. The new
 * bytes go to a uniquely named temporary file beside the target, which gets the target's
 * permissions. That file is written in full, synced and closed, and only then renamed over the
 * target. If any step fails, the temporary file is removed.
 */
#include "platform/settings/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <vector>

namespace merovin {

namespace {

// Loops because write may accept fewer bytes than asked. EINTR retries, and a zero count counts as
// failure so the loop cannot spin.
bool writeAll(int fd, const std::string& contents) {
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Keeps the permission bits of the file being replaced; a new file gets the usual 0666 & ~umask.
void copyMode(int fd, const std::string& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
        return;
    }
    // umask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
}

} // namespace

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return std::move(bytes).str();
}

bool replaceFileAtomically(const std::string& path, const std::string& contents) {
    std::string pattern = path + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkstemp replaces the six X's in the buffer itself, hence the writable, null-terminated copy
    // of the pattern.
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return false;
    copyMode(fd, path);
    const bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    // The rename comes only after the data is synced and the descriptor closed, so the target path
    // never shows a half-written file.
    if (written && closed && ::rename(name.data(), path.c_str()) == 0)
        return true;
    ::unlink(name.data());
    return false;
}

} // namespace merovin
