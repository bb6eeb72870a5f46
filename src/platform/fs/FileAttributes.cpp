#include "platform/fs/FileAttributes.h"

#include <sys/stat.h>

namespace merovin {

bool isHiddenName(const std::string& path) {
    const auto slash = path.rfind('/');
    const auto nameStart = slash == std::string::npos ? 0 : slash + 1;
    return nameStart < path.size() && path[nameStart] == '.';
}

FileFacts inspectFile(const std::string& path) {
    FileFacts facts;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return facts;
    }
    auto& attributes = facts.attributes;
    attributes.alias = S_ISLNK(info.st_mode);
    const bool targetKnown = !attributes.alias || ::stat(path.c_str(), &info) == 0;
    if (!targetKnown) {
        ::lstat(path.c_str(), &info); // a dangling link: only the link itself can be described
    }
    attributes.folder = S_ISDIR(info.st_mode);
    attributes.readOnly = (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    attributes.hidden = isHiddenName(path);
    attributes.system = !S_ISREG(info.st_mode) && !attributes.folder;
    facts.found = targetKnown && S_ISREG(info.st_mode) && !attributes.hidden;
    return facts;
}

} // namespace merovin
