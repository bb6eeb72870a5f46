#include "fileops/MoveFile.h"

#include "fileops/FileSystem.h"
#include "fileops/TemporaryFile.h"

#include "text/PathText.h"

#include <cerrno>
#include <filesystem>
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

// Copies source into a new file at target (created here, so ours to remove on failure); copied
// gets the facts of the version that was copied.
int copyIntoNewFile(FileSystem& fs, const std::string& source, const std::string& target, int created,
                    FileFacts& copied) {
    int from = -1;
    int error = fs.openForReading(source, from);
    if (error == 0) {
        error = fs.factsOf(from, copied);
        if (error != 0) {
            fs.close(from);
        }
    }
    if (error != 0) {
        fs.close(created);
        fs.remove(target);
        return error;
    }
    error = copyContents(fs, from, created);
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

// A file must never be left in two places: when the source stays, the copy goes. But when the
// name no longer stands for the version that reached the destination (an editor saved a new one
// meanwhile, by a rename over it or by writing into it), removing it would lose that version:
// both stay, and the move is not done.
MoveResult removeSource(FileSystem& fs, const std::string& source, const std::string& destination,
                        const FileFacts& moved) {
    FileFacts now;
    if (const int error = fs.facts(source, now)) {
        fs.remove(destination);
        return failed(error);
    }
    if (!sameVersion(now, moved)) {
        return {MoveOutcome::SourceChanged};
    }
    if (const int error = fs.remove(source)) {
        fs.remove(destination);
        return failed(error);
    }
    return {MoveOutcome::Moved};
}

// For file systems without hard links: the destination itself is created exclusively.
MoveResult copyToExclusiveDestination(FileSystem& fs, const std::string& source, const std::string& destination) {
    int fd = -1;
    if (const int error = fs.createExclusive(destination, fd)) {
        return error == EEXIST ? MoveResult{MoveOutcome::DestinationTaken, error} : failed(error);
    }
    FileFacts copied;
    if (const int error = copyIntoNewFile(fs, source, destination, fd, copied)) {
        return failed(error);
    }
    return removeSource(fs, source, destination, copied);
}

// Publishes a complete copy under the destination name without replacing anything there, then
// removes the source.
MoveResult copyThenLink(FileSystem& fs, const std::string& source, const std::string& destination) {
    std::string temporary;
    int fd = -1;
    if (const int error = createTemporaryBeside(fs, destination, temporary, fd)) {
        return failed(error);
    }
    FileFacts copied;
    if (const int error = copyIntoNewFile(fs, source, temporary, fd, copied)) {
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
    return linkError == 0 ? removeSource(fs, source, destination, copied) : failed(linkError);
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
    FileFacts linked;
    if (error == 0 && fs.facts(destination, linked) == 0) {
        return removeSource(fs, source, destination, linked);
    }
    if (error == 0) {
        fs.remove(destination);
        return failed(EIO);
    }
    if (error == EEXIST) {
        return MoveResult{MoveOutcome::DestinationTaken, error};
    }
    if (error == EXDEV) {
        return std::nullopt;
    }
    return refusedOperation(error) ? renameOverPlaceholder(fs, source, destination) : failed(error);
}

// What a link moved from source to destination must hold to name the same file: its own
// target, unless that is relative and names something else (or nothing) from the new folder;
// then the absolute name of what it named.
std::string linkTargetAfterMove(FileSystem& fs, const std::string& source, const std::string& destination,
                                const std::string& target) {
    if (target.starts_with('/')) {
        return target;
    }
    FileFacts before;
    FileFacts after;
    const std::string fromSource = FolderOf(source) + target;
    if (fs.facts(fromSource, before) == 0 && fs.facts(FolderOf(destination) + target, after) == 0 &&
        before.device == after.device && before.inode == after.inode) {
        return target;
    }
    std::error_code ignored;
    return std::filesystem::weakly_canonical(fromSource, ignored).lexically_normal().string();
}

// As mv does: the link moves as a link, never as a copy of the file it names, and keeps naming
// that file.
MoveResult moveLink(FileSystem& fs, const std::string& source, const std::string& destination, const FileFacts& facts) {
    std::string target;
    if (const int error = fs.readLink(source, target)) {
        return failed(error);
    }
    if (const int error = fs.symlink(linkTargetAfterMove(fs, source, destination, target), destination)) {
        return error == EEXIST ? MoveResult{MoveOutcome::DestinationTaken, error} : failed(error);
    }
    return removeSource(fs, source, destination, facts);
}

} // namespace

MoveResult moveFileNoReplace(FileSystem& fs, const std::string& source, const std::string& destination) {
    FileFacts facts;
    if (fs.facts(source, facts) == 0 && facts.kind == FileKind::Link) {
        return moveLink(fs, source, destination, facts);
    }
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
    return copyThenLink(fs, source, destination);
}

} // namespace merovin
