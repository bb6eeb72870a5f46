#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace merovin {

enum class FileKind { Regular, Folder, Link, Other };

// What a name stands for, as lstat or fstat tells it.
struct FileFacts {
    FileKind kind = FileKind::Other;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0; // since the epoch
    bool anyWriteBit = false;    // false for a file marked read-only, which not even root replaces
};

// The same file in the same version: a rename over the name or a write into the file tells.
bool sameVersion(const FileFacts& a, const FileFacts& b);

// The file-system calls that moving a file and writing a playlist, a report or the settings make.
// Each returns 0 or the errno value of the failure. Tests derive from PosixFileSystem to make
// single calls fail.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Renames without ever replacing an existing destination (EEXIST then).
    virtual int renameNoReplace(const std::string& from, const std::string& to) = 0;
    // Renames, replacing the destination atomically.
    virtual int renameReplace(const std::string& from, const std::string& to) = 0;
    virtual int link(const std::string& existing, const std::string& newPath) = 0;
    // Makes a symbolic link at linkPath; EEXIST when the name is taken.
    virtual int symlink(const std::string& target, const std::string& linkPath) = 0;
    virtual int readLink(const std::string& path, std::string& target) = 0;
    virtual int remove(const std::string& path) = 0;
    // The facts of the name itself: a link is not followed.
    virtual int facts(const std::string& path, FileFacts& facts) = 0;
    virtual int factsOf(int fd, FileFacts& facts) = 0;
    // 0 when the user may write the file at path (links followed).
    virtual int mayWrite(const std::string& path) = 0;
    // The names in a folder, "." and ".." left out.
    virtual int listFolder(const std::string& folder, std::vector<std::string>& names) = 0;
    virtual int openForReading(const std::string& path, int& fd) = 0;
    // Creates a new file for writing; EEXIST when the name is taken.
    virtual int createExclusive(const std::string& path, int& fd) = 0;
    // Opens an existing regular file for writing over its bytes; a link is refused (ELOOP).
    virtual int openExisting(const std::string& path, int& fd) = 0;
    // got is 0 at the end of the file.
    virtual int read(int fd, char* buffer, std::size_t size, std::size_t& got) = 0;
    virtual int writeAll(int fd, std::string_view data) = 0;
    virtual int truncate(int fd, std::int64_t size) = 0;
    // Gives to's file the permission bits and times of from's.
    virtual int copyMetadata(int from, int to) = 0;
    // Gives to's file the permission bits of the file at path (links followed).
    virtual int copyModeOf(const std::string& path, int to) = 0;
    virtual int sync(int fd) = 0;
    virtual int close(int fd) = 0;
    // Whether a process with this id runs on this machine.
    virtual bool processRunning(int pid) = 0;
    // Seconds since the epoch.
    virtual std::int64_t now() = 0;
};

// The real calls.
class PosixFileSystem : public FileSystem {
public:
    int renameNoReplace(const std::string& from, const std::string& to) override;
    int renameReplace(const std::string& from, const std::string& to) override;
    int link(const std::string& existing, const std::string& newPath) override;
    int symlink(const std::string& target, const std::string& linkPath) override;
    int readLink(const std::string& path, std::string& target) override;
    int remove(const std::string& path) override;
    int facts(const std::string& path, FileFacts& facts) override;
    int factsOf(int fd, FileFacts& facts) override;
    int mayWrite(const std::string& path) override;
    int listFolder(const std::string& folder, std::vector<std::string>& names) override;
    int openForReading(const std::string& path, int& fd) override;
    int createExclusive(const std::string& path, int& fd) override;
    int openExisting(const std::string& path, int& fd) override;
    int read(int fd, char* buffer, std::size_t size, std::size_t& got) override;
    int writeAll(int fd, std::string_view data) override;
    int truncate(int fd, std::int64_t size) override;
    int copyMetadata(int from, int to) override;
    int copyModeOf(const std::string& path, int to) override;
    int sync(int fd) override;
    int close(int fd) override;
    bool processRunning(int pid) override;
    std::int64_t now() override;
};

} // namespace merovin
