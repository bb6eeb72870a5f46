#pragma once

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

    // 0 on success, else the errno value (EINVAL for a file that is not regular).
    int open(const std::string& path);
    std::int64_t size() const { return m_size; }
    // Reads the whole file into the front of buffer, which grows as needed and never shrinks, so
    // a reused buffer is not cleared again for every file. length gets the bytes read.
    int readAll(std::vector<unsigned char>& buffer, std::size_t& length) const;

private:
    int m_fd = -1;
    std::int64_t m_size = 0;
};

} // namespace merovin
