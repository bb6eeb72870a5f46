#include "fileops/TemporaryFile.h"

#include "fileops/FileSystem.h"
#include "scan/PathText.h"

#include <cerrno>
#include <random>

namespace merovin {

namespace {

constexpr int TemporaryNameAttempts = 16;

} // namespace

int createTemporaryBeside(FileSystem& fs, const std::string& path, std::string& temporary, int& fd) {
    static std::mt19937 random{std::random_device{}()};
    int error = EEXIST;
    for (int attempt = 0; attempt < TemporaryNameAttempts && error == EEXIST; ++attempt) {
        temporary = FolderOf(path) + ".merovin-" + std::to_string(random());
        error = fs.createExclusive(temporary, fd);
    }
    return error;
}

} // namespace merovin
