#include "rename/NoReplaceRename.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace merovin {
namespace {

bool refusedByFileSystem(int error) {
    return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP;
}

} // namespace

RenameAttempt renameByRenameat2(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return RenameAttempt::Renamed;
    if (errno == EEXIST)
        return RenameAttempt::Taken;
    return refusedByFileSystem(errno) ? RenameAttempt::Unsupported : RenameAttempt::Failed;
}

RenameAttempt renameByLink(const std::string& from, const std::string& to) {
    if (::link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST)
            return RenameAttempt::Taken;
        return errno == EPERM || refusedByFileSystem(errno) ? RenameAttempt::Unsupported : RenameAttempt::Failed;
    }
    if (::unlink(from.c_str()) != 0) {
        ::unlink(to.c_str());
        return RenameAttempt::Failed;
    }
    return RenameAttempt::Renamed;
}

RenameAttempt renameByPlaceholder(const std::string& from, const std::string& to) {
    int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST ? RenameAttempt::Taken : RenameAttempt::Failed;
    ::close(fd);
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        ::unlink(to.c_str());
        return RenameAttempt::Failed;
    }
    return RenameAttempt::Renamed;
}

RenameAttempt renameNoReplace(const std::string& from, const std::string& to) {
    RenameAttempt attempt = renameByRenameat2(from, to);
    if (attempt == RenameAttempt::Unsupported)
        attempt = renameByLink(from, to);
    if (attempt == RenameAttempt::Unsupported)
        attempt = renameByPlaceholder(from, to);
    return attempt == RenameAttempt::Unsupported ? RenameAttempt::Failed : attempt;
}

} // namespace merovin
