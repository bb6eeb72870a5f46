/*
 * Renames a file without overwriting one already there, and reduces the move's outcome to renamed,
 * taken or failed.
 */
#include "rename/NoReplaceRename.h"

#include "fileops/FileSystem.h"
#include "fileops/MoveFile.h"

namespace merovin {

RenameAttempt renameNoReplace(const std::string& from, const std::string& to) {
    PosixFileSystem fs;
    switch (moveFileNoReplace(fs, from, to).outcome) {
    case MoveOutcome::Moved:
        return RenameAttempt::Renamed;
    case MoveOutcome::DestinationTaken:
        return RenameAttempt::Taken;
    case MoveOutcome::Failed:
    // A changed source is reported just like a failed move.
    case MoveOutcome::SourceChanged:
        break;
    }
    return RenameAttempt::Failed;
}

} // namespace merovin
