#include "platform/fs/FileAttributes.h"

#include <cstring>
#include <sys/stat.h>

namespace merovin {

std::size_t nameStartOf(std::string_view path) {
    // memrchr looks at many bytes a step, where a loop would take them one by one.
    const void* slash = path.empty() ? nullptr : ::memrchr(path.data(), '/', path.size());
    return slash == nullptr ? 0 : static_cast<std::size_t>(static_cast<const char*>(slash) - path.data()) + 1;
}

bool isHiddenName(std::string_view path) {
    const auto nameStart = nameStartOf(path);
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
