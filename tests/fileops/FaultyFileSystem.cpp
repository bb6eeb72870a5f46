/*
 * Wraps the real POSIX file system so a test can make chosen calls fail, count calls, cap the
 * bytes written, run code before the first read, and fake the process table and clock. Each
 * override checks its public fault field first. When that field is unset, the call goes through to
 * PosixFileSystem unchanged. A test sets the fields before it runs the code under test and reads
 * the counters afterwards. The free helpers entriesOf and contentsOf read the real disk directly,
 * so assertions do not pass through the faults.
 */
#include "FaultyFileSystem.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace merovin::testing {

// A nonzero error is returned without touching the disk, so neither file is renamed.
int FaultyFileSystem::renameNoReplace(const std::string& from, const std::string& to) {
    return renameNoReplaceError != 0 ? renameNoReplaceError : PosixFileSystem::renameNoReplace(from, to);
}

int FaultyFileSystem::link(const std::string& existing, const std::string& newPath) {
    ++linkCalls;
    return linkError != 0 ? linkError : PosixFileSystem::link(existing, newPath);
}

// The lookup is by exact string, so an error only applies when the code under test passes the path
// spelled the same way the test stored it.
int FaultyFileSystem::remove(const std::string& path) {
    const auto found = removeErrors.find(path);
    return found != removeErrors.end() ? found->second : PosixFileSystem::remove(path);
}

// The budget is shared by all writes. For example, with spaceLeft 5 and 12 bytes of data, 5 bytes
// reach the file, spaceLeft becomes 0 and ENOSPC is returned. After that, each non-empty write
// writes nothing and returns ENOSPC, while an empty write still returns 0.
int FaultyFileSystem::writeAll(int fd, std::string_view data) {
    if (spaceLeft < 0) {
        return PosixFileSystem::writeAll(fd, data);
    }
    const auto fits = static_cast<std::size_t>(std::min<long long>(spaceLeft, static_cast<long long>(data.size())));
    // The budget is charged before the real write, so the bytes count as spent even when that
    // write fails.
    spaceLeft -= static_cast<long long>(fits);
    if (const int error = PosixFileSystem::writeAll(fd, data.substr(0, fits))) {
        return error;
    }
    return fits < data.size() ? ENOSPC : 0;
}

int FaultyFileSystem::createExclusive(const std::string& path, int& fd) {
    return createExclusiveError != 0 ? createExclusiveError : PosixFileSystem::createExclusive(path, fd);
}

int FaultyFileSystem::read(int fd, char* buffer, std::size_t size, std::size_t& got) {
    if (duringFirstRead) {
        // The hook is cleared before it runs, so it fires only once. A read that happens inside
        // the hook would not run it again.
        std::exchange(duringFirstRead, nullptr)();
    }
    return PosixFileSystem::read(fd, buffer, size, got);
}

int FaultyFileSystem::renameReplace(const std::string& from, const std::string& to) {
    ++renameReplaceCalls;
    return PosixFileSystem::renameReplace(from, to);
}

// The real process table is never consulted; with an empty set, every pid reads as gone.
bool FaultyFileSystem::processRunning(int pid) {
    return runningProcesses.contains(pid);
}

std::int64_t FaultyFileSystem::now() {
    // Zero counts as a set clock; only a negative value falls back to the real time.
    return clock >= 0 ? clock : PosixFileSystem::now();
}

std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    // The directory iterator leaves out "." and "..", so an empty folder gives an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Sorting makes the comparison independent of the order the directory returns its entries.
    std::sort(names.begin(), names.end());
    return names;
}

std::string contentsOf(const std::string& path) {
    // Binary mode keeps bytes such as \r\n and NUL exactly as they are on disk.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace merovin::testing
