/*
 * FileExists relies on the single look that inspectFile takes, while FolderExists follows links
 * with stat and refuses an empty path at once.
 */
#include "platform/fs/FileExists.h"

#include "platform/fs/FileAttributes.h"

#include <sys/stat.h>

namespace merovin {

bool FileExists(const std::string& path) {
    return inspectFile(path).found;
}

bool FolderExists(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace merovin
