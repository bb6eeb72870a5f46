#include "platform/fs/FileAttributes.h"

#include <sys/stat.h>

namespace merovin {

namespace {

bool nameStartsWithDot(const std::string& path) {
    auto end = path.find_last_not_of('/');
    if (end == std::string::npos) {
        return false;
    }
    const auto slash = path.find_last_of('/', end);
    return path[slash == std::string::npos ? 0 : slash + 1] == '.';
}

} // namespace

FileAttributes readFileAttributes(const std::string& path) {
    FileAttributes attributes;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return attributes;
    }
    attributes.alias = S_ISLNK(info.st_mode);
    if (attributes.alias && ::stat(path.c_str(), &info) != 0) {
        // A dangling link: only the link itself can be described.
        ::lstat(path.c_str(), &info);
    }
    attributes.folder = S_ISDIR(info.st_mode);
    attributes.readOnly = (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    attributes.hidden = nameStartsWithDot(path);
    attributes.system = !S_ISREG(info.st_mode) && !attributes.folder;
    return attributes;
}

} // namespace merovin
