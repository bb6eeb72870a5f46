#pragma once

#include <string>

namespace merovin {

// True for a regular file (links followed) whose name does not start with "." : hidden files,
// folders, FIFOs, devices and dangling links are not found, as the list expects.
bool FileExists(const std::string& path);

// True for a folder, links followed; hidden ones too.
bool FolderExists(const std::string& path);

} // namespace merovin
