/*
 * Opens the path without blocking and runs fstat on that same descriptor, so the kind and size it
 * judges belong to the file actually read. It then reads the file to its end. The descriptor is
 * closed on every path once open has succeeded.
 */
#include "platform/fs/ReadRegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace merovin {

namespace {

int checkedKind(int fd, std::size_t maxBytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return errno;
    }
    if (S_ISDIR(info.st_mode)) {
        return EISDIR;
    }
    if (!S_ISREG(info.st_mode)) {
        return NotARegularFile;
    }
    // A size of exactly maxBytes passes; one byte more gives EFBIG before any byte is read.
    return static_cast<std::size_t>(info.st_size) > maxBytes ? EFBIG : 0;
}

// Reads to the end, one byte past maxBytes at most: the file may grow while it is read.
int readUpTo(int fd, std::size_t maxBytes, std::string& bytes) {
    bytes.clear();
    char buffer[1 << 14];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // An interrupted read is simply retried; it is not a failure.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return errno;
        }
        if (got == 0) {
            return 0;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
        // Checked after each chunk of up to 16 KiB is appended, so a file that grew after fstat is
        // still refused.
        if (bytes.size() > maxBytes) {
            return EFBIG;
        }
    }
}

} // namespace

int readRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes) {
    // O_NONBLOCK makes opening a FIFO that has no writer return at once instead of waiting.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    int error = checkedKind(fd, maxBytes);
    if (error == 0) {
        error = readUpTo(fd, maxBytes, bytes);
    }
    ::close(fd);
    return error;
}

} // namespace merovin
