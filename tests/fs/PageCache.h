#pragma once

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace merovin::testing {

// Writes the file's bytes to the disk and asks the system to forget them, so that the next read
// must wait for the disk. False when some page stayed in memory (a file system in memory, tmpfs).
inline bool dropFromPageCache(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    bool dropped = ::fsync(fd) == 0 && ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0 && ::fstat(fd, &info) == 0;
    if (dropped && info.st_size > 0) {
        const auto size = static_cast<std::size_t>(info.st_size);
        void* map = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
        const auto pageSize = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        std::vector<unsigned char> resident((size + pageSize - 1) / pageSize);
        dropped = map != MAP_FAILED && ::mincore(map, size, resident.data()) == 0;
        for (const unsigned char page : resident) {
            dropped = dropped && (page & 1) == 0;
        }
        if (map != MAP_FAILED) {
            ::munmap(map, size);
        }
    }
    ::close(fd);
    return dropped;
}

// The same for every regular file under root that this process can open, links not followed;
// false when any of them stayed in memory.
inline bool dropTreeFromPageCache(const std::string& root) {
    bool dropped = true;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && !entry.is_symlink() && ::access(entry.path().c_str(), R_OK) == 0) {
            dropped = dropFromPageCache(entry.path().string()) && dropped;
        }
    }
    return dropped;
}

} // namespace merovin::testing
