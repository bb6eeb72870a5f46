#pragma once

#include <string>
#include <string_view>

namespace merovin {

class FileSystem;

// Writes contents in full to a new file beside path, flushes it and renames it over path, so
// that an existing file is replaced whole or not at all; it keeps its permissions, and a link at
// path is followed to the file it names. Returns 0 or the errno of the failure.
int replaceFileContents(FileSystem& fs, const std::string& path, std::string_view contents);

} // namespace merovin
