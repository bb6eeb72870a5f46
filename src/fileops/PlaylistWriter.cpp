#include "fileops/PlaylistWriter.h"

#include "fileops/FileSystem.h"
#include "fileops/TemporaryFile.h"

#include <filesystem>

namespace merovin {

namespace {

// A playlist reached through a link is replaced where it lies, and the link stays a link.
std::string fileBehindLinks(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) {
        return path;
    }
    const auto resolved = std::filesystem::canonical(path, error);
    return error ? path : resolved.string();
}

} // namespace

int replaceFileContents(FileSystem& fs, const std::string& path, std::string_view contents) {
    const std::string target = fileBehindLinks(path);
    std::string temporary;
    int fd = -1;
    if (const int error = createTemporaryBeside(fs, target, temporary, fd)) {
        return error;
    }
    int error = fs.writeAll(fd, contents);
    if (error == 0) {
        error = fs.sync(fd);
    }
    // The file it replaces keeps its permissions; a new one gets the usual ones.
    fs.copyModeOf(target, fd);
    const int closeError = fs.close(fd);
    error = error != 0 ? error : closeError;
    if (error == 0) {
        error = fs.renameReplace(temporary, target);
    }
    if (error != 0) {
        fs.remove(temporary);
    }
    return error;
}

} // namespace merovin
