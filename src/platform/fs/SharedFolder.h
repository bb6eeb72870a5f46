#pragma once

#include <atomic>

namespace merovin {

// A folder kept open for as long as any of its files still waits to be opened by name in it
// (openat, fstatat), on whichever thread lets go of it last.
class SharedFolder {
public:
    // Keeps its own descriptor of the open folder folderFd; fd() is -1 when none could be had.
    explicit SharedFolder(int folderFd);
    ~SharedFolder();
    SharedFolder(const SharedFolder&) = delete;
    SharedFolder& operator=(const SharedFolder&) = delete;

    int fd() const { return m_fd; }
    // How many are alive in the whole process: each holds a descriptor, and descriptors are limited.
    static int alive() { return s_alive.load(std::memory_order_relaxed); }

private:
    int m_fd;
    static std::atomic<int> s_alive;
};

} // namespace merovin
