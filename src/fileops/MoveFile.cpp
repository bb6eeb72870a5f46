#include "fileops/MoveFile.h"

#include "fileops/FileSystem.h"
#include "scan/PathText.h"

#include <cerrno>
#include <random>
#include <vector>

namespace merovin {

namespace {

constexpr std::size_t CopyChunk = 1 << 20;
constexpr int TemporaryNameAttempts = 16;

// The file system cannot rename without replacing, or cannot make hard links.
bool refusedOperation(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EPERM;
}

int copyContents(FileSystem& fs, int from, int to) {
    std::vector<char> buffer(CopyChunk);
    for (;;) {
        std::size_t got = 0;
        if (const int error = fs.read(from, buffer.data(), buffer.size(), got)) {
            return error;
        }
        if (got == 0) {
            break;
        }
        if (const int error = fs.writeAll(to, {buffer.data(), got})) {
            return error;
        }
    }
    // Permission bits and times are a courtesy: FAT and many shares refuse them.
    fs.copyMetadata(from, to);
    return fs.sync(to);
}

// Copies source into a new file at target (created here, so ours to remove on failure).
int copyIntoNewFile(FileSystem& fs, const std::string& source, const std::string& target, int created) {
    int from = -1;
    if (const int error = fs.openForReading(source, from)) {
        fs.close(created);
        fs.remove(target);
        return error;
    }
    int error = copyContents(fs, from, created);
    fs.close(from);
    const int closeError = fs.close(created);
    error = error != 0 ? error : closeError;
    if (error != 0) {
        fs.remove(target);
    }
    return error;
}

// Creates an unused hidden name in the destination's folder; fd is open for writing.
int createTemporary(FileSystem& fs, const std::string& destination, std::string& temporary, int& fd) {
    static std::mt19937 random{std::random_device{}()};
    int error = EEXIST;
    for (int attempt = 0; attempt < TemporaryNameAttempts && error == EEXIST; ++attempt) {
        temporary = FolderOf(destination) + ".merovin-move-" + std::to_string(random());
        error = fs.createExclusive(temporary, fd);
    }
    return error;
}

MoveResult failed(int error) {
    return {MoveOutcome::Failed, error};
}

// For file systems without hard links: the destination itself is created exclusively.
MoveResult copyToExclusiveDestination(FileSystem& fs, const std::string& source, const std::string& destination) {
    int fd = -1;
    if (const int error = fs.createExclusive(destination, fd)) {
        return error == EEXIST ? MoveResult{MoveOutcome::DestinationTaken, error} : failed(error);
    }
    if (const int error = copyIntoNewFile(fs, source, destination, fd)) {
        return failed(error);
    }
    return {MoveOutcome::Moved};
}

// Publishes a complete copy under the destination name without replacing anything there.
MoveResult copyThenLink(FileSystem& fs, const std::string& source, const std::string& destination) {
    std::string temporary;
    int fd = -1;
    if (const int error = createTemporary(fs, destination, temporary, fd)) {
        return failed(error);
    }
    if (const int error = copyIntoNewFile(fs, source, temporary, fd)) {
        return failed(error);
    }
    const int linkError = fs.link(temporary, destination);
    fs.remove(temporary);
    if (linkError == EEXIST) {
        return {MoveOutcome::DestinationTaken, linkError};
    }
    if (refusedOperation(linkError)) {
        return copyToExclusiveDestination(fs, source, destination);
    }
    return linkError == 0 ? MoveResult{MoveOutcome::Moved} : failed(linkError);
}

// A file must never be left in two places: when the source stays, the copy goes.
MoveResult removeSource(FileSystem& fs, const std::string& source, const std::string& destination) {
    if (const int error = fs.remove(source)) {
        fs.remove(destination);
        return failed(error);
    }
    return {MoveOutcome::Moved};
}

} // namespace

MoveResult moveFileNoReplace(FileSystem& fs, const std::string& source, const std::string& destination) {
    const int error = fs.renameNoReplace(source, destination);
    if (error == 0) {
        return {MoveOutcome::Moved};
    }
    if (error == EEXIST) {
        return {MoveOutcome::DestinationTaken, error};
    }
    if (error != EXDEV && !refusedOperation(error)) {
        return failed(error);
    }
    const MoveResult copied = copyThenLink(fs, source, destination);
    return copied.outcome == MoveOutcome::Moved ? removeSource(fs, source, destination) : copied;
}

} // namespace merovin
