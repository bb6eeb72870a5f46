#pragma once

#include <string>

namespace merovin {

class FileSystem;

// Creates a new hidden file with an unused name in the folder of path, open for writing in fd,
// so that a finished file can be published under path by one rename or link. The name is short,
// whatever the length of path's own name. Returns 0 or the errno of the failure.
int createTemporaryBeside(FileSystem& fs, const std::string& path, std::string& temporary, int& fd);

} // namespace merovin
