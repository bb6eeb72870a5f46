#include "fileops/ReplacingWriter.h"

#include "fileops/ErrorText.h"
#include "fileops/FileSystem.h"
#include "fileops/TemporaryFile.h"
#include "text/PathText.h"

#include <cerrno>

namespace merovin {

namespace {

constexpr int MaxLinkHops = 40; // as the kernel allows

// The name a chain of links at path ends in (path itself when it is no link); a link that names
// nothing ends in the name it gives, where the new file is then made.
int followLinks(FileSystem& fs, std::string path, std::string& target) {
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        FileFacts facts;
        const int error = fs.facts(path, facts);
        if (error == ENOENT || (error == 0 && facts.kind != FileKind::Link)) {
            target = path;
            return 0;
        }
        std::string next;
        if (const int linkError = error != 0 ? error : fs.readLink(path, next)) {
            return linkError;
        }
        path = next.starts_with('/') ? next : FolderOf(path) + next;
    }
    return ELOOP;
}

// Whether the file at target may be replaced; sets exists.
int checkTarget(FileSystem& fs, const std::string& target, bool& exists) {
    FileFacts facts;
    const int error = fs.facts(target, facts);
    exists = error == 0;
    if (error == ENOENT) {
        return 0;
    }
    if (error != 0) {
        return error;
    }
    if (facts.kind == FileKind::Folder) {
        return EISDIR;
    }
    if (facts.kind != FileKind::Regular) {
        return NotARegularFile;
    }
    if (!facts.anyWriteBit) {
        return EACCES;
    }
    return fs.mayWrite(target);
}

int writeFlushClose(FileSystem& fs, int fd, std::string_view contents, bool truncate) {
    int error = fs.writeAll(fd, contents);
    if (error == 0 && truncate) {
        error = fs.truncate(fd, static_cast<std::int64_t>(contents.size()));
    }
    if (error == 0) {
        error = fs.sync(fd);
    }
    const int closeError = fs.close(fd);
    return error != 0 ? error : closeError;
}

int writeInPlace(FileSystem& fs, const std::string& target, std::string_view contents) {
    int fd = -1;
    if (const int error = fs.openExisting(target, fd)) {
        return error;
    }
    return writeFlushClose(fs, fd, contents, true);
}

bool folderRefuses(int error) {
    return error == EACCES || error == EPERM;
}

} // namespace

ReplaceResult replaceFile(FileSystem& fs, const std::string& path, std::string_view contents,
                          const ReplaceRules& rules) {
    ReplaceResult result;
    if ((result.error = followLinks(fs, path, result.target)) != 0) {
        result.target = path;
        return result;
    }
    const std::string& target = result.target;
    bool exists = false;
    if ((result.error = checkTarget(fs, target, exists)) != 0) {
        return result;
    }
    std::string temporary;
    int fd = -1;
    if (const int error = createTemporaryBeside(fs, target, temporary, fd, rules.legacyTemporaryName)) {
        const bool inPlace = rules.inPlaceWhenFolderRefuses && exists && folderRefuses(error);
        result.error = inPlace ? writeInPlace(fs, target, contents) : error;
        return result;
    }
    // The file it replaces keeps its permissions; a new one gets the usual ones.
    if (exists) {
        fs.copyModeOf(target, fd);
    }
    result.error = writeFlushClose(fs, fd, contents, false);
    if (result.error == 0) {
        result.error = fs.renameReplace(temporary, target);
    }
    if (result.error != 0) {
        fs.remove(temporary);
    }
    return result;
}

} // namespace merovin
