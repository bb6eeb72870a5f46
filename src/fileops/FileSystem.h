#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace merovin {

// The file-system calls that moving a file and writing a playlist make. Each returns 0 or the
// errno value of the failure. Tests derive from PosixFileSystem to make single calls fail.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Renames without ever replacing an existing destination (EEXIST then).
    virtual int renameNoReplace(const std::string& from, const std::string& to) = 0;
    // Renames, replacing the destination atomically.
    virtual int renameReplace(const std::string& from, const std::string& to) = 0;
    virtual int link(const std::string& existing, const std::string& newPath) = 0;
    virtual int remove(const std::string& path) = 0;
    virtual int openForReading(const std::string& path, int& fd) = 0;
    // Creates a new file for writing; EEXIST when the name is taken.
    virtual int createExclusive(const std::string& path, int& fd) = 0;
    // got is 0 at the end of the file.
    virtual int read(int fd, char* buffer, std::size_t size, std::size_t& got) = 0;
    virtual int writeAll(int fd, std::string_view data) = 0;
    // Gives to's file the permission bits and times of from's.
    virtual int copyMetadata(int from, int to) = 0;
    // Gives to's file the permission bits of the file at path (links followed).
    virtual int copyModeOf(const std::string& path, int to) = 0;
    virtual int sync(int fd) = 0;
    virtual int close(int fd) = 0;
};

// The real calls.
class PosixFileSystem : public FileSystem {
public:
    int renameNoReplace(const std::string& from, const std::string& to) override;
    int renameReplace(const std::string& from, const std::string& to) override;
    int link(const std::string& existing, const std::string& newPath) override;
    int remove(const std::string& path) override;
    int openForReading(const std::string& path, int& fd) override;
    int createExclusive(const std::string& path, int& fd) override;
    int read(int fd, char* buffer, std::size_t size, std::size_t& got) override;
    int writeAll(int fd, std::string_view data) override;
    int copyMetadata(int from, int to) override;
    int copyModeOf(const std::string& path, int to) override;
    int sync(int fd) override;
    int close(int fd) override;
};

} // namespace merovin
