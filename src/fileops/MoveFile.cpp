#include "fileops/MoveFile.h"

#include "fileops/FileSystem.h"
#include "fileops/TemporaryFile.h"

#include <cerrno>
#include <optional>
#include <vector>

namespace merovin {

namespace {

constexpr std::size_t CopyChunk = 1 << 20;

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
    if (const int error = createTemporaryBeside(fs, destination, temporary, fd)) {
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

// Claims the destination name with an empty file of our own, then renames over it: nothing but
// our placeholder can be replaced.
std::optional<MoveResult> renameOverPlaceholder(FileSystem& fs, const std::string& source,
                                                const std::string& destination) {
    int fd = -1;
    if (const int error = fs.createExclusive(destination, fd)) {
        return error == EEXIST ? MoveResult{MoveOutcome::DestinationTaken, error} : failed(error);
    }
    fs.close(fd);
    const int error = fs.renameReplace(source, destination);
    if (error == 0) {
        return MoveResult{MoveOutcome::Moved};
    }
    fs.remove(destination);
    return error == EXDEV ? std::nullopt : std::optional(failed(error));
}

// Within one file system that refuses the no-replace rename (some FAT and network drivers), a
// hard link and unlink, or else a placeholder, keep the rule without copying the data. nullopt
// when only a copy can do it.
std::optional<MoveResult> renameWithoutNoReplace(FileSystem& fs, const std::string& source,
                                                 const std::string& destination) {
    const int error = fs.link(source, destination);
    if (error == 0) {
        return removeSource(fs, source, destination);
    }
    if (error == EEXIST) {
        return MoveResult{MoveOutcome::DestinationTaken, error};
    }
    if (error == EXDEV) {
        return std::nullopt;
    }
    return refusedOperation(error) ? renameOverPlaceholder(fs, source, destination) : failed(error);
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
    if (error != EXDEV) {
        if (const auto renamed = renameWithoutNoReplace(fs, source, destination)) {
            return *renamed;
        }
    }
    const MoveResult copied = copyThenLink(fs, source, destination);
    return copied.outcome == MoveOutcome::Moved ? removeSource(fs, source, destination) : copied;
}

} // namespace merovin
