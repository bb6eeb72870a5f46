#include "fileops/PlaylistWriter.h"

#include "fileops/FileSystem.h"

#include <cerrno>
#include <random>

namespace merovin {

namespace {

constexpr int TemporaryNameAttempts = 16;

int createBeside(FileSystem& fs, const std::string& path, std::string& temporary, int& fd) {
    static std::mt19937 random{std::random_device{}()};
    int error = EEXIST;
    for (int attempt = 0; attempt < TemporaryNameAttempts && error == EEXIST; ++attempt) {
        temporary = path + ".merovin-" + std::to_string(random());
        error = fs.createExclusive(temporary, fd);
    }
    return error;
}

} // namespace

int replaceFileContents(FileSystem& fs, const std::string& path, std::string_view contents) {
    std::string temporary;
    int fd = -1;
    if (const int error = createBeside(fs, path, temporary, fd)) {
        return error;
    }
    int error = fs.writeAll(fd, contents);
    if (error == 0) {
        error = fs.sync(fd);
    }
    const int closeError = fs.close(fd);
    error = error != 0 ? error : closeError;
    if (error == 0) {
        error = fs.renameReplace(temporary, path);
    }
    if (error != 0) {
        fs.remove(temporary);
    }
    return error;
}

} // namespace merovin
