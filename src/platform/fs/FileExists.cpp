#include "platform/fs/FileExists.h"

#include <sys/stat.h>

namespace merovin {

bool FileExists(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const auto nameStart = slash == std::string::npos ? 0 : slash + 1;
    const bool hidden = nameStart < path.size() && path[nameStart] == '.';
    struct stat info {};
    return !path.empty() && !hidden && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace merovin
