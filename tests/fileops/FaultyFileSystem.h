#pragma once

#include "fileops/FileSystem.h"

#include <map>
#include <string>
#include <vector>

namespace merovin::testing {

// The real file system, except for the failures a test asks for.
class FaultyFileSystem : public PosixFileSystem {
public:
    int renameNoReplace(const std::string& from, const std::string& to) override;
    int link(const std::string& existing, const std::string& newPath) override;
    int remove(const std::string& path) override;
    int writeAll(int fd, std::string_view data) override;

    int renameNoReplaceError = 0;
    int linkError = 0;
    std::map<std::string, int> removeErrors;
    // Writing fails with ENOSPC once this many bytes were written in all; negative for no limit.
    long long spaceLeft = -1;
    int linkCalls = 0;
};

// Every entry of a folder, hidden ones included, by name.
std::vector<std::string> entriesOf(const std::string& folder);
std::string contentsOf(const std::string& path);

} // namespace merovin::testing
