#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace merovin {

// The file-attribute facts a file shows on this system, one per attribute name the list knows.
struct FileAttributes {
    bool alias = false;       // the path itself is a symbolic link
    bool volumeLabel = false; // never on this system
    bool folder = false;
    bool readOnly = false; // the mode has no write bit at all
    bool hidden = false;   // the name starts with "."
    bool system = false;   // neither a regular file nor a folder
    bool archive = false;  // never on this system
};

// One look at a path (no more system calls than a link needs): whether FileExists finds it, and
// its attributes, so the scanner need not ask twice.
struct FileFacts {
    bool found = false;
    FileAttributes attributes;
};

FileFacts inspectFile(const std::string& path);

// The hidden attribute: the path's last name starts with ".".
bool isHiddenName(std::string_view path);
// Where the path's last name starts: just after its last "/", else 0.
std::size_t nameStartOf(std::string_view path);

} // namespace merovin
