/*
 * Wraps stat-family calls into file stamps, an existence test and a file-system test, plus a
 * wall-clock reading on the same nanosecond scale as file times.
 */
#include "platform/fs/StampLookup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include <cerrno>
#include <ctime>

namespace merovin {

namespace {

constexpr std::int64_t NsPerSecond = 1'000'000'000;

// The magic numbers statfs reports for the network file systems (see statfs(2)).
constexpr std::uint32_t NfsMagic = 0x6969;
constexpr std::uint32_t CifsMagic = 0xFF534D42;
constexpr std::uint32_t Smb2Magic = 0xFE534D42;
constexpr std::uint32_t SmbMagic = 0x517B;

// For example, 3 s and 5 ns give 3000000005.
std::int64_t nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * NsPerSecond + time.tv_nsec;
}

} // namespace

std::optional<FileStamp> readFileStamp(const std::string& path) {
    return readFileStampAt(AT_FDCWD, path.c_str());
}

std::optional<FileStamp> readFileStampAt(int folderFd, const char* name) {
    struct stat info {};
    // Flags 0 makes fstatat follow links, and a folder, FIFO or device gives nullopt, just like a
    // failed look-up.
    if (::fstatat(folderFd, name, &info, 0) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return FileStamp{.device = info.st_dev,
                     .inode = info.st_ino,
                     .size = info.st_size,
                     .modifiedNs = nanoseconds(info.st_mtim),
                     .changedNs = nanoseconds(info.st_ctim)};
}

bool pathGone(const std::string& path) {
    struct stat info {};
    // Only ENOENT or ENOTDIR count as gone, so a permission or I/O error reads as still present.
    return ::lstat(path.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool onNetworkFileSystem(const std::string& folder) {
    struct statfs info {};
    // If statfs fails, the answer is false and the folder is treated as local.
    if (::statfs(folder.c_str(), &info) != 0) {
        return false;
    }
    // f_type is narrowed to 32 bits before it is compared with the magic values.
    const auto magic = static_cast<std::uint32_t>(info.f_type);
    return magic == NfsMagic || magic == CifsMagic || magic == Smb2Magic || magic == SmbMagic;
}

std::int64_t wallClockNs() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // The realtime clock is used, not a steady one, so the result is comparable with file times.
    return nanoseconds(now);
}

} // namespace merovin
