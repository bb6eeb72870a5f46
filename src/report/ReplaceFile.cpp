/*
 * Writes bytes to a path through replaceFile on the POSIX file system under DocumentRules, and
 * turns its numeric error into a reason the user can read; the target is passed on whether or not
 * the write succeeded.
 */
#include "report/ReplaceFile.h"

#include "fileops/ErrorText.h"
#include "fileops/FileSystem.h"
#include "fileops/ReplacingWriter.h"

namespace merovin {

WriteOutcome replaceFileContents(const std::string& path, std::string_view bytes) {
    PosixFileSystem fs;
    const ReplaceResult result = replaceFile(fs, path, bytes, DocumentRules);
    // An error of 0 means success and leaves the reason empty.
    return result.error == 0 ? WriteOutcome{true, {}, result.target}
                             : WriteOutcome{false, errorText(result.error), result.target};
}

} // namespace merovin
