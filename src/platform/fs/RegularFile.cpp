#include "platform/fs/RegularFile.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace merovin {

namespace {

std::int64_t nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// Reading a song is no use of it: O_NOATIME spares the disk an access-time write for every file
// scanned. Only a file's owner may ask for it; after the first refusal (a collection of another
// user's files) files are opened without it, so no later open is tried twice.
std::atomic<bool> noAccessTimeRefused = false;

int openReading(int folderFd, const char* name, int flags) {
    if (!noAccessTimeRefused.load(std::memory_order_relaxed)) {
        const int fd = ::openat(folderFd, name, flags | O_NOATIME);
        if (fd >= 0 || errno != EPERM) {
            return fd;
        }
        noAccessTimeRefused.store(true, std::memory_order_relaxed);
    }
    return ::openat(folderFd, name, flags);
}

} // namespace

RegularFile::~RegularFile() {
    close();
}

void RegularFile::close() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

int RegularFile::open(const std::string& path, Links links) {
    return openAt(AT_FDCWD, path.c_str(), links);
}

int RegularFile::openAt(int folderFd, const char* name, Links links) {
    close();
    const int noFollow = links == Links::Refuse ? O_NOFOLLOW : 0;
    m_fd = openReading(folderFd, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | noFollow);
    if (m_fd < 0) {
        return errno;
    }
    struct stat info {};
    if (::fstat(m_fd, &info) != 0) {
        return errno;
    }
    if (!S_ISREG(info.st_mode)) {
        return EINVAL;
    }
    m_size = info.st_size;
    m_readOnly = (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    m_stamp = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino), info.st_size,
               nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)};
    return 0;
}

void RegularFile::readAhead() const {
    if (m_fd >= 0) {
        ::posix_fadvise(m_fd, 0, 0, POSIX_FADV_WILLNEED); // only a hint: a refusal changes nothing
    }
}

int RegularFile::readAll(std::vector<unsigned char>& buffer, std::size_t& length) const {
    const auto wanted = static_cast<std::size_t>(m_size);
    if (buffer.size() < wanted) {
        buffer.resize(wanted);
    }
    length = 0;
    return readRest(buffer, length, wanted);
}

int RegularFile::readAll(std::vector<unsigned char>& buffer, std::size_t& length, bool& waited) const {
    const auto wanted = static_cast<std::size_t>(m_size);
    if (buffer.size() < wanted) {
        buffer.resize(wanted);
    }
    length = 0;
    waited = false;
    if (wanted == 0) {
        return 0;
    }
    iovec part{buffer.data(), wanted};
    const auto got = ::preadv2(m_fd, &part, 1, -1, RWF_NOWAIT);
    // A refusal of any kind is left to the plain read below, which reports a real error.
    length = got > 0 ? static_cast<std::size_t>(got) : 0;
    const std::size_t inMemory = length;
    const int error = readRest(buffer, length, wanted);
    waited = got < 0 || length > inMemory;
    return error;
}

int RegularFile::readRest(std::vector<unsigned char>& buffer, std::size_t& length, std::size_t wanted) const {
    while (length < wanted) {
        const auto got = ::read(m_fd, buffer.data() + length, wanted - length);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return errno;
        }
        if (got == 0) {
            break; // the file shrank since it was opened
        }
        length += static_cast<std::size_t>(got);
    }
    return 0;
}

} // namespace merovin
