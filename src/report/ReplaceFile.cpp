#include "report/ReplaceFile.h"

#include "fileops/ErrorText.h"
#include "fileops/FileSystem.h"
#include "fileops/PlaylistWriter.h"

namespace merovin {

WriteOutcome replaceFileContents(const std::string& path, std::string_view bytes) {
    PosixFileSystem fs;
    const int error = replaceFileContents(fs, path, bytes);
    return error == 0 ? WriteOutcome{true, {}} : WriteOutcome{false, errorText(error)};
}

} // namespace merovin
