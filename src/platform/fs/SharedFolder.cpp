/*
 * Duplicates the folder's descriptor with close-on-exec and counts live objects process-wide. A
 * failed duplicate leaves -1, which the destructor skips.
 */
#include "platform/fs/SharedFolder.h"

#include <fcntl.h>
#include <unistd.h>

namespace merovin {

std::atomic<int> SharedFolder::s_alive = 0;

SharedFolder::SharedFolder(int folderFd) : m_fd(::fcntl(folderFd, F_DUPFD_CLOEXEC, 0)) {
    s_alive.fetch_add(1, std::memory_order_relaxed);
}

SharedFolder::~SharedFolder() {
    s_alive.fetch_sub(1, std::memory_order_relaxed);
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

} // namespace merovin
