#pragma once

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

private:
    int m_fd;
};

} // namespace merovin
