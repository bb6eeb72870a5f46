/*
 * Implements FileSystem over POSIX calls. Each method wraps one call or a short sequence of calls
 * and reports 0 or errno rather than -1, and the open methods also leave the descriptor, or -1, in
 * fd. facts uses lstat, so a link is reported as a Link and not followed. sameVersion compares two
 * snapshots to tell whether a name still stands for the same version of a file.
 */
#include "fileops/FileSystem.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace merovin {

namespace {

int errnoOf(int result) {
    // errno is read only on failure and must be taken straight after the call, before anything
    // else can change it.
    return result == 0 ? 0 : errno;
}

FileKind kindOf(mode_t mode) {
    if (S_ISREG(mode)) {
        return FileKind::Regular;
    }
    if (S_ISDIR(mode)) {
        return FileKind::Folder;
    }
    // Link can only come from facts, because fstat and stat follow links.
    return S_ISLNK(mode) ? FileKind::Link : FileKind::Other;
}

FileFacts factsFrom(const struct stat& info) {
    // modifiedNs is seconds × 10⁹ plus nanoseconds: 12 s and 500 ns give 12000000500.
    return {kindOf(info.st_mode),
            static_cast<std::uint64_t>(info.st_dev),
            static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
            (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0};
}

} // namespace

bool sameVersion(const FileFacts& a, const FileFacts& b) {
    // A rename over the name changes device or inode; a write in place shows only if it changes
    // size or modification time. Permissions are not compared.
    return a.kind == b.kind && a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modifiedNs == b.modifiedNs;
}

int PosixFileSystem::renameNoReplace(const std::string& from, const std::string& to) {
    // RENAME_NOREPLACE fails with EEXIST when to exists; any errno, including a file system's
    // refusal of the flag, goes back to the caller unchanged.
    return errnoOf(::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE));
}

int PosixFileSystem::renameReplace(const std::string& from, const std::string& to) {
    return errnoOf(::rename(from.c_str(), to.c_str()));
}

int PosixFileSystem::link(const std::string& existing, const std::string& newPath) {
    return errnoOf(::link(existing.c_str(), newPath.c_str()));
}

int PosixFileSystem::symlink(const std::string& target, const std::string& linkPath) {
    return errnoOf(::symlink(target.c_str(), linkPath.c_str()));
}

int PosixFileSystem::readLink(const std::string& path, std::string& target) {
    // readlink neither adds a NUL nor reports truncation, so a result filling the buffer may be
    // cut: a 300-byte target returns 256, the buffer grows to 512, and the second read returns 300
    // and is kept.
    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (length < 0) {
            return errno;
        }
        if (static_cast<std::size_t>(length) < buffer.size()) {
            target.assign(buffer.data(), static_cast<std::size_t>(length));
            return 0;
        }
        buffer.resize(buffer.size() * 2);
    }
}

int PosixFileSystem::remove(const std::string& path) {
    return errnoOf(::unlink(path.c_str()));
}

int PosixFileSystem::facts(const std::string& path, FileFacts& facts) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return errno;
    }
    facts = factsFrom(info);
    return 0;
}

int PosixFileSystem::factsOf(int fd, FileFacts& facts) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return errno;
    }
    facts = factsFrom(info);
    return 0;
}

int PosixFileSystem::mayWrite(const std::string& path) {
    // access tests the real user, not the effective one.
    return errnoOf(::access(path.c_str(), W_OK));
}

int PosixFileSystem::listFolder(const std::string& folder, std::vector<std::string>& names) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return errno;
    }
    // The names are cleared only once the folder opens, so a failure leaves the caller's vector as
    // it was.
    names.clear();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
    ::closedir(dir);
    return 0;
}

int PosixFileSystem::openForReading(const std::string& path, int& fd) {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return fd < 0 ? errno : 0;
}

int PosixFileSystem::createExclusive(const std::string& path, int& fd) {
    // O_EXCL makes the create fail with EEXIST when the name exists, even as a dangling link; the
    // 0666 mode is narrowed by the umask.
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return fd < 0 ? errno : 0;
}

int PosixFileSystem::openExisting(const std::string& path, int& fd) {
    // Without O_TRUNC the old bytes stay until the caller truncates; O_NOFOLLOW refuses a link,
    // and O_NONBLOCK keeps a FIFO from blocking the open.
    fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    return fd < 0 ? errno : 0;
}

int PosixFileSystem::read(int fd, char* buffer, std::size_t size, std::size_t& got) {
    for (;;) {
        const ssize_t result = ::read(fd, buffer, size);
        // A short read is returned as it is; got 0 with result 0 means end of file.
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
    // Partial writes are resumed: 10000 bytes may go as 4096 and then 5904.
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

int PosixFileSystem::truncate(int fd, std::int64_t size) {
    return errnoOf(::ftruncate(fd, static_cast<off_t>(size)));
}

int PosixFileSystem::copyMetadata(int from, int to) {
    struct stat info {};
    if (::fstat(from, &info) != 0) {
        return errno;
    }
    // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
    if (::fchmod(to, info.st_mode & 07777) != 0) {
        return errno;
    }
    // A write after this would set the modification time anew, so it belongs after the last write.
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    return errnoOf(::futimens(to, times));
}

int PosixFileSystem::copyModeOf(const std::string& path, int to) {
    struct stat info {};
    // stat follows links, so this is the mode of the file a link names.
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

// EPERM means it runs under another user.
bool PosixFileSystem::processRunning(int pid) {
    // Signal 0 only checks for the process. A pid of 0 or below is refused, because kill would
    // then address a process group.
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

std::int64_t PosixFileSystem::now() {
    // Whole seconds, while modifiedNs is in nanoseconds.
    return static_cast<std::int64_t>(std::time(nullptr));
}

} // namespace merovin
