#include "platform/fs/SharedFolder.h"

#include <fcntl.h>
#include <unistd.h>

namespace merovin {

SharedFolder::SharedFolder(int folderFd) : m_fd(::fcntl(folderFd, F_DUPFD_CLOEXEC, 0)) {}

SharedFolder::~SharedFolder() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

} // namespace merovin
