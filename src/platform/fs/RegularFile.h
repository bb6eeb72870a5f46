#pragma once

#include "platform/fs/FileStamp.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace merovin {

// A regular file opened for reading without blocking, so that a FIFO or device under a file's
// name is refused instead of hanging the caller. Closed when the object ends.
class RegularFile {
public:
    RegularFile() = default;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    enum class Links { Follow, Refuse };

    // 0 on success, else the errno value (EINVAL for a file that is not regular, ELOOP for a
    // link that links says to refuse). A file opened before is closed first.
    int open(const std::string& path, Links links = Links::Follow);
    // The same for name inside the open folder folderFd (AT_FDCWD: name is a path as for open).
    int openAt(int folderFd, const char* name, Links links = Links::Follow);
    std::int64_t size() const { return m_size; }
    // The mode has no write bit at all.
    bool readOnly() const { return m_readOnly; }
    // The open file's identity and times, as its open found them.
    const FileStamp& stamp() const { return m_stamp; }
    // Asks the system to start reading the whole file now, without waiting, so that many reads
    // can be under way on a slow disk while earlier files are scanned.
    void readAhead() const;
    // Reads the whole file into the front of buffer, which grows as needed and never shrinks, so
    // a reused buffer is not cleared again for every file. length gets the bytes read.
    int readAll(std::vector<unsigned char>& buffer, std::size_t& length) const;
    // The same, but the first read takes only what is in memory already: waited tells whether the
    // rest had to come from the disk (or the system could not tell), i.e. whether readAhead pays.
    int readAll(std::vector<unsigned char>& buffer, std::size_t& length, bool& waited) const;
    // Gives the descriptor back before the object ends (many files may wait open in a queue).
    void close();

private:
    // Reads on from length until wanted bytes or the end of the file.
    int readRest(std::vector<unsigned char>& buffer, std::size_t& length, std::size_t wanted) const;

    int m_fd = -1;
    std::int64_t m_size = 0;
    bool m_readOnly = false;
    FileStamp m_stamp;
};

} // namespace merovin
