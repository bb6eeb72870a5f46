#include "fileops/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace merovin {

namespace {

int errnoOf(int result) {
    return result == 0 ? 0 : errno;
}

} // namespace

int PosixFileSystem::renameNoReplace(const std::string& from, const std::string& to) {
    return errnoOf(::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE));
}

int PosixFileSystem::renameReplace(const std::string& from, const std::string& to) {
    return errnoOf(::rename(from.c_str(), to.c_str()));
}

int PosixFileSystem::link(const std::string& existing, const std::string& newPath) {
    return errnoOf(::link(existing.c_str(), newPath.c_str()));
}

int PosixFileSystem::remove(const std::string& path) {
    return errnoOf(::unlink(path.c_str()));
}

int PosixFileSystem::openForReading(const std::string& path, int& fd) {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return fd < 0 ? errno : 0;
}

int PosixFileSystem::createExclusive(const std::string& path, int& fd) {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return fd < 0 ? errno : 0;
}

int PosixFileSystem::read(int fd, char* buffer, std::size_t size, std::size_t& got) {
    for (;;) {
        const ssize_t result = ::read(fd, buffer, size);
        if (result >= 0) {
            got = static_cast<std::size_t>(result);
            return 0;
        }
        if (errno != EINTR) {
            got = 0;
            return errno;
        }
    }
}

int PosixFileSystem::writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int PosixFileSystem::copyMetadata(int from, int to) {
    struct stat info {};
    if (::fstat(from, &info) != 0) {
        return errno;
    }
    if (::fchmod(to, info.st_mode & 07777) != 0) {
        return errno;
    }
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    return errnoOf(::futimens(to, times));
}

int PosixFileSystem::copyModeOf(const std::string& path, int to) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return errno;
    }
    return errnoOf(::fchmod(to, info.st_mode & 07777));
}

int PosixFileSystem::sync(int fd) {
    return errnoOf(::fsync(fd));
}

int PosixFileSystem::close(int fd) {
    return errnoOf(::close(fd));
}

} // namespace merovin
