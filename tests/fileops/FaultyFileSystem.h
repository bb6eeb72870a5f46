#pragma once

#include "fileops/FileSystem.h"

#include <functional>
#include <map>
#include <set>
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
    int createExclusive(const std::string& path, int& fd) override;
    int read(int fd, char* buffer, std::size_t size, std::size_t& got) override;
    int renameReplace(const std::string& from, const std::string& to) override;
    bool processRunning(int pid) override;
    std::int64_t now() override;

    int renameNoReplaceError = 0;
    int linkError = 0;
    std::map<std::string, int> removeErrors;
    // Writing fails with ENOSPC once this many bytes were written in all; negative for no limit.
    long long spaceLeft = -1;
    int linkCalls = 0;
    // Creating a new file fails so, as in a folder the user may not write (root may write any).
    int createExclusiveError = 0;
    int renameReplaceCalls = 0;
    // Runs once, at the first read: another program acting while a file is being copied.
    std::function<void()> duringFirstRead;
    // Only these processes run; every other id is gone.
    std::set<int> runningProcesses;
    // The clock in seconds; the real one while negative.
    std::int64_t clock = -1;
};

// Every entry of a folder, hidden ones included, by name.
std::vector<std::string> entriesOf(const std::string& folder);
std::string contentsOf(const std::string& path);

} // namespace merovin::testing
